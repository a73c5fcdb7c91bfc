/*
 * Drives the roster grid: it holds the sort key and direction, passes them to the cell container
 * and reports taps as events. A change of key or direction ends in Reload, which sorts and
 * redraws. Stepping to a neighbour uses the container's id list, so it follows the order on
 * screen.
 */
#include "game/ui/menus/characters/character_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text/text.h"
#include "game/ui/menus/characters/character_cell_container.h"
#include "game/ui/menus/characters/character_ui_event_args.h"

namespace tide {

REFLECT(CharacterPanel) {
  FIELD(sortLable);
  FIELD(sortBtn);
  FIELD(ascendingToggle);
  FIELD(characterCellContainer);
  FIELD(sortingEnum);
  FIELD(ascending);
}

// Each subscription made here has its counterpart in OnTeardown, which first checks that the
// control still exists.
void CharacterPanel::OnWake() {
  Super::OnWake();
  characterCellContainer->CharacterCellSelected.Add(this, &CharacterPanel::OnCharacterCellSelected);
  sortBtn->onClick.Add(this, &CharacterPanel::OnSortClicked);
  ascendingToggle->onValueChanged.Add(this, &CharacterPanel::OnAscendingChanged);
}

void CharacterPanel::OnTeardown() {
  if (characterCellContainer) {
    characterCellContainer->CharacterCellSelected.Remove(this, &CharacterPanel::OnCharacterCellSelected);
  }
  if (sortBtn) sortBtn->onClick.Remove(this, &CharacterPanel::OnSortClicked);
  if (ascendingToggle) ascendingToggle->onValueChanged.Remove(this, &CharacterPanel::OnAscendingChanged);
  Super::OnTeardown();
}

void CharacterPanel::Reload() {
  // The sorting has to be set before the cells reload, or they would be drawn in the previous
  // order.
  characterCellContainer->SetSorting(sortingEnum, ascending);
  characterCellContainer->ReloadCell();
}

// The text key is built from the enum name: `rarity` gives "charactersorting_rarity". Renaming a
// sort key therefore changes the text key too.
void CharacterPanel::ShowSortLabel() { sortLable->SetText("charactersorting_" + ToLower(GetName(sortingEnum))); }

void CharacterPanel::ShowContent() {
  ShowSortLabel();
  // Without the silent setter, a differing toggle would call OnAscendingChanged and reload the
  // cells an extra time.
  ascendingToggle->SetIsOnWithoutNotify(ascending);
  if (closeButton) closeButton->object()->SetActive(true);
  characterCellContainer->ContainerTransform()->SetActive(true);
  Reload();
  Super::ShowContent();
}

void CharacterPanel::HideItems() {
  if (closeButton) closeButton->object()->SetActive(false);
  characterCellContainer->ContainerTransform()->SetActive(false);
}

void CharacterPanel::ShowNextChar(const std::string& characterId) { StepChar(characterId, 1); }

void CharacterPanel::ShowPreviousChar(const std::string& characterId) { StepChar(characterId, -1); }

void CharacterPanel::StepChar(const std::string& characterId, int step) {
  const List<std::string>& ids = characterCellContainer->characterKeyList;
  const int place = ids.IndexOf(characterId);
  // An id that is not in the current list has no neighbours, so nothing is reported.
  if (place < 0) return;
  const int n = ids.count();
  // Adding n keeps the left side of % from going negative. With 5 ids, a step back from place 0
  // gives (0 - 1 + 5) % 5 = 4, and a step on from place 4 gives 10 % 5 = 0.
  SendRespond(CharacterUIEventArgs(CharacterUIEventArgs::ButtonIdx::LevelUp, ids[(place + step + n) % n]));
}

void CharacterPanel::OnCharacterCellSelected(const std::string& id, int index, bool info) {
  using enum CharacterUIEventArgs::ButtonIdx;
  const bool owned = characterCellContainer->PlayerOwned(index);
  // A plain tap on an owned character asks for the team; an info tap, or any tap on one not owned,
  // reports LevelUp, as StepChar does.
  SendRespond(CharacterUIEventArgs(owned && !info ? AddToTeam : LevelUp, id));
}

void CharacterPanel::OnSortClicked() {
  const int count = EnumValues<Sorting>().count();
  // Wraps from the last key to the first: `speed` is 8 of 9, and (8 + 1) % 9 = 0 is `name`. This
  // relies on values that run from 0 without gaps.
  sortingEnum = static_cast<Sorting>((static_cast<int>(sortingEnum) + 1) % count);
  ShowSortLabel();
  Reload();
}

void CharacterPanel::OnAscendingChanged(bool value) {
  ascending = value;
  Reload();
}

}  // namespace tide
