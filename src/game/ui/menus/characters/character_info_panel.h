#pragma once

#include "game/ui/framework/panels/ui_panel.h"
#include "game/ui/menus/characters/character_ui_event_args.h"

namespace tide {

class CharUpgradeView;
class CharacterConfig;
class CharacterSaveData;
class PlaySFX;

/// One character in detail, with its upgrade buttons when it is owned. It only reports presses; the controller
/// upgrades and then asks for the upgrade or the cancel animation.
class CharacterInfoPanel : public UIPanel {
  REFLECTED(CharacterInfoPanel, UIPanel)

 public:
  using ButtonIdx = CharacterUIEventArgs::ButtonIdx;

  Handle<CharUpgradeView> charUpgradeView;
  Handle<PlaySFX> sfx;
  Handle<Button> levelupButton;
  Handle<Button> limitbreakButton;
  Handle<Button> awakenButton;
  Handle<Button> nextBtn;
  Handle<Button> previousBtn;
  Ref<CharacterSaveData> characterSaveData;
  bool isOwned = false;

  void SetupCharacterInfo(Ref<CharacterSaveData> saveData, bool owned);
  /// For a character that the player does not own: a record at level 1.
  void SetupCharacterConfig(const CharacterConfig& config);
  void UpdateButtons();
  static void SetButtonActive(bool active, std::initializer_list<Handle<Button>> buttons);
  /// `callback` runs at the end, also when the panel has been hidden meanwhile.
  void PlayUpgradeAnimation(ButtonIdx idx, Action<> callback);
  void PlayCancelAnimation();
  void HideContent() override;

 protected:
  void AddListener() override;
  void RemoveListener() override;

 private:
  void Respond(ButtonIdx idx);
};

}  // namespace tide
