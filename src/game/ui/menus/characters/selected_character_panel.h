#pragma once

#include "engine/tween/tween.h"
#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class Image;
class SelectedCharacterCellContainer;
class StageConfig;
template <class T>
struct PropertyChangingExtendedEventArgs;

/// A tap on a squad slot: the character in it, or empty, and the squad as the slots show it.
class SelectedCharacterUIEventArgs : public UIEventArgs {
 public:
  std::string characterId;
  List<std::string> selected;
  int limit = 0;
  int locked = 0;
};

/// The strip of squad slots that slides in beside the roster and the stage screens. It follows the squad, slides
/// in when the squad changes, and may hide itself a second later.
class SelectedCharacterPanel : public UIPanel {
  REFLECTED(SelectedCharacterPanel, UIPanel)

 public:
  static constexpr float kSlideTime = 0.2f;
  static constexpr float kAutoHideDelay = 1;

  /// The new auto-hide setting.
  Event<bool> OnToggleAutoHidePanel;

  Handle<SelectedCharacterCellContainer> characterCellContainer;
  Handle<Image> showToggleImage;
  Handle<Button> showToggleButton;
  Handle<SceneObject> toggleGroup;
  bool autoHide = true;
  bool shown = false;
  bool animating = false;
  Tween autoCloseTween;

  /// The stage's slots, with its preset characters in the locked ones.
  void SetSlotLimit(const StageConfig& stageConfig);
  /// Four free slots with the saved squad.
  void RemoveSlotLimit();
  void ForceShow();
  void ForceHide();
  void ShowToggle();
  void HideToggle();

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void OnSelectedCharactersChanging(Object& sender, const PropertyChangingExtendedEventArgs<List<std::string>>& e);
  void ApplySquad(List<std::string> ids);
  void AutoHide();
  void PlayShowAnimation(Action<> callback);
  void PlayHideAnimation(Action<> callback);
  void OnToggleClicked();
  void OnCharacterCellSelected(const std::string& id, int index);
};

}  // namespace tide
