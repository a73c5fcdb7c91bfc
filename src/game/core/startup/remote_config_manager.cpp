/*
 * Fetches the remote configuration, retries until an answer comes from the server, and writes the
 * values over the general settings. A request waits in a routine, its answer returns through the
 * service's event to OnFetchCompleted on the main thread, and a failure leads through RetryLater
 * back to FetchRemoteConfig. A success is announced first and applied second, and the result must
 * pass the table's own content check or the shipped values return. CheckAppVersion reads the same
 * remote values separately to ask for an update.
 */
#include "game/core/startup/remote_config_manager.h"

#include "engine/assets/asset.h"
#include "engine/base/workers.h"
#include "engine/reflect/serializer.h"
#include "game/core/game_json_serialization_settings.h"
#include "game/core/scenes/scene_loading_manager.h"
#include "game/core/startup/application_controller.h"
#include "game/core/startup/application_settings.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/persistence/game_version.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/ui/framework/popups/message_popup.h"
#include "platform/device.h"

namespace tide {
namespace {

// With the back button hidden and background taps ignored, the popup leaves the player its OK
// button, which leads to the store.
void ShowUpdatePopup() {
  const auto info = MakeRef<MessagePopupInfo>();
  info->title = "update_app_title";
  info->message = "update_app_msg";
  info->buttonActions.Add({{nullptr, [] { ApplicationController::Instance()->RedirectToStore(); }}, "OK"});
  info->hideBackButton = true;
  info->tapBgToClose = false;
  PopupManager::Instance()->ShowPopup<MessagePopup>("MessagePopup", info);
}

// Collects the failures that a content check reports. Declarations and requirements are dropped,
// so they cannot cause a refusal here.
class RemoteValuesCheck final : public ContentCheck {
 public:
  void Fail(const std::string& message) override { failures.Add(message); }
  void Declare(const std::string&, const std::string&) override {}
  void Require(const std::string&, const std::string&) override {}

  List<std::string> failures;
};

}  // namespace

REFLECT(RemoteConfigManager) {
  FIELD(retryInterval);
  FIELD(maxRetryInterval);
  FIELD(DebugSimulateFailToFetch);
}

void RemoteConfigManager::SingletonInitialize() {
  Scenes::MakePersistent(object());
  // The service may answer from another thread, where no handle may be looked at; the answer is taken on the main one.
  RemoteConfig::Current().FetchCompleted.Add(Action<const ConfigResponse&>{
      nullptr, [self = Handle<RemoteConfigManager>(this)](const ConfigResponse& response) {
        // The response is captured by value because a posted call runs after the service's
        // reference may be gone. The handle is tested when the call runs, since the manager may
        // have been destroyed in between.
        const auto take = [self, response] {
          if (self) self->OnFetchCompleted(response);
        };
        Workers::IsMainThread() ? take() : Workers::PostToMainThread(take);
      }});
}

void RemoteConfigManager::FetchRemoteConfig(float delay) {
  const Ref<ApplicationSettings> settings = ApplicationSettings::Load();
  const bool debugBuild = Runtime::Current().options().debugBuild;
  RemoteConfig::Current().SetEnvironment(debugBuild ? settings->debug_env_id : settings->prod_env_id);
  stopped_ = false;
  // A fetch that is still waiting is dropped, so a new call replaces the pending delay instead of
  // adding a second request.
  StopAllRoutines();
  StartRoutine(Fetch(delay));
}

void RemoteConfigManager::StopFetchingRemoteConfig() {
  StopAllRoutines();
  // Stopping the routine cancels only a fetch that is still waiting; for a request already sent,
  // this flag makes OnFetchCompleted ignore the answer.
  stopped_ = true;
}

Routine RemoteConfigManager::Fetch(float delay) {
  co_await WaitRealSeconds(delay);
  appAttributes_ = {};
  RemoteConfig::Current().Fetch(appAttributes_);
}

void RemoteConfigManager::OnFetchCompleted(const ConfigResponse& response) {
  if (SceneLoadingManager::applicationQuiting() || stopped_) return;
  Log::Info("Config origin: {0} status:{1}", response.origin, response.status);
  // A successful status is not enough: values of any origin other than the server count as a
  // failure and lead to a retry.
  const bool succeeded = response.origin == ConfigOrigin::Remote && response.status == ConfigRequestStatus::Success;
  if (!succeeded || DebugSimulateFailToFetch) return RetryLater();
  OstrelUtils::LogEvent("Fetch Remote Config success");
  fetched_ = true;
  FetchCompleted.SafeInvoke(response);
  ApplyRemoteConfig();
}

void RemoteConfigManager::RetryLater() {
  // The failure is logged for the first failed attempt only, since the flag is never reset.
  if (!std::exchange(failed_, true)) OstrelUtils::LogEvent("Fetch Remote Config fail");
  FetchRemoteConfig(retryInterval);
  // Grows after the current value has been used: with 1 and 5 the waits are 1, 2, 4, 5 and then 5
  // seconds each time.
  retryInterval = std::min(retryInterval * 2, maxRetryInterval);
}

void RemoteConfigManager::ApplyRemoteConfig() {
  // The flag is set before the values are looked at, so a call that finds none, or refuses them,
  // also uses up the one application.
  if (std::exchange(applied_, true)) return;
  const std::optional<Json> values = RemoteConfig::Current().appConfig();
  if (!values) return;
  GeneralConfig& settings = *GameConfigManager::Instance()->generalConfig();
  // The copy must be taken before the JSON is written, because the values go straight into the
  // live table.
  const Ref<Object> shipped = CloneObject(settings);
  Guarded([&] {
    PopulateFromJson(values->ToString(), settings, GameJsonSerializationSettings::GameConfigJsonSerializationSettings);
  });
  // Remote values are outside input: a set that breaks a rule the shipped table is held to is refused whole.
  RemoteValuesCheck check;
  settings.CheckContent(check);
  if (check.failures.empty()) return;
  Log::Error("Remote configuration refused, the shipped settings stay: {}", check.failures.front());
  // Copies back into the same object rather than replacing it, so code that holds the table sees
  // the shipped values again.
  CopyValue(TypeOf<GeneralConfig>(), &settings, shipped.get());
}

void RemoteConfigManager::CheckAppVersion() {
  const std::optional<Json> values = RemoteConfig::Current().appConfig();
  if (!values) return;
  const Json& minimum = (*values)["appVersion"];
  // The minimum may be published as text or as a number; any other kind is treated as an empty
  // text.
  const GameVersion required(minimum.isText() || minimum.isNumber() ? minimum.AsText() : "");
  if (GameVersion(Device::Current().applicationVersion()) >= required) return;
  OstrelUtils::LogEvent("Remote Config: < min game version");
  ShowUpdatePopup();
}

}  // namespace tide
