/*
 * Turns a quality level into engine settings: time step, frame rate, resolution, particles, fog
 * blur, post-processing and outline width. The level arrives in two ways, from the profile once a
 * stage is restored and from the announcement of a change, and both end in ApplyQualityLevel. It
 * looks up the level's preset and hands it to the helpers.
 */
#include "game/core/quality/game_quality_level_listener.h"

#include "engine/fog/fog_of_war.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image_effect.h"
#include "engine/render/shader.h"
#include "game/core/component_extensions.h"
#include "game/core/global_var.h"
#include "game/core/quality/stage_shared_objects.h"
#include "game/core/startup/game_initialization.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_save_manager.h"
#include "game/presentation/particles/particle_effect_controller.h"
#include "game/stage/stage_state_manager.h"
#include "game/world/game_utils.h"

namespace tide {
namespace {

constexpr int kRecruitIslandFrameRate = 30;
constexpr float kFullQualityDpi = 500;
constexpr float kAssumedDpi = 300;

void ApplyFrameRate(const GameQuantityLevelAttribute& preset) {
  const Ref<StageConfig> stage = StageStateManager::Instance()->currentStage;
  const bool recruitIsland = stage && stage->type == StageType::RecruitIsland;
  Time::SetFixedDelta(preset.fixedDeltaTime);
  // The recruit island runs at 30 whatever the level. Without a current stage the preset's rate
  // applies.
  Time::SetTargetFrameRate(recruitIsland ? kRecruitIslandFrameRate : preset.targetFPS);
}

void ApplyResolution(const GameQuantityLevelAttribute& preset) {
  // A reported density of 0 or less is replaced by 300. On a 400 DPI screen a factor of 0.5 gives
  // 0.5 * 500 / 400 = 0.625 of the full size; a factor of 1 would give 1.25 and is capped at 1, so
  // the picture is never rendered above full size.
  const float dpi = Screen::dpi() > 0 ? Screen::dpi() : kAssumedDpi;
  const float scale = std::min(preset.DPIFactor * kFullQualityDpi / dpi, 1.0f);
  const Vec2Int full = GameInitialization::gameResolution();
  Display::SetResolution({ToInt(full.x * scale), ToInt(full.y * scale)});
}

void ApplyPostProcessing(const StageSharedObjects& shared, bool enable) {
  // An effect that was off when the scene woke is left alone, so a level can switch the scene's
  // own effects off and on again but cannot add one.
  if (shared.useEnginePostProcessing) GetAndSetEnable<PostProcessLayer>(shared.mainCam, enable);
  shared.mainCam->forceIntoRenderTexture = shared.useEnginePostProcessing && enable;
  if (shared.useMobilePostProcessing) GetAndSetEnable<MobilePostEffect>(shared.mainCam, enable);
}

}  // namespace

REFLECT(GameQualityLevelListener) {}

void GameQualityLevelListener::OnWake() {
  PropertyChangingNotifier::Instance()->ListenToProperty<int>(
      PlayerSaveManager::Instance(), "QualityLevel", {this, &GameQualityLevelListener::OnQualityLevelChanging});
  StageSaveManager::Instance()->AddSaveRestoreRoutine<&GameQualityLevelListener::OnStageLoaded>(
      this, GlobalVar::SaveRestoreExecuteOrder::Map + 1);
  // Collected on waking only: a controller created later is not in the list, and one that is gone
  // by then is skipped when a level is applied.
  particleEffectControllers_ = FindComponents<ParticleEffectController>();
}

// The stage's shared objects must have woken before this runs, since their camera is used here.
void GameQualityLevelListener::ApplyQualityLevel(GameQuantityLevel level) {
  const GameQuantityLevelAttribute& preset = GetAttribute(level);
  ApplyFrameRate(preset);
  ApplyResolution(preset);
  for (Handle<ParticleEffectController> controller : particleEffectControllers_) {
    if (controller) controller->HandleOnQualityLevelChange(level);
  }
  if (const Handle<FogOfWar> fog = GameUtils::GetFogOfWar()) fog->blurAmount = preset.enableFogBlur ? 1 : 0;
  ApplyPostProcessing(*StageSharedObjects::instance(), preset.enablePostProcess);
  // The width depends on the level itself, because the presets have no field for it.
  Shader::globals().SetFloat("_GlobalOutlineWidth", level == GameQuantityLevel::Low ? 0 : 2);
}

void GameQualityLevelListener::OnQualityLevelChanging(const PropertyChangingExtendedEventArgs<int>& args) {
  // Takes the level from the arguments, as the profile may still hold the old one while the change
  // is being announced.
  ApplyQualityLevel(static_cast<GameQuantityLevel>(args.newValue));
}

void GameQualityLevelListener::OnStageLoaded() {
  ApplyQualityLevel(static_cast<GameQuantityLevel>(PlayerSaveManager::Instance()->QualityLevel()));
}

}  // namespace tide
