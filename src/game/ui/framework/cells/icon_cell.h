#pragma once

#include "game/ui/framework/cells/row_field.h"
#include "game/ui/framework/cells/ui_cell_container.h"

namespace tide {

class GraphicSwitch;
class Image;
class Sprite;
class Text;

/// An icon with a value and a mark. Each of the three is optional, and is hidden while it has nothing to show.
class IconCell : public UICell {
  REFLECTED(IconCell, UICell)

 public:
  Handle<Image> iconImage;
  Handle<Text> valueText;
  Handle<GraphicSwitch> graphicSwitch;

  /// Without a container it is only activated.
  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override;
  void Hide() { object()->SetActive(false); }

  void Set(const Ref<Sprite>& icon, const std::string& text);
  void Set(const Ref<Sprite>& icon);
  void Set(std::nullptr_t) { Set(Ref<Sprite>()); }
  void Set(const std::string& text);
  void Set(const char* text) { Set(std::string(text)); }
  void Set(int switchIdx);
  void Set(bool value);
  void SetTextColor(Color color);
};

/// A list of icon cells, filled from lists or getters. It is only built by `ReloadCell`.
class IconCellContainer : public UICellContainer {
  REFLECTED(IconCellContainer, UICellContainer)

 public:
  int numberOfCell = 0;
  RowGetter<Ref<Sprite>> iconSpriteGetter;
  List<Ref<Sprite>> iconSprites;
  RowGetter<std::string> valueTextGetter;
  List<std::string> valueTexts;
  List<Handle<SceneObject>> groupTransforms;
  List<int> groupSizes;

  int GetNumberOfCell() override { return numberOfCell; }
  Ref<Sprite> GetIcon(int idx) const { return RowField(iconSprites, iconSpriteGetter, idx); }
  std::string GetValueText(int idx) const { return RowField(valueTexts, valueTextGetter, idx); }
  /// Deals the cells out, in order, to the `groupTransforms`.
  void SetGroups(const List<int>& sizes);

 protected:
  void OnFirstFrame() override {}
};

}  // namespace tide
