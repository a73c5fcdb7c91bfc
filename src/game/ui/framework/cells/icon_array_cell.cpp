/*
 * Gives cells numbered icons, texts and switches through three setters, one for each kind of
 * graphic. A cell makes the setters when it is initialised, its owner then fills it, and a reset
 * goes back through the same setters.
 */
#include "game/ui/framework/cells/icon_array_cell.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/ui/framework/switches/graphic_switch.h"

namespace tide {

// The lists may differ in length: two texts for three labels hide the third label and leave the
// icons alone.
void IIconArrayCell::Set(const List<Ref<Sprite>>& icons, const List<std::string>& texts, const List<int>& switchs) {
  SetIcons(icons);
  SetTexts(texts);
  SetSwitchs(switchs);
}

void IIconArrayCell::MakeSetters() {
  iconSetter_ = IconSetter(iconImages);
  textSetter_ = TextSetter(valueTexts);
  graphicSwitchSetter_ = GraphicSwitchSetter(graphicSwitchs);
}

void IIconArrayCell::ResetSetters() {
  iconSetter_.Reset();
  textSetter_.Reset();
  graphicSwitchSetter_.Reset();
}

// `IIconArrayCell` is not a reflected type, so each cell class registers the inherited lists
// itself.
REFLECT(IconArrayCell) {
  FIELD(iconImages);
  FIELD(valueTexts);
  FIELD(graphicSwitchs);
}

void IconArrayCell::Initialize(Handle<UICellContainer>, int) {
  MakeSetters();
  object()->SetActive(true);
}

REFLECT(IconArrayCellContainer) { FIELD(numberOfCell); }

REFLECT(UIElementCell) {
  FIELD(iconImages);
  FIELD(valueTexts);
  FIELD(graphicSwitchs);
}

void UIElementCell::Initialize(Handle<UICellContainer> container, int index) {
  Super::Initialize(container, index);
  // Comes before the owner's first `Set`, which would have no effect without the setters.
  MakeSetters();
  object()->SetActive(true);
}

// Writes the first icon and the first text only; any others keep what they show.
void UIElementCell::Set(const Ref<Sprite>& icon, const std::string& text) {
  SetIcon(icon, 0);
  SetText(text, 0);
}

REFLECT(UIElementCellContainer) {
  FIELD(numberOfCell);
  FIELD(iconSprites);
  FIELD(valueTexts);
}

}  // namespace tide
