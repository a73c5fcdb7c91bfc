#pragma once

#include "game/core/singleton.h"

namespace tide {

class LocalizeText;

/// The overlay of the power-save mode: a countdown on black, and a button over the whole screen that ends the mode.
class PowerSaveUI : public Component {
  REFLECTED(PowerSaveUI, Component)

 public:
  /// Has a canvas group.
  Handle<SceneObject> powerSaveBG;
  float blackscreenDuration = 3;
  Handle<LocalizeText> countdownText;

  void EnablePowerSave(bool enable);

 protected:
  void OnWake() override;

 private:
  Routine ShowBlackScreen();
  void SetBackgroundAlpha(float alpha);
};

/// Lets a stage run on without picture or sound. The mode follows the stage's saved flag, so it is switched with
/// `StageDataManager::SetEnablePowerSave`.
class PowerSave : public Singleton<PowerSave> {
  REFLECTED(PowerSave, Singleton<PowerSave>)

 public:
  /// May be none.
  Handle<PowerSaveUI> powerSaveUI;

  bool powerSaving() const { return powerSaving_; }
  void TogglePowerSaveMode(bool enablePowerSave);

 private:
  void SwitchOn();
  void SwitchOff();
  void ShowOverlay(bool show);

  bool powerSaving_ = false;
};

}  // namespace tide
