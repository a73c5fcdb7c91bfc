/*
 * Sizes a cell container, reloads it and caches the handles of its cells, through which later
 * calls by index reach them. Filling a cell can also leave the data for the information panel on
 * the cell's own object.
 */
#include "game/ui/framework/attributes/ui_attribute.h"

#include "game/ui/framework/attributes/game_element_info.h"

namespace tide {

REFLECT(UIAttribute) {
  FIELD(attributeCellContainer);
  FIELD(numOfAttribute);
  FIELD(showInfo);
  FIELD(showInfoIcon);
  FIELD(showInfoDesc);
}

void UIAttribute::Init(int numAtt) {
  numOfAttribute = numAtt;
  Init();
}

void UIAttribute::Init() {
  Reset();
  attributeCellContainer->numberOfCell = numOfAttribute;
  attributeCellContainer->ReloadCell();
  // The handles are collected afresh after each reload, so that the list matches the current cells
  // and count.
  cells_.clear();
  for (int i = 0; i < numOfAttribute; ++i) cells_.Add(attributeCellContainer->GetCell<IconCell>(i));
}

void UIAttribute::Set(int idx, const std::string& attName, const Ref<Sprite>& iconValue, const std::string& textValue,
                      const std::string& descKey) {
  const Handle<IconCell> cell = GetAttCell(idx);
  cell->Set(iconValue, textValue);
  cell->object()->SetName(attName);
  if (!showInfo) return;
  // Reuses the component on a repeated `Set`. A field whose flag is off is left as it was.
  const Handle<GameElementInfo> info = cell->AddOrGetComponent<GameElementInfo>();
  info->titleKey = attName;
  if (showInfoIcon) info->iconSprite = iconValue;
  if (showInfoDesc) info->descKey = descKey;
}

void UIAttribute::SetValue(int idx, const std::string& value, std::optional<Color> color) {
  cells_[idx]->Set(value);
  // Without a colour the text goes back to white, so the colour of an earlier value does not
  // linger.
  cells_[idx]->SetTextColor(color.value_or(Color::white));
}

}  // namespace tide
