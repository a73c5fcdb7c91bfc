/*
 * Brings the profile in memory and its cloud copy together through a chain of callbacks: ready the
 * service, fetch the list of saves, then upload, download or compare as the direction asks.
 * SyncWithCloud passes the result to a link callback, which hears an error, a success, or a
 * conflict that still needs a decision. TransferCloudSave sits on top of it, adding retries and a
 * choice made beforehand for conflicts. The stages share playerSave_, which a pull replaces and a
 * push only reads from here.
 */
#include "game/persistence/cloud/cloud_save_conflict_context.h"
#include "game/persistence/player_save_manager.h"

namespace tide {
namespace {

using Link = PlayerSaveManager::CloudLinkCallback;

// Success is a null conflict together with NONE. TransferCloudSave tells the outcomes apart by
// these two arguments alone, so a conflict that needs a decision must come with a non-null
// context.
void ReportSuccess(const Link& link) { link(nullptr, CloudSaveErrors::NONE, {}); }
void ReportLoadFailure(const Link& link) { link(nullptr, CloudSaveErrors::LOAD_FAILED, "Failed to load remote save."); }

void PushOverCloudCopy(const CloudSaveConflictContext& conflict, Action<bool> callback) {
  // Holds its own copy of callback, so the result can arrive after this function has returned.
  const auto report = [callback](bool succeeded) {
    Log::Info(succeeded ? "[CloudSave] Cloud save overwritten." : "[CloudSave] Cloud save overwrite failed.");
    callback(succeeded);
  };
  conflict.OverwriteRemote({nullptr, report});
}

void PullOverProfile(const CloudSaveConflictContext& conflict, Action<bool> callback) {
  const auto report = [callback](const Ref<PlayerSaveData>& record) {
    // A null record means that the overwrite failed; the profile is then left alone and the
    // callback gets false.
    if (record) {
      const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
      // The result of Guarded is not looked at, so a failure in SetPlayerSave stops neither the
      // two steps below nor the callback. InstallCloudCopy differs: it puts the former record
      // back.
      Guarded([&] { profile->SetPlayerSave(record); });
      // The record is the profile now, even if its closing write failed, and the marks are to be its own. It may
      // come from an older build or lack the features every profile has, as a start would give them.
      profile->InitFlags();
      profile->UnlockDefaultFeatures();
    }
    Log::Info(record ? "[CloudSave] Local save overwritten." : "[CloudSave] Failed to overwrite local save");
    callback(static_cast<bool>(record));
  };
  conflict.OverwriteLocal({nullptr, report});
}

/// The log line for a divergence that needs a decision; none if the cloud copy is the one last synchronised.
const char* DescribeDivergence(const PlayerSaveData& local, const PlayerSaveData& remote, const CloudSaveInfo& entry) {
  // Tested first because UnlinkFromCloud clears the ID, which leaves an unlinked profile nothing
  // to compare.
  if (!local.isLinkedToCloud) return "CloudSave] New save - require human intervention.";
  if (remote.cloudSaveID != local.cloudSaveID) return "[CloudSave] SaveID mismatch - require human intervention.";
  // The date comes from the cloud entry, not from the downloaded record. With equal IDs, a local
  // time of 100 against an entry dated 120 is a divergence; 100 against 100 returns null and lets
  // the upload go ahead.
  if (local.cloudSaveTime != entry.modificationDate)
    return "[CloudSave] Timestamp mismatch - require human intervention.";
  return nullptr;
}

}  // namespace

// With onConflictPush the local profile wins a conflict, otherwise the cloud copy does. The
// callback hears true only after a clean sync or a successful overwrite.
void PlayerSaveManager::TransferCloudSave(CloudSyncDirection direction, bool onConflictPush, Action<bool> callback,
                                          int retries) {
  const auto link = [=, this](const Ref<CloudSaveConflictContext>& conflict, CloudSaveErrors error,
                              const std::string& message) {
    if (error != CloudSaveErrors::NONE) {
      Log::Error("[CloudSave] Sync Error: {0} - {1}", error, message);
      Log::Error("[CloudSave] Retrying...");
      // Retries count the runs after the first, so 2 allows three runs in all. Each one starts
      // again at SyncWithCloud and fetches a new list. A failed authentication ends the transfer
      // at once, whatever is left.
      if (error != CloudSaveErrors::AUTHENTICATION_FAILED && retries > 0) {
        TransferCloudSave(direction, onConflictPush, callback, retries - 1);
      } else {
        callback(false);
      }
    } else if (!conflict) {
      Log::Info("[CloudSave] Sync complete.");
      callback(true);
    } else if (onConflictPush) {
      PushOverCloudCopy(*conflict, callback);
    } else {
      PullOverProfile(*conflict, callback);
    }
  };
  SyncWithCloud(direction, {this, link});
}

void PlayerSaveManager::SyncWithCloud(CloudSyncDirection direction, CloudLinkCallback link) {
  const auto onFetched = [=, this](const std::optional<List<CloudSaveInfo>>& saves, CloudSaveErrors error,
                                   const std::string& message) {
    // An empty list is still a successful fetch and goes on to OnCloudSaveFetched; only an absent
    // list is an error.
    if (saves) {
      OnCloudSaveFetched(direction, *saves, link);
    } else {
      link(nullptr, error, message);
    }
  };
  // Carries a copy of onFetched, so a service that had to be initialised first joins the same path
  // as one that was ready.
  const auto onReady = [=, this](CloudSaveErrors error, const std::string& message) {
    if (error == CloudSaveErrors::NONE) {
      CloudSaveManager::Instance()->FetchSaves({this, onFetched});
    } else {
      link(nullptr, error, message);
    }
  };

  const Handle<CloudSaveManager> cloud = CloudSaveManager::Instance();
  if (cloud->IsReady()) {
    cloud->FetchSaves({this, onFetched});
  } else {
    cloud->Init({this, onReady});
  }
}

void PlayerSaveManager::OnCloudSaveFetched(CloudSyncDirection direction, const List<CloudSaveInfo>& saves,
                                           CloudLinkCallback link) {
  Log::Info("[CloudSave] OnCloudSaveFetched");
  const int index = saves.FindIndex([](const CloudSaveInfo& save) { return save.name == GetSaveFileName(); });

  // Must precede the index tests: a forced push uploads whether or not a copy exists, and compares
  // nothing.
  if (direction == CloudSyncDirection::FORCE_PUSH) {
    Log::Info("[CloudSave] Force Push");
    UploadProfile(link);
  } else if (index >= 0) {
    DownloadCloudCopy(direction, saves[index], link);
  } else if (direction == CloudSyncDirection::AUTO) {
    Log::Info("[CloudSave] No cloud save.");
    UploadProfile(link);
  } else {
    Log::Info("[CloudSave] Force pull failed - no save");
    ReportLoadFailure(link);
  }
}

void PlayerSaveManager::DownloadCloudCopy(CloudSyncDirection direction, const CloudSaveInfo& entry,
                                          CloudLinkCallback link) {
  if (direction == CloudSyncDirection::AUTO) Log::Info("[CloudSave] Existing Cloud Save");
  const auto onLoaded = [=, this](const std::optional<Bytes>& data) {
    // Null both when no data came and when the data could not be parsed; the branches below need
    // data as well to tell the two apart.
    const Ref<PlayerSaveData> remote = data ? ParseRecord(AsText(*data)) : nullptr;
    // In AUTO, data that does not parse is compared as a blank record. A forced pull of the same
    // data reports a load failure and leaves the profile as it is.
    if (data && direction == CloudSyncDirection::AUTO) {
      CompareWithCloudCopy(entry, remote ? remote : MakeRef<PlayerSaveData>(), link);
    } else if (remote) {
      InstallCloudCopy(entry, remote, link);
    } else {
      ReportLoadFailure(link);
    }
  };
  CloudSaveManager::Instance()->LoadSave(entry, {this, onLoaded});
}

void PlayerSaveManager::CompareWithCloudCopy(const CloudSaveInfo& entry, Ref<PlayerSaveData> remote,
                                             CloudLinkCallback link) {
  const char* divergence = DescribeDivergence(*playerSave_, *remote, entry);
  // The cloud copy is the one this profile last synchronised with, so replacing it drops no
  // progress made elsewhere.
  if (!divergence) {
    Log::Info("[CloudSave] Remote save unchanged. Writing remote save.");
    UploadProfile(link, "[CloudSave] Autoresolution: Overwrite Remote");
    return;
  }
  Log::Info(divergence);
  // Neither copy has been changed at this point. The receiver of the link settles the matter
  // through OverwriteRemote or OverwriteLocal.
  const CloudSaveConflictContext conflict{
      playerSave_, remote, entry, saveFileHandler_, {this, &PlayerSaveManager::SetPlayerSave}};
  link(MakeRef<CloudSaveConflictContext>(conflict), CloudSaveErrors::NONE, {});
}

void PlayerSaveManager::InstallCloudCopy(const CloudSaveInfo& entry, Ref<PlayerSaveData> remote,
                                         CloudLinkCallback link) {
  Log::Info("[CloudSave] Force Pull");
  // Kept for the failure branch, since SetPlayerSave may already have replaced playerSave_ when it
  // fails.
  const Ref<PlayerSaveData> previous = playerSave_;
  // Stamped before the record is installed, so that the next AUTO sync finds equal times instead
  // of a timestamp mismatch.
  remote->cloudSaveTime = entry.modificationDate;
  if (Guarded([&] { SetPlayerSave(remote); })) {
    // As at a start, the upgrade marks follow the record that has arrived, not the one it replaced, and it has the
    // features every profile has, even when an older build uploaded it without them.
    InitFlags();
    UnlockDefaultFeatures();
    ReportSuccess(link);
  } else {
    playerSave_ = previous;
    ReportLoadFailure(link);
  }
}

void PlayerSaveManager::UploadProfile(CloudLinkCallback link, const char* successNote) {
  const auto onWritten = [link](bool succeeded) {
    // A failed write has this error code even when no conflict came before it, as in a forced
    // push.
    if (!succeeded) {
      link(nullptr, CloudSaveErrors::CONFLICT_RESOLUTION_FAILED, "Failed to write remote save.");
      return;
    }
    ReportSuccess(link);
  };
  CloudSaveConflictContext::Upload(playerSave_, GetSaveFileName(), {this, onWritten}, successNote);
}

// With the link gone, the next AUTO sync that finds a cloud copy reports a conflict instead of
// overwriting that copy.
void PlayerSaveManager::UnlinkFromCloud() {
  playerSave_->isLinkedToCloud = false;
  playerSave_->cloudSaveID.reset();
  Save();
}

}  // namespace tide
