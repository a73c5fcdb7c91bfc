#pragma once

#include <memory>

#include "game/core/singleton.h"
#include "platform/saved_games.h"

namespace tide {

ENUM(CloudSaveErrors, NONE, NOT_ON_DEVICE, AUTHENTICATION_FAILED, FETCH_FAILED, LOAD_FAILED,
     CONFLICT_RESOLUTION_FAILED);

/// One saved game in the cloud.
struct CloudSaveInfo {
  std::string deviceName;
  std::string description;
  std::string name;
  /// Unix seconds.
  double modificationDate = 0;
};

class DeferredSynchronizeInvoke;

/// Signs the player in to the platform's games service, and lists, loads and writes its saved games. The service may
/// answer from any thread; its answers reach the callers on the main thread, and only the first answer to each
/// request counts.
class CloudSaveManager : public Singleton<CloudSaveManager> {
  REFLECTED(CloudSaveManager, Singleton<CloudSaveManager>)

 public:
  // A result of none means failure.
  using ReadyCallback = Action<CloudSaveErrors, const std::string&>;
  using FetchCallback = Action<const std::optional<List<CloudSaveInfo>>&, CloudSaveErrors, const std::string&>;
  using LoadCallback = Action<const std::optional<Bytes>&>;
  using WriteCallback = Action<const std::optional<CloudSaveInfo>&>;

  SingletonLifeCycleType GetSingletonLifeCycleType() const override { return SingletonLifeCycleType::LiveForever; }

  /// Whether a sign-in has ever succeeded, or failed, in this run.
  bool IsReady() const { return isReady_; }
  bool HasError() const { return hasError_; }

  /// Signs in.
  void Init(ReadyCallback readyCallback);
  bool IsLoggedIn() const;
  void SignOut();

  /// Reports every saved game met in this run, not only those of this listing.
  void FetchSaves(FetchCallback fetchCallback);
  // Before a successful sign-in these never call back.
  void LoadSave(const CloudSaveInfo& save, LoadCallback saveDataCallback);
  void WriteSave(const std::string& fileName, std::string_view text, WriteCallback completionCallback);
  void WriteSave(const std::string& fileName, Bytes data, WriteCallback completionCallback);

 protected:
  void SingletonInitialize() override;
  void OnFrame() override;
  void OnTeardown() override;

 private:
  using OpenCallback = SavedGamesService::MetadataCallback;

  /// A callback for the service that hands `handler` to the main thread.
  template <class... Args, class Handler>
  Action<Args...> OnMainThread(Handler handler);

  void OnFetchGameSaveAndroid(const std::optional<List<SavedGameMetadata>>& listing,
                              const FetchCallback& fetchCallback);
  void OnSignInAnswered(SignInStatus status, const ReadyCallback& readyCallback);
  void Commit(const SavedGameMetadata& game, Bytes data, WriteCallback completionCallback);
  bool CheckReady() const;
  /// Opens the saved game unless it is known to be open.
  void WithOpenSave(const std::string& fileName, OpenCallback opened);

  bool isReady_ = false;
  bool hasError_ = false;
  Map<std::string, SavedGameMetadata> androidReadySaves_;
  /// Shared with the answers still on their way, which may outlive this component.
  std::shared_ptr<DeferredSynchronizeInvoke> dispatcher_;
};

}  // namespace tide
