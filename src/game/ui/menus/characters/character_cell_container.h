/*
 * Declares the roster grid and its cell. The container keeps the sorted key list, the cell with
 * open buttons and the click routing; a cell draws one index of that list, asking the container
 * passed to Initialize() about its character.
 */
#pragma once

#include "engine/tween/tween.h"
#include "game/ui/framework/cells/button_ui_cell_container.h"
#include "game/ui/menus/characters/character_compare_utils.h"

namespace tide {

class CharacterCell;
class CharacterConfig;
class CharacterSaveData;
class Image;
class SpriteSwitch;
class Sprite;
class Text;
class UIEffect;
template <class T>
struct PropertyChangingExtendedEventArgs;

/// The roster's grid: every playable character, owned ones first, in the chosen order.
class CharacterCellContainer : public ButtonUICellContainer {
  REFLECTED(CharacterCellContainer, ButtonUICellContainer)

 public:
  using Sorting = CharacterCompareUtils::CharacterSortingEnum;

  /// The character, its cell, and whether the info was asked for rather than the squad.
  Event<const std::string&, int, bool> CharacterCellSelected;

  // Sorted ids of the characters that are not hidden; its length is the number of cells.
  List<std::string> characterKeyList;
  // Holds the same ids as characterKeyList once SetupCells() has run.
  Map<std::string, Ref<CharacterConfig>> characterConfigDict;
  // Cell whose buttons were opened last, or null; SetupCells() clears it because the cells may
  // then stand for other characters.
  Handle<CharacterCell> lastSelectCell;
  Sorting sortingEnum = Sorting::rarity;
  bool ascending = true;

  void SetSorting(Sorting sorting, bool isAscending);
  int GetNumberOfCell() override { return characterKeyList.count(); }
  int GetIndex(const std::string& characterId) const { return characterKeyList.IndexOf(characterId); }
  bool IsEmpty(int i) const { return i < 0 || i >= characterKeyList.count(); }
  Ref<CharacterConfig> GetCharacterConfig(int i) const;
  bool PlayerOwned(int i) const;
  Ref<CharacterSaveData> GetCharacterSaveData(int i) const;
  bool IsSelected(int i) const;
  bool IsNewCharacter(int i) const;
  // The ids are ignored: each reloaded cell asks through IsSelected() about its own character.
  void UpdateSelectedCharacters(const List<std::string>& /*ids*/) { ReloadCell(); }
  void HideSelectedCellButtons();
  void OnCellButtonClicked(int cellIndex, int buttonIndex) override;

 protected:
  void OnWake() override;
  void OnTeardown() override;
  // Empty, so the base class's first-frame work does not run for this grid.
  void OnFirstFrame() override {}
  void SetupCells() override;

 private:
  int CompareKeys(const std::string& x, const std::string& y) const;
  void OnSelectedCharactersChanging(Object& sender, const PropertyChangingExtendedEventArgs<List<std::string>>& e);
};

/// One character of the roster. Button 0 is its face, 1 its info button, any other its squad button.
class CharacterCell : public ButtonUICell {
  REFLECTED(CharacterCell, ButtonUICell)

 public:
  // Local position that SetEmptyCell() gives back to fullExpGO.
  static constexpr Vec3 kFullExpPosition{-124, 26, 0};

  // Shown for an empty cell and for a character whose own icon comes back null.
  Ref<Sprite> defIconSprite;
  Handle<Image> iconImage;
  Handle<UIEffect> iconGrayscaleEffect;
  Handle<Image> rarityIconImage;
  Handle<SceneObject> nameBar;
  Handle<Text> nameText;
  Handle<Text> levelText;
  Handle<SpriteSwitch> rarityBarSwitch;
  Handle<Image> selectImage;
  Handle<SceneObject> infoGroup;
  Handle<SceneObject> buttonGroup;
  Handle<Text> teamButtonText;
  Handle<SceneObject> fullExpGO;
  Handle<Image> newFlagImage;
  // Killed and cleared by SetEmptyCell() before fullExpGO is put back in place.
  Tween fullexpTween;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override { SetEmptyCell(); }
  void SetEmptyCell();
  void ShowButtons();
  void HideButtons();
  void SetNew(bool isNew);
};

}  // namespace tide
