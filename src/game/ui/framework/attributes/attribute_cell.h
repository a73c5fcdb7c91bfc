#pragma once

#include "game/ui/framework/cells/enhance_button_ui_cell_container.h"
#include "game/ui/framework/cells/icon_array_cell.h"

namespace tide {

class IconCell;

/// A row of a list of stats, which explains itself when it is held.
class AttributeCell : public EnhanceButtonUICell, public IIconArrayCell {
  REFLECTED(AttributeCell, EnhanceButtonUICell)

 public:
  std::string attributePrefix = "Attribute_";
  /// The key of the explanation.
  std::string InfoKey;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override;
  void Hide() { object()->SetActive(false); }

  using IIconArrayCell::Set;
  /// Only this form puts `attributePrefix` before the key.
  void Set(const std::string& key, const Ref<Sprite>& icon, const std::string& text, int switchValue);
  void Set(const std::string& key, const List<Ref<Sprite>>& icons, const List<std::string>& texts,
           const List<int>& switchs);

 protected:
  void OnWake() override { MakeSetters(); }
};

/// A list of those, with the bubble that they explain themselves in. It is only built by `ReloadCell`.
class AttributeCellContainer : public EnhanceButtonUICellContainer {
  REFLECTED(AttributeCellContainer, EnhanceButtonUICellContainer)

 public:
  int numberOfCell = 0;
  Handle<IconCell> infoCell;
  Vec3 infoOffset;

  int GetNumberOfCell() override { return numberOfCell; }
  void OnCellButtonHeld(int cellIndex, int buttonIndex) override;
  void HideInfo();

 protected:
  void OnWake() override;
  void OnFirstFrame() override {}
};

}  // namespace tide
