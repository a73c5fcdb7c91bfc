/*
 * Declares a dialog's button cell and the row that feeds it. For each index the row answers an
 * icon, a text and a colour type, and the cell reads these when it is initialized.
 */
#pragma once

#include "game/ui/framework/cells/button_ui_cell_container.h"
#include "game/ui/framework/cells/row_field.h"

namespace tide {

class GraphicSwitch;
class Image;
class Sprite;
class Text;
class UIButtonTweener;

/// One button of a dialog.
class PopupButtonCell : public ButtonUICell {
  REFLECTED(PopupButtonCell, ButtonUICell)

 public:
  Handle<Image> iconImage;
  Handle<Text> priceText;
  Handle<Text> buttonText;
  List<Handle<GraphicSwitch>> colorTypeSwitches;
  List<Handle<GraphicSwitch>> interactableSwitches;
  Handle<UIButtonTweener> uIButtonTweener;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override;
  void Set(const Ref<Sprite>& icon, const std::string& text);
  void SetColorTypeSwitches(int colorType);
  bool Interactable() const;
  void SetInteractable(bool interactable);
};

/// The row of a dialog's buttons. It is only built by `ReloadCell`.
class PopupButtonCellContainer : public ButtonUICellContainer {
  REFLECTED(PopupButtonCellContainer, ButtonUICellContainer)

 public:
  // Set this together with the row's data before the cells are built. It also bounds the loops
  // over the cells in CellInteractable and SetCellInteractable.
  int numberOfCell = 0;
  RowGetter<Ref<Sprite>> iconSpriteGetter;
  List<Ref<Sprite>> iconSprites;
  RowGetter<std::string> buttonTextGetter;
  List<std::string> buttonTexts;
  RowGetter<int> buttonColorTypeGetter;
  List<int> buttonColorTypes;

  int GetNumberOfCell() override { return numberOfCell; }
  // This and the two methods below hand RowField both the list and the getter of their field, so a
  // row can be described in either form.
  Ref<Sprite> GetIcon(int idx) const { return RowField(iconSprites, iconSpriteGetter, idx); }
  std::string GetButtonText(int idx) const { return RowField(buttonTexts, buttonTextGetter, idx); }
  int GetButtonColorType(int idx) const { return RowField(buttonColorTypes, buttonColorTypeGetter, idx); }
  /// Whether any button is.
  bool CellInteractable() const;
  void SetCellInteractable(bool interactable);

 protected:
  // Left empty so that the base class does nothing of its own on the first frame, when the row's
  // data may not be set yet.
  void OnFirstFrame() override {}
};

}  // namespace tide
