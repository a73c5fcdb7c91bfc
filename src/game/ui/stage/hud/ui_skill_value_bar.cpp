/*
 * Keeps a row of cloned cells in step with a value: Setup stores the three numbers, then
 * SetupCells adds, removes and recolours cells to match.
 */
#include "game/ui/stage/hud/ui_skill_value_bar.h"

#include "engine/ui/graphics/image.h"

namespace tide {

REFLECT(UISkillValueBar) {
  FIELD(containerTransform);
  FIELD(cellImageTemplate);
  FIELD(onColor);
  FIELD(offColor);
  FIELD_AS("currentValue", currentValue_);
  FIELD_AS("maxValue", maxValue_);
  FIELD_AS("valuePreCell", valuePreCell_);
  FIELD(cells);
}

void UISkillValueBar::Setup(float val, float max, float unitVal) {
  currentValue_ = val;
  maxValue_ = max;
  valuePreCell_ = unitVal;
  SetupCells();
}

void UISkillValueBar::SetupCells() {
  // A value of 6 at 2 per cell lights three cells; a zero unit lights none, which avoids the
  // division.
  const int lit = valuePreCell_ == 0 ? 0 : ToInt(currentValue_ / valuePreCell_);
  const int count = std::max(ToInt(maxValue_), 0);
  while (cells.count() < count) {
    const Handle<Image> cell = Instantiate(cellImageTemplate, containerTransform);
    cell->object()->SetActive(true);
    cells.Add(cell);
  }
  // Surplus cells go from the end, so the earlier ones keep their places.
  while (cells.count() > count) {
    Destroy(cells[cells.count() - 1]->object());
    cells.RemoveAt(cells.count() - 1);
  }
  for (int i = 0; i < count; ++i) cells[i]->SetColor(i < lit ? onColor : offColor);
}

}  // namespace tide
