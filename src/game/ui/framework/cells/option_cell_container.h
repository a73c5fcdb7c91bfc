#pragma once

#include "engine/render/sprite.h"
#include "game/ui/framework/cells/row_field.h"
#include "game/ui/framework/cells/selectable_cell_container.h"

namespace tide {

class GraphicSwitch;
class Image;
class Text;

/// One option of a row. Made with `MakeRef`.
struct OptionCellInfo {
  REFLECTED_STRUCT(OptionCellInfo)

  /// Without an icon or a text, the cell keeps what it has.
  Ref<Sprite> icon;
  std::string text;
  bool selected = false;
  /// False gives it the disabled look.
  bool isActive = false;
  /// These three are the screen's to use.
  int priority = 0;
  int intValue = -1;
  Ref<Object> objValue;
};

/// A row of options, of which one is selected.
class OptionCellContainer : public SelectableCellContainer {
  REFLECTED(OptionCellContainer, SelectableCellContainer)

 public:
  using OptionCellSelectedCallback = Event<OptionCellContainer&, Ref<OptionCellInfo>>;

  OptionCellSelectedCallback OptionCellSelected;
  int numberOfCell = 0;
  RowGetter<Ref<OptionCellInfo>> optionCellInfoGetter;
  List<Ref<OptionCellInfo>> optionInfos;
  Ref<OptionCellInfo> defaultCellInfo = MakeRef<OptionCellInfo>();

  Ref<OptionCellInfo> GetOptionCellInfo(int index) const {
    return RowField(optionInfos, optionCellInfoGetter, index, defaultCellInfo);
  }
  int GetNumberOfCell() override { return numberOfCell; }
  void OnCellSelected(int cellIndex) override;
};

/// Shows one option.
class OptionCell : public SelectableCell {
  REFLECTED(OptionCell, SelectableCell)

 public:
  Handle<Image> iconImage;
  Handle<Text> valueText;
  List<Handle<GraphicSwitch>> selectSwitches;
  /// On while the option is available.
  List<Handle<GraphicSwitch>> disableSwitches;
  bool isActive = false;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void OnCellSelected() override;
  void OnCellDeselected() override;
  virtual void DisableCell(bool disable);
};

}  // namespace tide
