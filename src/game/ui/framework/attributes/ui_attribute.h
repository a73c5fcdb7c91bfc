#pragma once

#include "game/ui/framework/cells/icon_cell.h"

namespace tide {

/// A list of stats over an `IconCellContainer`. `Init` comes before whatever takes an index.
class UIAttribute : public Component {
  REFLECTED(UIAttribute, Component)

 public:
  Handle<IconCellContainer> attributeCellContainer;
  int numOfAttribute = 0;
  /// Whether `Set` gives the cell a `GameElementInfo`, and what that holds besides the name.
  bool showInfo = true;
  bool showInfoIcon = false;
  bool showInfoDesc = false;

  virtual int GetNumOfAttribute() const { return numOfAttribute; }
  virtual void Reset() { attributeCellContainer->ResetCell(); }
  virtual void Init(int numAtt);
  virtual void Init();
  virtual void Set(int idx, const std::string& attName, const Ref<Sprite>& iconValue, const std::string& textValue,
                   const std::string& descKey = {});
  virtual Handle<IconCell> GetAttCell(int idx) const { return cells_[idx]; }
  virtual void SetIcon(int idx, const Ref<Sprite>& value) { cells_[idx]->Set(value); }
  virtual void SetValue(int idx, const std::string& value, std::optional<Color> color = std::nullopt);
  virtual void SetTextColor(int idx, Color color) { cells_[idx]->SetTextColor(color); }
  virtual void HideValue(int idx) { cells_[idx]->object()->SetActive(false); }
  virtual void ShowValue(int idx) { cells_[idx]->object()->SetActive(true); }

 protected:
  List<Handle<IconCell>> cells_;
};

}  // namespace tide
