/*
 * Fills cells with icons, texts and switches, and shows an info bubble while a cell's button is
 * held. Each cell keeps the key of its explanation, and the container passes that key to one
 * shared info cell, which it moves to the held cell.
 */
#include "game/ui/framework/attributes/attribute_cell.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/switches/graphic_switch.h"

namespace tide {

REFLECT(AttributeCell) {
  FIELD(attributePrefix);
  FIELD(iconImages);
  FIELD(valueTexts);
  FIELD(graphicSwitchs);
  FIELD(InfoKey);
}

void AttributeCell::Initialize(Handle<UICellContainer> container, int index) {
  object()->SetActive(true);
  Super::Initialize(container, index);
}

void AttributeCell::Reset() {
  object()->SetActive(true);
  // In a list that is still inactive it has not woken yet.
  if (!hasWoken()) MakeSetters();
  ResetSetters();
}

void AttributeCell::Set(const std::string& key, const Ref<Sprite>& icon, const std::string& text, int switchValue) {
  // The prefix is added in this overload only; the one taking lists stores its key as given. A
  // prefix of "attr_" and a key of "hp" give "attr_hp".
  InfoKey = attributePrefix + key;
  SetIcon(icon, 0);
  SetText(text, 0);
  SetSwitch(switchValue, 0);
}

void AttributeCell::Set(const std::string& key, const List<Ref<Sprite>>& icons, const List<std::string>& texts,
                        const List<int>& switchs) {
  InfoKey = key;
  Set(icons, texts, switchs);
}

REFLECT(AttributeCellContainer) {
  FIELD(numberOfCell);
  FIELD(infoCell);
  FIELD(infoOffset);
}

void AttributeCellContainer::OnWake() {
  Super::OnWake();
  // A touch reported by the panel manager closes the bubble.
  UIPanelManager::Instance()->OnUIPanelTouch.Add(this, &AttributeCellContainer::HideInfo);
  // Initialised by hand with no container, as the bubble is not one of the listed cells.
  infoCell->Initialize(nullptr, 0);
  HideInfo();
}

void AttributeCellContainer::HideInfo() { infoCell->Hide(); }

void AttributeCellContainer::OnCellButtonHeld(int cellIndex, int buttonIndex) {
  const Handle<AttributeCell> cell = GetCell<AttributeCell>(cellIndex);
  SceneObject& bubble = *infoCell->object();
  infoCell->Set(cell->InfoKey);
  bubble.SetPosition(cell->position());
  // The bubble is first placed on the cell in world space, then shifted in its parent's local
  // units.
  bubble.SetLocalPosition(bubble.localPosition() + infoOffset);
  // As the last sibling it is drawn over the others under the same parent.
  bubble.SetAsLastSibling();
  bubble.SetActive(true);
  Super::OnCellButtonHeld(cellIndex, buttonIndex);
}

}  // namespace tide
