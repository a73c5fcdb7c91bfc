/*
 * Runs each request to the games service as a chain of callbacks: the public method hands the
 * service a callback wrapped by OnMainThread, the service answers from whatever thread it likes,
 * and the dispatcher queue drained in OnFrame carries the answer to the main thread. Loads and
 * writes first go through WithOpenSave and then read or commit. The listing, open and commit
 * answers all store metadata by file name in androidReadySaves_, which later requests consult.
 * Init has to succeed before LoadSave or WriteSave does anything, and LoadSave also needs the name
 * to be in that map already.
 */
#include "game/persistence/cloud/cloud_save_manager.h"

#include "engine/base/workers.h"
#include "game/core/deferred_synchronize_invoke.h"
#include "platform/device.h"

namespace tide {
namespace {

// The fields are filled by position. No device name comes with the metadata, so deviceName stays
// empty, and the file name becomes the name by which LoadSave looks the save up.
CloudSaveInfo InfoOf(const SavedGameMetadata& game) {
  return {{}, game.description, game.fileName, ToSecondsSinceEpoch(game.lastModified)};
}

}  // namespace

REFLECT(CloudSaveManager) {}

void CloudSaveManager::SingletonInitialize() {
  SavedGamesService::Current();
  // Must exist before the first request, because OnMainThread copies this pointer into every
  // callback it makes.
  dispatcher_ = std::make_shared<DeferredSynchronizeInvoke>();
}

void CloudSaveManager::OnFrame() { dispatcher_->ProcessQueue(); }

void CloudSaveManager::OnTeardown() {
  // The pointer is still null if teardown comes before SingletonInitialize has run.
  if (dispatcher_) dispatcher_->Abandon();
}

template <class... Args, class Handler>
Action<Args...> CloudSaveManager::OnMainThread(Handler handler) {
  // One flag is shared by all copies of the returned callback, so a second answer is dropped even
  // if it comes through another copy or from another thread at the same moment.
  const auto answered = std::make_shared<std::atomic<bool>>(false);
  // The callback holds the dispatcher itself, not through the component, so a late answer still
  // has a queue to go to. The handle is tested on the main thread just before the handler runs,
  // which is why handlers made in this class may capture a bare `this`.
  return {nullptr, [dispatcher = dispatcher_, answered, self = Handle<CloudSaveManager>(this), handler](Args... args) {
            if (answered->exchange(true)) return;
            try {
              // Capturing args by value copies what the service passed by reference, so the data
              // outlasts the service's own call.
              dispatcher->Invoke([self, handler, args...] {
                if (self) Guarded([&] { handler(args...); });
                return std::any();
              });
            } catch (const std::future_error&) {
              // The run ended before the main thread took the answer.
            }
          }};
}

void CloudSaveManager::Init(ReadyCallback readyCallback) {
  Log::Info("[CloudSave] Init");
  SavedGamesService::Current().SignIn(OnMainThread<SignInStatus>(
      [this, readyCallback](SignInStatus status) { OnSignInAnswered(status, readyCallback); }));
}

// Neither flag is ever cleared here: a failed sign-in followed by a successful one leaves both
// isReady_ and hasError_ true.
void CloudSaveManager::OnSignInAnswered(SignInStatus status, const ReadyCallback& readyCallback) {
  if (status == SignInStatus::Success) {
    Log::Info("[CloudSave] The local user is authenticated");
    // Set before the callback, so that the callback can load or write at once.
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
  SavedGamesService::Current().FetchAll(OnMainThread<bool, const std::optional<List<SavedGameMetadata>>&>(onListed));
}

// A request that succeeded but brought no listing is reported as FETCH_FAILED too, while an empty
// listing is a success.
void CloudSaveManager::OnFetchGameSaveAndroid(const std::optional<List<SavedGameMetadata>>& listing,
                                              const FetchCallback& fetchCallback) {
  Log::Info("[CloudSave] OnFetchGameSaveAndroid");
  if (!listing) {
    Log::Info("[CloudSave] Fetch failed");
    fetchCallback(std::nullopt, CloudSaveErrors::FETCH_FAILED, "Failed to fetch saves games.");
    return;
  }
  // Merges by file name: after listings of a, b and then b, c, the map holds a, b and c. A listed
  // entry replaces the known one whole, isOpen included, so the next WithOpenSave goes by the
  // listing's state.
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
    // Here the callback runs before WithOpenSave returns; on the other path it runs later, when
    // the service has answered.
    opened(known);
    return;
  }
  const auto onOpened = [this, fileName, opened](const std::optional<SavedGameMetadata>& game) {
    // Remembering the opened metadata lets later requests skip the Open. A failed open leaves the
    // map as it was and passes none on.
    if (game) androidReadySaves_[fileName] = *game;
    opened(game);
  };
  SavedGamesService::Current().Open(fileName, OnMainThread<const std::optional<SavedGameMetadata>&>(onOpened));
}

void CloudSaveManager::LoadSave(const CloudSaveInfo& save, LoadCallback saveDataCallback) {
  Log::Info("[CloudSave] Loading {}", save.name);
  if (!CheckReady()) return;
  // A name gets into the map through a listing, an earlier open or a commit, so a save just
  // written can be loaded without a fetch.
  if (!androidReadySaves_.Contains(save.name)) {
    Log::Error("[CloudSave] Please call FetchSaves() first.");
    saveDataCallback(std::nullopt);
    return;
  }
  Log::Info("[CloudSave] LoadSave");
  const auto read = [this, saveDataCallback](const std::optional<SavedGameMetadata>& game) {
    if (game) {
      SavedGamesService::Current().Read(*game, OnMainThread<const std::optional<Bytes>&>(saveDataCallback));
    } else {
      saveDataCallback(std::nullopt);
    }
  };
  WithOpenSave(save.name, {this, read});
}

void CloudSaveManager::WriteSave(const std::string& fileName, std::string_view text, WriteCallback completionCallback) {
  // The text is turned into bytes before anything waits on the service, so the caller's view need
  // only last for this call.
  WriteSave(fileName, ToBytes(text), completionCallback);
}

void CloudSaveManager::WriteSave(const std::string& fileName, Bytes data, WriteCallback completionCallback) {
  Log::Info("[CloudSave] WriteSave {}", fileName);
  if (!CheckReady()) return;
  // The closure owns the bytes, because the open may be answered long after WriteSave has
  // returned.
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
    // The committed metadata replaces the opened one, and its isOpen decides whether the next
    // write must open the save again.
    if (committed) androidReadySaves_[committed->fileName] = *committed;
    // The date in this result is the one that CloudSaveConflictContext::Upload stores as
    // cloudSaveTime.
    completionCallback(committed ? std::optional(InfoOf(*committed)) : std::nullopt);
  };
  const std::string description = "Saved at " + Device::Current().ShortDateTime(DeviceClock::UtcNow().ToLocalTime());
  SavedGamesService::Current().Commit(game, description, std::move(data),
                                      OnMainThread<const std::optional<SavedGameMetadata>&>(onCommitted));
}

}  // namespace tide
