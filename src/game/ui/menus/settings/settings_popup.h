#pragma once

#include "game/ui/framework/popups/ui_popup.h"

namespace tide {

class Dropdown;
class GraphicSwitch;
class MessagePopup;
class Slider;
class Text;
class ToggleGroupListener;

class SettingsPopupInfo : public PopupInfo {
 public:
  SettingsPopupInfo() { hideBackButton = false; }

  bool inGame = false;
};

/// The one settings dialog, of the menus and of a stage: options, cloud saves, and leaving or restarting a stage.
class SettingsPopup : public UIPopup {
  REFLECTED(SettingsPopup, UIPopup)

 public:
  /// Says so if the current language is unfinished.
  void OnLocalize();

  Handle<Slider> sfxSlider;
  Handle<Slider> bgmSlider;
  /// A toggle for each quality level.
  Handle<ToggleGroupListener> graphicToggleGroup;
  Handle<Dropdown> languageDropdown;
  Handle<Button> cloudsaveButton;
  Handle<Button> exitButton;
  Handle<Button> resetStageButton;
  /// On inside a stage, and once the recruit island is unlocked.
  Handle<GraphicSwitch> ingameSwitchCombo;
  Handle<GraphicSwitch> tutorialSwitchCombo;
  Handle<Text> versionText;

 protected:
  void AddListener() override;
  void RemoveListener() override;
  void UpdatePopupUI(Ref<PopupInfo> info) override;

 private:
  void OnPanelTouch(Handle<SceneObject> touched);
  void OnSfxVolumeChanged(float value);
  void OnBgmVolumeChanged(float value);
  void OnQualityChosen(int level);
  void OnLanguageChosen(int index);
  void OnExitClicked();
  void OnResetClicked();
  void OnCloudSaveClicked();

  List<std::string> languages_;
};

}  // namespace tide
