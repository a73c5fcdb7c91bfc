/*
 * Builds the character grid and the look of its cells. SetupCells() filters and sorts the config
 * keys, and from then on a cell index is a position in that sorted list; each cell asks the
 * container for its config, ownership and save record by that index. Clicks come back to the
 * container, which either opens the buttons on an owned character's cell or raises
 * CharacterCellSelected. A change of the squad in the save manager reloads the cells.
 */
#include "game/ui/menus/characters/character_cell_container.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/effects.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/core/property_changing_notifier.h"
#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/ui_resource_manager.h"

namespace tide {

REFLECT(CharacterCellContainer) {
  FIELD(sortingEnum);
  FIELD(ascending);
}

REFLECT(CharacterCell) {
  FIELD(defIconSprite);
  FIELD(iconImage);
  FIELD(iconGrayscaleEffect);
  FIELD(rarityIconImage);
  FIELD(nameBar);
  FIELD(nameText);
  FIELD(levelText);
  FIELD(rarityBarSwitch);
  FIELD(selectImage);
  FIELD(infoGroup);
  FIELD(buttonGroup);
  FIELD(teamButtonText);
  FIELD(fullExpGO);
  FIELD(newFlagImage);
}

void CharacterCellContainer::OnWake() {
  Super::OnWake();
  // Squad changes made elsewhere reach the grid through this; the same property name and handler
  // are given again in OnTeardown() to remove it.
  PropertyChangingNotifier::Instance()->ListenToProperty<List<std::string>>(
      PlayerSaveManager::Instance(), "SelectedCharacters",
      {this, &CharacterCellContainer::OnSelectedCharactersChanging});
}

void CharacterCellContainer::OnTeardown() {
  // Instance() is used only if both managers still exist, as either may be gone first at shutdown.
  if (PropertyChangingNotifier::Exists() && PlayerSaveManager::Exists()) {
    PropertyChangingNotifier::Instance()->UnlistenToProperty<List<std::string>>(
        PlayerSaveManager::Instance(), "SelectedCharacters",
        {this, &CharacterCellContainer::OnSelectedCharactersChanging});
  }
  Super::OnTeardown();
}

void CharacterCellContainer::OnSelectedCharactersChanging(
    Object&, const PropertyChangingExtendedEventArgs<List<std::string>>& e) {
  UpdateSelectedCharacters(e.newValue);
}

// Only stores the order; the list is sorted by it the next time SetupCells() runs.
void CharacterCellContainer::SetSorting(Sorting sorting, bool isAscending) {
  sortingEnum = sorting;
  ascending = isAscending;
}

Ref<CharacterConfig> CharacterCellContainer::GetCharacterConfig(int i) const {
  // An index outside the list gives null, and the yes-or-no lookups below give false, so the key
  // list is not read out of range.
  return IsEmpty(i) ? nullptr : characterConfigDict.Get(characterKeyList[i]);
}

bool CharacterCellContainer::PlayerOwned(int i) const {
  return !IsEmpty(i) && PlayerSaveManager::Instance()->characterData().Contains(characterKeyList[i]);
}

Ref<CharacterSaveData> CharacterCellContainer::GetCharacterSaveData(int i) const {
  return IsEmpty(i) ? nullptr : PlayerSaveManager::Instance()->characterData().Get(characterKeyList[i]);
}

bool CharacterCellContainer::IsSelected(int i) const {
  return !IsEmpty(i) && PlayerSaveManager::Instance()->SelectedCharacters().Contains(characterKeyList[i]);
}

bool CharacterCellContainer::IsNewCharacter(int i) const {
  return !IsEmpty(i) && PlayerSaveManager::Instance()->IsNewCharacter(characterKeyList[i]);
}

void CharacterCellContainer::SetupCells() {
  characterConfigDict = GameConfigManager::Instance()->characterConfig.GetDict();
  characterKeyList = characterConfigDict.Keys();
  // The index moves on only past a kept key, since RemoveAt() shifts the next one into place: with
  // a, b, c and b hidden, i stays 1 and c is tested there.
  for (int i = 0; i < characterKeyList.count();) {
    if (characterConfigDict.Get(characterKeyList[i])->hidden) {
      // Must precede RemoveAt(), after which position i no longer holds this key.
      characterConfigDict.Remove(characterKeyList[i]);
      characterKeyList.RemoveAt(i);
    } else {
      ++i;
    }
  }
  lastSelectCell = nullptr;
  // Sorted before the base class sets up the cells, because they look up their character by
  // position.
  characterKeyList.Sort([this](const std::string& x, const std::string& y) { return CompareKeys(x, y) < 0; });
  Super::SetupCells();
}

// Negative puts x first, positive puts y first. Keys without a config go last, whatever the
// direction, and two of them tie.
int CharacterCellContainer::CompareKeys(const std::string& x, const std::string& y) const {
  const Ref<CharacterConfig> xRow = characterConfigDict.Get(x);
  const Ref<CharacterConfig> yRow = characterConfigDict.Get(y);
  if (!xRow) return yRow ? 1 : 0;
  if (!yRow) return -1;
  const auto& owned = PlayerSaveManager::Instance()->characterData();
  const Ref<CharacterSaveData> xSave = owned.Get(x);
  const Ref<CharacterSaveData> ySave = owned.Get(y);
  // Owned characters come first whatever the direction.
  if (static_cast<bool>(xSave) != static_cast<bool>(ySave)) return xSave ? -1 : 1;
  // With equal ownership, one missing save means both are missing, so only the configs can be
  // compared.
  if (!xSave) return CharacterCompareUtils::CompareCharacterConfig(xRow.get(), yRow.get(), sortingEnum, ascending);
  return CharacterCompareUtils::CompareCharacterSaveData(xSave.get(), ySave.get(), sortingEnum, ascending);
}

void CharacterCellContainer::HideSelectedCellButtons() {
  if (lastSelectCell) lastSelectCell->HideButtons();
}

void CharacterCellContainer::OnCellButtonClicked(int cellIndex, int buttonIndex) {
  Super::OnCellButtonClicked(cellIndex, buttonIndex);
  if (IsEmpty(cellIndex)) return;
  // Closes the buttons opened by an earlier face click before this one is handled.
  HideSelectedCellButtons();
  // A copy, so the id outlives a rebuild of characterKeyList by a listener.
  const std::string id = characterKeyList[cellIndex];
  if (!PlayerOwned(cellIndex)) {
    // Every button of a character not owned asks for its info.
    CharacterCellSelected.SafeInvoke(id, cellIndex, true);
  } else if (buttonIndex == 0) {
    lastSelectCell = GetCell<CharacterCell>(cellIndex);
    if (lastSelectCell) lastSelectCell->ShowButtons();
  } else {
    // Button 1 gives true for the info, button 2 gives false for the squad.
    CharacterCellSelected.SafeInvoke(id, cellIndex, buttonIndex == 1);
  }
}

// A cell can be set up again for another character, so what an earlier one or SetEmptyCell()
// switched off is switched on again here.
void CharacterCell::Initialize(Handle<UICellContainer> container, int index) {
  Super::Initialize(container, index);
  const Handle<CharacterCellContainer> roster = container.As<CharacterCellContainer>();
  if (roster->IsEmpty(index)) {
    object()->SetName("EmptyCell");
    SetEmptyCell();
    return;
  }
  const Ref<CharacterConfig> row = roster->GetCharacterConfig(index);
  object()->SetName(row->id);
  const Ref<Sprite> icon = UIResourceManager::Instance()->GetPlayerIcon(row->playerIcon);
  if (iconImage) iconImage->SetSprite(icon ? icon : defIconSprite);
  if (nameBar) nameBar->SetActive(true);
  if (nameText) nameText->SetText(row->displayName());
  if (rarityBarSwitch) {
    rarityBarSwitch->Switch(static_cast<int>(row->rarity));
    rarityBarSwitch->Image()->SetEnabled(true);
  }
  if (rarityIconImage) {
    rarityIconImage->SetSprite(UIResourceManager::Instance()->GetCharacterRarityIcon(row->rarity));
    rarityIconImage->SetEnabled(true);
  }
  HideButtons();

  const bool owned = roster->PlayerOwned(index);
  if (levelText) levelText->object()->SetActive(owned);
  if (iconGrayscaleEffect) iconGrayscaleEffect->SetEnabled(!owned);
  SetButtonsEnable(true);
  // Returns before the save record is read below, which a character not owned does not have.
  if (!owned) {
    if (selectImage) selectImage->SetColor(Color::clear);
    return;
  }
  const bool inSquad = roster->IsSelected(index);
  if (selectImage) selectImage->SetColor(inSquad ? Color::white : Color::clear);
  if (teamButtonText) teamButtonText->SetText(inSquad ? "character_cell_remove" : "character_cell_add");
  SetNew(roster->IsNewCharacter(index));
  if (levelText) levelText->SetText(std::to_string(roster->GetCharacterSaveData(index)->level));
}

void CharacterCell::SetEmptyCell() {
  if (nameBar) nameBar->SetActive(false);
  if (iconImage) iconImage->SetSprite(defIconSprite);
  if (levelText) levelText->object()->SetActive(false);
  if (rarityBarSwitch) rarityBarSwitch->Image()->SetEnabled(false);
  if (rarityIconImage) rarityIconImage->SetEnabled(false);
  SetButtonsEnable(false);
  fullexpTween.Kill();
  fullexpTween = nullptr;
  if (fullExpGO) fullExpGO->SetLocalPosition(kFullExpPosition);
}

// The new flag stays off after HideButtons(); SetNew() from Initialize() decides it again.
void CharacterCell::ShowButtons() {
  if (newFlagImage) newFlagImage->SetEnabled(false);
  if (rarityIconImage) rarityIconImage->SetEnabled(false);
  if (infoGroup) infoGroup->SetActive(false);
  if (buttonGroup) buttonGroup->SetActive(true);
}

void CharacterCell::HideButtons() {
  if (rarityIconImage) rarityIconImage->SetEnabled(true);
  if (infoGroup) infoGroup->SetActive(true);
  if (buttonGroup) buttonGroup->SetActive(false);
}

void CharacterCell::SetNew(bool isNew) {
  if (newFlagImage) newFlagImage->SetEnabled(isNew);
}

}  // namespace tide
