/*
 * Shows a character's attribute values in cells and, on request, what an upgrade would add to
 * each. The container keeps the current values and, while an upgrade is shown, the differences to
 * them; its setters end in ReloadCell, and the cells read both lists back by index when
 * initialized. The current values have to be set first, since the differences are taken against
 * them. The animation runs on the numbers each cell copied at its last initialization.
 */
#include "game/ui/menus/characters/upgrade_attribute_cell_container.h"

#include "engine/tween/tweens.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/ui/framework/attributes/game_element_info.h"
#include "game/ui/framework/tweens/ui_tween_utils.h"
#include "game/ui/framework/ui_resource_manager.h"

namespace tide {
namespace {

constexpr float kCountTime = 0.2f;

}  // namespace

REFLECT(UpgradeAttributeCellContainer) {}

REFLECT(UpgradeAttributeCell) {
  FIELD(iconImage);
  FIELD(valueText);
  FIELD(valueChangedText);
}

void UpgradeAttributeCellContainer::SetupCells() {
  Super::SetupCells();
  // The handles are collected anew at each setup, so PlayUpgradeAnimation does not walk the cells
  // of an earlier one.
  upgradeAttributeCells.clear();
  for (int i = 0; i < cells_.count(); ++i) upgradeAttributeCells.Add(GetCell<UpgradeAttributeCell>(i));
}

void UpgradeAttributeCellContainer::SetupAttributeValues(List<int> values) {
  currentValues = std::move(values);
  ReloadCell();
}

void UpgradeAttributeCellContainer::ShowUpgrade(const List<int>& upgradeValues) {
  // The subtraction pairs the lists by index, so lists of different length are refused and the
  // differences shown before stay as they are.
  if (!currentValues || currentValues->empty() || currentValues->count() != upgradeValues.count()) return;
  List<int> changes;
  for (int i = 0; i < upgradeValues.count(); ++i) changes.Add(upgradeValues[i] - (*currentValues)[i]);
  nextLevelChangedValues = std::move(changes);
  ReloadCell();
}

void UpgradeAttributeCellContainer::HideUpgrade() {
  nextLevelChangedValues.reset();
  ReloadCell();
}

Ref<Sprite> UpgradeAttributeCellContainer::GetAttributeIcon(int i) const {
  return UIResourceManager::Instance()->GetUpgradeAttributeIcon(static_cast<UpgradeAttributeIndex>(i));
}

std::string UpgradeAttributeCellContainer::GetAttributeName(int i) const {
  return GetName(static_cast<UpgradeAttributeIndex>(i));
}

void UpgradeAttributeCellContainer::PlayUpgradeAnimation(Action<> callback) {
  TweenSequence sequence = Tweens::Sequence();
  for (Handle<UpgradeAttributeCell> cell : upgradeAttributeCells) {
    // Cells play one after another, 0.2 s each: three changed cells take 0.6 s, and unchanged ones
    // cost no time.
    if (cell && cell->changeValue != 0) sequence.Append(cell->PlayTween());
  }
  if (callback) sequence.AppendCallback(callback);
  sequence.SetUnscaled().Play();
}

void UpgradeAttributeCell::Initialize(Handle<UICellContainer> container, int index) {
  const Handle<UpgradeAttributeCellContainer> list = container.As<UpgradeAttributeCellContainer>();
  if (!list) return;
  AddOrGetComponent<GameElementInfo>()->titleKey = "ATTRIBUTE_" + ToUpper(list->GetAttributeName(index));
  if (iconImage) iconImage->SetSprite(list->GetAttributeIcon(index));
  value = list->GetAttributeValue(index);
  if (valueText) valueText->SetText(std::to_string(value));
  changeValue = list->GetUpgradeValue(index);
  if (!valueChangedText) return;
  valueChangedText->SetEnabled(changeValue != 0);
  if (changeValue != 0) valueChangedText->SetText(fmt::format("+ {}", changeValue));
}

void UpgradeAttributeCell::Reset() {
  if (valueChangedText) valueChangedText->SetEnabled(false);
}

Tween UpgradeAttributeCell::PlayTween() {
  TweenSequence sequence = Tweens::Sequence();
  sequence.Append(UITweenUtils::PlayNumTextChange(valueText, value, value + changeValue, "{0:0}", kCountTime));
  // Joined to run beside the first count: with value 10 and change 3, one label climbs from 10 to
  // 13 while the other falls from 3 to 0.
  sequence.Join(UITweenUtils::PlayNumTextChange(valueChangedText, changeValue, 0, "+ {0:0}", kCountTime));
  return sequence;
}

}  // namespace tide
