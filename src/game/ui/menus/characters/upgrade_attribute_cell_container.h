#pragma once

#include "engine/tween/tween.h"
#include "game/ui/framework/cells/ui_cell_container.h"
#include "game/ui/framework/upgrade_attribute_index.h"

namespace tide {

class Image;
class Sprite;
class Text;
class UpgradeAttributeCell;

/// The six upgrade attributes of a character, each with what the next step would add.
class UpgradeAttributeCellContainer : public UICellContainer {
  REFLECTED(UpgradeAttributeCellContainer, UICellContainer)

 public:
  std::optional<List<int>> currentValues;
  std::optional<List<int>> nextLevelChangedValues;
  List<Handle<UpgradeAttributeCell>> upgradeAttributeCells;

  void SetupAttributeValues(List<int> values);
  /// Stores the differences to these values; nothing without current values of the same length.
  void ShowUpgrade(const List<int>& upgradeValues);
  void HideUpgrade();
  bool UpgradeValueShown() const { return nextLevelChangedValues.has_value(); }
  int GetNumberOfCell() override { return EnumValues<UpgradeAttributeIndex>().count(); }
  Ref<Sprite> GetAttributeIcon(int i) const;
  int GetAttributeValue(int i) const { return currentValues ? currentValues->ElementAtSafe(i) : 0; }
  int GetUpgradeValue(int i) const { return nextLevelChangedValues ? nextLevelChangedValues->ElementAtSafe(i) : 0; }
  std::string GetAttributeName(int i) const;
  void PlayUpgradeAnimation(Action<> callback = nullptr);

 protected:
  void SetupCells() override;
};

/// One attribute: its value, and in a second label what the next step adds.
class UpgradeAttributeCell : public UICell {
  REFLECTED(UpgradeAttributeCell, UICell)

 public:
  Handle<Image> iconImage;
  Handle<Text> valueText;
  Handle<Text> valueChangedText;
  int value = 0;
  int changeValue = 0;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override;
  /// Counts the value up to its new one in 0.2 s.
  Tween PlayTween();
};

}  // namespace tide
