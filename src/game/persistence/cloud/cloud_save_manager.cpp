#include "game/persistence/cloud/cloud_save_manager.h"

namespace tide {
namespace {

CloudSaveInfo InfoOf(const SavedGameMetadata& game) {
  return {{}, game.description, game.fileName, ToSecondsSinceEpoch(game.lastModified)};
}

}  // namespace

REFLECT(CloudSaveManager) {}

void CloudSaveManager::SingletonInitialize() { SavedGamesService::Current(); }

void CloudSaveManager::Init(ReadyCallback readyCallback) {
  Log::Info("[CloudSave] Init");
  SavedGamesService::Current().SignIn(
      {this, [this, readyCallback](SignInStatus status) { OnSignInAnswered(status, readyCallback); }});
}

void CloudSaveManager::OnSignInAnswered(SignInStatus status, const ReadyCallback& readyCallback) {
  if (status == SignInStatus::Success) {
    Log::Info("[CloudSave] The local user is authenticated");
    isReady_ = true;
    readyCallback(CloudSaveErrors::NONE, {});
  } else {
    Log::Info("[CloudSave] Sign-in ended with {}", status);
    hasError_ = true;
    readyCallback(CloudSaveErrors::AUTHENTICATION_FAILED, "Authentication with the games service failed.");
  }
}

bool CloudSaveManager::IsLoggedIn() const { return SavedGamesService::Current().IsSignedIn(); }

void CloudSaveManager::SignOut() {
  if (IsLoggedIn()) SavedGamesService::Current().SignOut();
}

void CloudSaveManager::FetchSaves(FetchCallback fetchCallback) {
  const auto onListed = [this, fetchCallback](bool succeeded, const std::optional<List<SavedGameMetadata>>& listing) {
    if (succeeded) {
      OnFetchGameSaveAndroid(listing, fetchCallback);
    } else {
      fetchCallback(std::nullopt, CloudSaveErrors::FETCH_FAILED, "Fetching all saved games failed.");
    }
  };
  SavedGamesService::Current().FetchAll({this, onListed});
}

void CloudSaveManager::OnFetchGameSaveAndroid(const std::optional<List<SavedGameMetadata>>& listing,
                                              const FetchCallback& fetchCallback) {
  Log::Info("[CloudSave] OnFetchGameSaveAndroid");
  if (!listing) {
    Log::Info("[CloudSave] Fetch failed");
    fetchCallback(std::nullopt, CloudSaveErrors::FETCH_FAILED, "Failed to fetch saves games.");
    return;
  }
  for (const SavedGameMetadata& game : *listing) androidReadySaves_[game.fileName] = game;
  Log::Info("[CloudSave] Fetch complete");
  fetchCallback(androidReadySaves_.Values().Select(InfoOf), CloudSaveErrors::NONE, {});
}

bool CloudSaveManager::CheckReady() const {
  if (!isReady_) Log::Info("[CloudSave] CloudSaveManager not ready.");
  return isReady_;
}

void CloudSaveManager::WithOpenSave(const std::string& fileName, OpenCallback opened) {
  if (const SavedGameMetadata known = androidReadySaves_.Get(fileName); known.isOpen) {
    opened(known);
    return;
  }
  const auto onOpened = [this, fileName, opened](const std::optional<SavedGameMetadata>& game) {
    if (game) androidReadySaves_[fileName] = *game;
    opened(game);
  };
  SavedGamesService::Current().Open(fileName, {this, onOpened});
}

void CloudSaveManager::LoadSave(const CloudSaveInfo& save, LoadCallback saveDataCallback) {
  Log::Info("[CloudSave] Loading {}", save.name);
  if (!CheckReady()) return;
  if (!androidReadySaves_.Contains(save.name)) {
    Log::Error("[CloudSave] Please call FetchSaves() first.");
    saveDataCallback(std::nullopt);
    return;
  }
  Log::Info("[CloudSave] LoadSave");
  const auto read = [saveDataCallback](const std::optional<SavedGameMetadata>& game) {
    if (game) {
      SavedGamesService::Current().Read(*game, saveDataCallback);
    } else {
      saveDataCallback(std::nullopt);
    }
  };
  WithOpenSave(save.name, {this, read});
}

void CloudSaveManager::WriteSave(const std::string& fileName, std::string_view text, WriteCallback completionCallback) {
  WriteSave(fileName, ToBytes(text), completionCallback);
}

void CloudSaveManager::WriteSave(const std::string& fileName, Bytes data, WriteCallback completionCallback) {
  Log::Info("[CloudSave] WriteSave {}", fileName);
  if (!CheckReady()) return;
  const auto commit = [this, data = std::move(data), completionCallback](const std::optional<SavedGameMetadata>& game) {
    if (game) {
      Commit(*game, data, completionCallback);
    } else {
      completionCallback(std::nullopt);
    }
  };
  WithOpenSave(fileName, {this, commit});
}

void CloudSaveManager::Commit(const SavedGameMetadata& game, Bytes data, WriteCallback completionCallback) {
  const auto onCommitted = [this, completionCallback](const std::optional<SavedGameMetadata>& committed) {
    if (committed) androidReadySaves_[committed->fileName] = *committed;
    completionCallback(committed ? std::optional(InfoOf(*committed)) : std::nullopt);
  };
  const std::string description = "Saved at " + DeviceClock::UtcNow().ToLocalTime().ToString("yyyy-MM-dd HH:mm");
  SavedGamesService::Current().Commit(game, description, std::move(data), {this, onCommitted});
}

}  // namespace tide
