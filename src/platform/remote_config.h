#pragma once

#include <mutex>

#include "platform/provider.h"
#include "platform/service_behaviour.h"

namespace tide {

ENUM(ConfigOrigin, Default, Cached, Remote);
ENUM(ConfigRequestStatus, None, Failed, Success, Pending);

struct ConfigResponse {
  ConfigOrigin origin = ConfigOrigin::Default;
  ConfigRequestStatus status = ConfigRequestStatus::None;
};

/// Sent with each fetch.
struct AppAttributes {
  std::optional<std::string> appVersion;
  int ratingPopupStageOrder = 0;
};

/// Settings that are published outside the game.
class RemoteConfig : public Provider<RemoteConfig> {
 public:
  static Ref<RemoteConfig> MakeLocal();

  /// Once for each fetch, after that call has returned, on a thread of the service's choosing.
  Event<const ConfigResponse&> FetchCompleted;
  /// How the local provider answers.
  ServiceBehaviour behaviour;

  virtual void SetEnvironment(const std::string& id) = 0;
  virtual void Fetch(const AppAttributes& attributes) = 0;
  /// An object of keys and values; none before the first answer. From any thread.
  virtual std::optional<Json> appConfig() const = 0;
};

}  // namespace tide
