#pragma once

#include "game/core/singleton.h"
#include "platform/remote_config.h"

namespace tide {

/// Fetches the remote configuration until the server answers, and writes it over the general settings.
/// Lasts the run.
class RemoteConfigManager : public Singleton<RemoteConfigManager> {
  REFLECTED(RemoteConfigManager, Singleton<RemoteConfigManager>)

 public:
  float retryInterval = 1;
  float maxRetryInterval = 5;
  bool DebugSimulateFailToFetch = false;
  /// After a successful fetch, before the values are applied.
  Event<const ConfigResponse&> FetchCompleted;

  bool RemoteConfigFetched() const { return fetched_; }

  /// `delay` is in real seconds.
  void FetchRemoteConfig(float delay = 0);
  /// An answer that is still on its way is ignored.
  void StopFetchingRemoteConfig();
  /// At most once.
  void ApplyRemoteConfig();
  /// Asks the player to update an application that is older than the published minimum.
  void CheckAppVersion();

 protected:
  void SingletonInitialize() override;

 private:
  Routine Fetch(float delay);
  void OnFetchCompleted(const ConfigResponse& response);
  void RetryLater();

  AppAttributes appAttributes_;
  bool fetched_ = false;
  bool applied_ = false;
  bool stopped_ = false;
  bool failed_ = false;
};

}  // namespace tide
