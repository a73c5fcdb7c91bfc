/*
 * Pushes settings held in the stage record out to the scene: fog, player input, the fortress look,
 * power saving and music. The update methods read the record at the moment of the call, so a
 * change must be stored before its update runs. Where the scene lacks one of the receiving
 * objects, that part is skipped. Music alone keeps state between calls, in the map of override
 * players already started.
 */
#include "engine/fog/fog_of_war.h"
#include "game/core/quality/power_save.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/presentation/audio/play_sfx.h"
#include "game/presentation/audio/stage_bgm.h"
#include "game/presentation/overlays/fog_of_war_layer_controller.h"
#include "game/presentation/overlays/fortress_visual_settings.h"
#include "game/stage/stage_data_manager.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/selection_manager.h"

namespace tide {
namespace {

constexpr float kMusicFadeSeconds = 1;

void LeaveSpecialSelectionMode() {
  if (!SelectionManager::Exists()) return;
  const Handle<SelectionManager> selection = SelectionManager::Instance();
  if (selection->IsSpecialSelectionMode()) selection->ExitSpecialSelectionMode();
}

}  // namespace

// Saved fog values go in before the fog is switched on or off. If restoring them throws, the error
// is logged and the switch still happens.
void StageDataManager::UpdateFog() {
  const Handle<FogOfWar> fog = fogOfWar();
  if (!fog) return;
  try {
    if (data_->fogOfWarData) fog->SetFogValues(*data_->fogOfWarData);
  } catch (const std::exception& error) {
    Log::Error("Update fog error: {}", error.what());
  }
  // UseFog is also false during power saving, so a change of that flag has to reach this method as
  // well as UpdatePowerSaveMode.
  fog->SetEnabled(UseFog());
  if (FogOfWarLayerController::Exists()) FogOfWarLayerController::Instance()->SetActiveFowLayer(UseFog());
}

void StageDataManager::UpdatePlayerInput() {
  if (!EnablePlayerInput()) LeaveSpecialSelectionMode();
  if (UIPanelManager::Exists()) {
    const Handle<UIPanelManager> panels = UIPanelManager::Instance();
    EnablePlayerInput() ? panels->ShowAllPanel() : panels->HideAllPanel(panels->GetPanel("DialogBubblePanel"));
  }
  if (CameraGestureControl::Exists()) CameraGestureControl::Instance()->EnableGesture(EnablePlayerInput());
}

void StageDataManager::UpdateFortressVisualEffects() {
  const Handle<FortressVisualSettings> look = FortressVisualSettings::instance();
  if (!look) return;
  EnableFortressEffect() ? look->ApplyVisualSettings() : look->UnapplyVisualSettings();
}

void StageDataManager::UpdatePowerSaveMode() {
  if (PowerSave::Exists()) PowerSave::Instance()->TogglePowerSaveMode(EnablePowerSave());
}

void StageDataManager::UpdateBGM() {
  const List<std::string> overrides = data_->bgmOverride;
  for (const std::string& path : overrides) {
    // A path that already has a player is left alone, so its music does not restart. Going from
    // overrides A and B to B and C starts C, keeps B playing and fades A out.
    if (!bgmOverrideObjects_.Contains(path)) PlayOverrideMusic(path);
  }
  if (const Handle<StageBGM> music = StageBGM::instance()) {
    overrides.empty() ? music->StartStageBGM() : music->StopStageBGMDelayed(kMusicFadeSeconds);
  }
  // Walks a copy because the loop removes entries from the map itself.
  for (const auto& [path, player] : bgmOverrideObjects_.Copy()) {
    if (overrides.Contains(path)) continue;
    if (player) player->StopAndDestroyDelayed(kMusicFadeSeconds);
    bgmOverrideObjects_.Remove(path);
  }
}

void StageDataManager::PlayOverrideMusic(const std::string& path) {
  const Handle<PlaySFX> original = AssetBundleManager::Instance()->LoadTemplate<PlaySFX>(path);
  // Without a loaded template no entry is stored, so the next UpdateBGM tries this path again.
  if (!original) return;
  const Handle<PlaySFX> player = Instantiate(original);
  player->Play(0);
  bgmOverrideObjects_[path] = player;
}

}  // namespace tide
