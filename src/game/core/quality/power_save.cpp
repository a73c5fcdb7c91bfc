/*
 * Takes a running stage into a dark, silent state and back. PowerSave changes the camera, the
 * interface, the audio and the keep-awake setting, and shows or hides PowerSaveUI, which counts
 * down on a background and then fades it out. A press on the overlay's button does not call
 * PowerSave but clears the flag in the stage data.
 */
#include "game/core/quality/power_save.h"

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image_effect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/core/component_extensions.h"
#include "game/core/quality/game_quantity_level.h"
#include "game/core/quality/stage_shared_objects.h"
#include "game/core/timing/animated_value.h"
#include "game/persistence/player_save_manager.h"
#include "game/presentation/audio/audio_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/stage/minimap/minimap.h"

namespace tide {

REFLECT(PowerSaveUI) {
  FIELD(powerSaveBG);
  FIELD(blackscreenDuration);
  FIELD(countdownText);
}

void PowerSaveUI::OnWake() {
  GetComponent<Button>()->onClick.Add(this, [] { StageDataManager::Instance()->SetEnablePowerSave(false); });
}

void PowerSaveUI::EnablePowerSave(bool enable) {
  object()->SetActive(enable);
  powerSaveBG->SetActive(enable);
  if (!enable) return;
  // Ends a countdown left from an earlier showing; otherwise two would write the same text.
  StopAllRoutines();
  StartRoutine(ShowBlackScreen());
}

Routine PowerSaveUI::ShowBlackScreen() {
  constexpr float kFadeSeconds = 0.5f;
  // An earlier fade leaves the alpha at 0, so the background has to be made opaque again.
  SetBackgroundAlpha(1);
  // A duration of 3 shows 3, 2 and 1 for a second each. A duration of 2.5 shows 2.5, 1.5 and 0.5
  // and so also takes three seconds; 0 goes straight to the fade.
  for (float remaining = blackscreenDuration; remaining > 0; --remaining) {
    countdownText->SetParameters({remaining});
    co_await WaitSeconds(1);
  }
  const Action<float> fade(this, [this](float progress) { SetBackgroundAlpha(1 - progress); });
  // Hides the background alone. This object, which carries the button that ends the mode, is not
  // deactivated here.
  const Action<> hide(this, [this] { powerSaveBG->SetActive(false); });
  MakeRef<AnimatedValue>(this, fade, hide)->StartAnimatingValue(kFadeSeconds);
}

void PowerSaveUI::SetBackgroundAlpha(float alpha) { powerSaveBG->GetComponent<CanvasGroup>()->alpha = Clamp01(alpha); }

REFLECT(PowerSave) { FIELD(powerSaveUI); }

// Switching off does nothing unless the mode is on, so a stage that never saved power keeps its
// camera and audio as they are. Switching on while the mode is on runs all the steps again.
void PowerSave::TogglePowerSaveMode(bool enablePowerSave) {
  if (enablePowerSave) {
    SwitchOn();
  } else if (powerSaving_) {
    SwitchOff();
  }
}

void PowerSave::SwitchOn() {
  powerSaving_ = true;
  const Handle<StageSharedObjects> shared = StageSharedObjects::instance();
  shared->SetCameraCullingMaskToNothing();
  GetAndSetEnable<MobilePostEffect>(shared->mainCam, false);
  ShowOverlay(true);
  AudioManager::Instance()->PauseAllBGM();
  AudioManager::Instance()->StopAllSFX();
  Display::SetKeepAwake(true);
}

void PowerSave::SwitchOff() {
  powerSaving_ = false;
  const Handle<StageSharedObjects> shared = StageSharedObjects::instance();
  shared->ResetCameraCullingMask();
  // The effect returns only if the scene had it on when it woke, and then as the present quality
  // level says, which may differ from the one at the start of the mode.
  if (shared->useMobilePostProcessing) {
    const bool postProcess = PlayerSaveManager::Instance()->qualityLevelaAttr().enablePostProcess;
    GetAndSetEnable<MobilePostEffect>(shared->mainCam, postProcess);
  }
  ShowOverlay(false);
  AudioManager::Instance()->ResumeAllBGM();
  AudioManager::Instance()->ResumeAllSFX();
  Display::SetKeepAwake(false);
}

void PowerSave::ShowOverlay(bool show) {
  StageSharedObjects::instance()->uiCanvas->object()->SetActive(!show);
  // The map and its button have canvases of their own, which would stand alone on the dark screen.
  if (const Handle<Minimap> map = Minimap::instance()) {
    // An open map is closed and does not reopen when the mode ends; only its opener comes back.
    if (show && map->minimapShowing()) map->ShowMinimap(false);
    if (map->opener) map->opener->SetActive(!show);
  }
  if (powerSaveUI) powerSaveUI->EnablePowerSave(show);
  StageDataManager::Instance()->UpdateFog();
}

}  // namespace tide
