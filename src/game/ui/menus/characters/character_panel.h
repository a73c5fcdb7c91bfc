#pragma once

#include "game/ui/framework/panels/ui_panel.h"
#include "game/ui/menus/characters/character_compare_utils.h"

namespace tide {

class Button;
class CharacterCellContainer;
class Text;
class Toggle;

/// The roster: every playable character in a grid, sorted by a key the player cycles through. It reports taps to
/// the scene's controller, and steps through its order for the info panel.
class CharacterPanel : public UIPanel {
  REFLECTED(CharacterPanel, UIPanel)

 public:
  using Sorting = CharacterCompareUtils::CharacterSortingEnum;

  Handle<Text> sortLable;
  Handle<Button> sortBtn;
  Handle<Toggle> ascendingToggle;
  Handle<CharacterCellContainer> characterCellContainer;
  Sorting sortingEnum = Sorting::rarity;
  bool ascending = true;

  void Reload();
  void ShowContent() override;
  void HideItems();
  void ShowNextChar(const std::string& characterId);
  void ShowPreviousChar(const std::string& characterId);

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void StepChar(const std::string& characterId, int step);
  void OnCharacterCellSelected(const std::string& id, int index, bool info);
  void OnSortClicked();
  void OnAscendingChanged(bool value);
  void ShowSortLabel();
};

}  // namespace tide
