/*
 * Brings the game up, from the first scene to the title. `OnWake` starts `InitializeGame`, a
 * coroutine that picks the quality, starts services, loads bundles, then tables and texts, and
 * only then opens the title scene and warms up shaders. Progress is kept in the run-wide `StartUp`
 * state, which the static getters read. A standard exception on the way, other than a
 * cancellation, ends in a request to quit with a message.
 */
#include "game/core/startup/game_initialization.h"

#include "engine/render/shader.h"
#include "game/core/quality/game_quantity_level.h"
#include "game/core/scenes/scene_loading_manager.h"
#include "game/core/startup/remote_config_manager.h"
#include "game/core/timing/device_time_manager.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/data/game_config_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/services/ads/mediation_api.h"
#include "game/services/analytics/analytics_api.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "platform/crash_reporter.h"
#include "platform/device.h"
#include "platform/social.h"

namespace tide {
namespace {

struct StartUp {
  bool mediationInitialized = false;
  bool gameInitialized = false;
  // Empty until `InitializeGame` measures the screen; the getter gives the current size until then
  // and the measured one afterwards.
  std::optional<Vec2Int> gameResolution;
  /// Held so that releasing unused assets does not undo their warm-up.
  List<Ref<Shader>> warmShaders;
};

void ReportFirstLaunch() {
  if (std::exchange(PlayerSaveManager::Instance()->playerSave()->attributionNewGame, false)) {
    OstrelUtils::LogAttributionEvent("Launched App");
  }
}

GameQuantityLevel BestLevelFor(float memory) {
  // Tried from the most demanding down, with `Low` as the answer when neither fits. If High
  // required 6000 and Medium 3000, a memory of 4000 would give Medium.
  for (GameQuantityLevel level : {GameQuantityLevel::High, GameQuantityLevel::Medium}) {
    if (GetAttribute(level).memoryRequirement <= memory) return level;
  }
  return GameQuantityLevel::Low;
}

void PickDefaultQuality() {
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  // Guarded by a flag in the save, so that a level chosen later is not replaced at a start that
  // finds the flag set.
  if (!profile->playerSave()->defaultGameQualityPicked) {
    const int memory = Device::Current().systemMemoryMegabytes();
    Log::Info("System memory: {0}", memory);
    profile->SetQualityLevel(static_cast<int>(BestLevelFor(static_cast<float>(memory))));
    profile->playerSave()->defaultGameQualityPicked = true;
  }
  Log::Info("Default quality base on memory: {0}", static_cast<GameQuantityLevel>(profile->QualityLevel()));
}

void OnSocialInitialized() {
  if (!Social::Current().isInitialized()) return Log::Info("The social service could not be initialised");
  Log::Info("The social service is initialised");
  Social::Current().ActivateApp();
}

void StartPlatformServices() {
  if (!Runtime::Current().options().debugBuild) Log::SetEnabled(false);
  // Activation needs an initialised service, so it happens here or waits for the callback, which
  // skips it if initialisation failed.
  if (Social::Current().isInitialized()) {
    Social::Current().ActivateApp();
  } else {
    Social::Current().Initialize({nullptr, &OnSocialInitialized}, nullptr);
  }
  CrashReporter::Current().SetSendOverWifiOnly(true);
}

// Awaits extraction, set-up and loading strictly in that order, and returns only when the default
// bundles are in, before the tables are read.
Task<> LoadDefaultBundles() {
  const Handle<AssetBundleManager> bundles = AssetBundleManager::Instance();
  co_await bundles->ExtractAssetPackAsync();
  OstrelUtils::LogEvent("Asset pack extract finished");
  co_await bundles->Initialize();
  co_await bundles->LoadAssetBundlesByTagAsync("default");
  OstrelUtils::LogEvent("Default asset bundles loaded");
}

Task<> LoadTablesAndTexts() {
  co_await NextFrame();
  // A plain call that holds the main thread until it returns; the frames awaited around it let the
  // engine run in between.
  GameConfigManager::Instance()->Preload();
  co_await NextFrame();
  OstrelUtils::LogEvent("Game config preloaded");
  LocalizationManager::Instance()->SetDefaultLanguage();
  co_await NextFrame();
}

void LoadTitleScene() {
  Log::Info("Load Title scene");
  Scenes::Load(GameInitialization::NextSceneName);
  // Set without waiting for the load above to report back. The back key is ignored until this flag
  // is up.
  SceneLoadingManager::SetInitSceneUnloaded(true);
  OstrelUtils::LogEvent("Title scene loaded");
}

}  // namespace

REFLECT(GameInitialization) {}

bool GameInitialization::MediationInitialized() { return RunState<StartUp>().mediationInitialized; }

bool GameInitialization::GameInitialized() { return RunState<StartUp>().gameInitialized; }

Vec2Int GameInitialization::gameResolution() { return RunState<StartUp>().gameResolution.value_or(Screen::size()); }

void GameInitialization::OnWake() {
  // The task goes on after the title scene has been requested, so the object has to outlive its
  // own scene.
  Scenes::MakePersistent(object());
  RunTask(InitializeGame());
  // Stamina recovers from the start, whether or not anyone asks the time.
  DeviceTimeManager::Instance();
}

Task<> GameInitialization::InitializeGame() {
  try {
    ReportFirstLaunch();
    MediationAPI::Instance()->DidInit.Add(this, [] { OnMediationInitialized(); });
    OstrelUtils::LogEvent("Game initialization started");
    RemoteConfigManager::Instance()->FetchRemoteConfig(0);
    PickDefaultQuality();
    co_await NextFrame();

    RunState<StartUp>().gameResolution = Screen::size();
    StartPlatformServices();
    co_await LoadDefaultBundles();
    co_await LoadTablesAndTexts();
    TutorialManager::Instance()->StartTutorial();
    // Raised before the title scene is requested, so that code there already finds the game
    // initialised.
    RunState<StartUp>().gameInitialized = true;
    OstrelUtils::LogEvent("Game initialization finished");

    LoadTitleScene();
    co_await NextFrame();
    LoadShaders();
  } catch (const Cancelled&) {
    // The application has quit meanwhile.
  } catch (const std::exception& error) {
    Log::Error("{} {}", error.what(), StackTraceOf(error));
    // Nothing has been drawn yet, and nothing would be: the player is told why instead of facing a blank screen.
    Runtime::Current().RequestQuit(
        fmt::format("Tidecamp could not start: {}\nCheck the data folder {}, or start with another --data-dir.",
                    error.what(), Runtime::Current().options().dataFolder));
  }
}

void GameInitialization::LoadShaders() {
  // An empty result is no error here: the warm-up is skipped and the event below is still logged.
  if (const auto variants = Assets::Load<ShaderVariantCollection>("ShaderVariants")) {
    Log::Info("Shaders/variants: {}/{}", variants->shaderCount(), variants->variantCount());
    variants->WarmUp();
    RunState<StartUp>().warmShaders = variants->shaders;
  }
  OstrelUtils::LogEvent("Shader loaded");
}

void GameInitialization::OnMediationInitialized() {
  RunState<StartUp>().mediationInitialized = true;
  AnalyticsAPI::SetLogEventFilter(AnalyticsProviders::PrimaryAnalytics);
}

}  // namespace tide
