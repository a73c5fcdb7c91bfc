/*
 * Clones a template object into rows and keeps parallel lists of rows, name labels and value
 * labels, so that one index means the same row in each. Calls by name are turned into an index
 * through the texts read back while building. The derived views let the base build the rows, then
 * collect one more component from each. For a weapon, the rows are rebuilt and filled in one go,
 * with enum values as row indices.
 */
#include "game/ui/framework/attributes/attribute_view.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/localization/localization_manager.h"
#include "game/ui/framework/ui_resource_manager.h"

namespace tide {

namespace {

// An index without a row yields no label and the call does nothing, which lets the named setters
// pass on the result of a failed lookup.
void SetLabel(const List<Handle<Text>>& labels, int index, const std::string& value) {
  if (const Handle<Text> label = labels.ElementAtSafe(index)) label->SetText(value);
}

}  // namespace

REFLECT(AttributeView) {
  FIELD(attributeUnit);
  FIELD(autoInit);
  FIELD(numOfAttribute);
}

void AttributeView::OnWake() {
  // Its owner may have filled it while it was still inactive.
  if (autoInit && attObjects_.empty()) Init();
}

// Ends in the virtual `Init()`, so a derived view collects its extra components on this path too.
void AttributeView::Init(int numAtt) {
  numOfAttribute = numAtt;
  Init();
}

void AttributeView::Init() {
  // Drops the rows of an earlier call, so that a second `Init` replaces them instead of appending.
  Reset();
  attributeNames_.clear();
  attributeValues_.clear();
  for (int i = 0; i < GetNumOfAttribute(); ++i) {
    const Handle<SceneObject> row = Instantiate(attributeUnit, object());
    row->SetActive(true);
    row->SetName(GetAttName(i));
    const List<Handle<Text>> labels = row->GetComponentsInChildren<Text>();
    labels[0]->SetText(GetAttDisplayName(i));
    // The key is fixed here and does not follow later renaming: the row made as "Attribute00" is
    // still found by that name after `SetAttDisplayName(0, "Power")`.
    nameIndexs_.Add(labels[0]->text());
    attributeNames_.Add(labels[0]);
    attributeValues_.Add(labels[1]);
    attObjects_.Add(row);
  }
}

void AttributeView::Reset() {
  nameIndexs_.clear();
  // The exchange empties `attObjects_` before the first row is touched, so the member no longer
  // refers to rows that are being destroyed.
  for (Handle<SceneObject> row : std::exchange(attObjects_, {})) {
    if (row) row->SetActive(false);
    Destroy(row);
  }
}

std::string AttributeView::GetAttDisplayName(int i) const { return fmt::format("Attribute{:02}", i); }
std::string AttributeView::GetAttName(int i) const { return fmt::format("Attribute{:02}", i); }

void AttributeView::SetAttDisplayName(int idx, const std::string& value) { SetLabel(attributeNames_, idx, value); }

void AttributeView::SetAttDisplayName(const std::string& name, const std::string& value) {
  SetAttDisplayName(nameIndexs_.IndexOf(name), value);
}

void AttributeView::SetValue(int idx, const std::string& value) { SetLabel(attributeValues_, idx, value); }

void AttributeView::SetValue(const std::string& name, const std::string& value) {
  SetValue(nameIndexs_.IndexOf(name), value);
}

void AttributeView::SetRowActive(int idx, bool active) {
  if (const Handle<SceneObject> row = attObjects_.ElementAtSafe(idx)) row->SetActive(active);
}

REFLECT(IconAttributeView) {}

// The base must run first, as it fills `attObjects_`. The images come out in row order, and
// `SetIcon` indexes them directly, so its index must belong to a row.
void IconAttributeView::Init() {
  Super::Init();
  iconImageValues_ = attObjects_.Select([](Handle<SceneObject> row) { return row->GetComponentInChildren<Image>(); });
}

void IconAttributeView::SetIcon(int idx, const Ref<Sprite>& value) { iconImageValues_[idx]->SetSprite(value); }

REFLECT(ItemAttributeView) {}

void ItemAttributeView::SetValues(const WeaponConfig& weaponConfig) {
  using enum UIResourceManager::WeaponAttributeIndex;
  const UIResourceManager& pictures = *UIResourceManager::Instance();
  const auto attributes = EnumValues<UIResourceManager::WeaponAttributeIndex>();
  const auto rowOf = [](UIResourceManager::WeaponAttributeIndex attribute) { return static_cast<int>(attribute); };
  // One row for each enum value, found by casting that value, so the values must run from 0
  // without gaps. Fresh rows also bring back those that an earlier weapon had hidden.
  Init(attributes.count());
  for (const auto attribute : attributes) SetIcon(rowOf(attribute), pictures.GetWeaponAttributeIcon(attribute));
  // Replaces the general icon that the loop has just given this row, so it must stay after the
  // loop.
  SetIcon(rowOf(Damage), pictures.GetAttackTypeIcon(ParseTo<AttackType>(weaponConfig.attackType)));
  SetValue(rowOf(Damage), Format("{0:0}", weaponConfig.damage));
  SetValue(rowOf(CD), LocalizationManager::LocalizeNumber(weaponConfig.cooldownInterval, "0.0") + "s");
  SetValue(rowOf(Range), Format("{0:0}", weaponConfig.range));
  SetValue(rowOf(Durability), Format("{0:0}", weaponConfig.durability));
  SetPercentage(rowOf(DEF), 1 - weaponConfig.damageMultiplier);
  SetPercentage(rowOf(Speed), weaponConfig.speedMultiplier - 1);
}

void ItemAttributeView::SetPercentage(int idx, float share) {
  // A multiplier of exactly 1 gives exactly 0 in both callers, so no tolerance is needed for the
  // unchanged case.
  if (share == 0) return HideValue(idx);
  // A damage multiplier of 1.25 arrives as -0.25 and is shown in red; a speed multiplier of 1.5
  // arrives as 0.5 and keeps the label's own colour.
  SetValue(idx, Format(share < 0 ? "<color=red>{0:P0}</color>" : "{0:P0}", share));
}

REFLECT(UpgradeAttributeView) {}

void UpgradeAttributeView::Init() {
  Super::Init();
  // Takes the third text of each row, so the template needs at least three.
  newAttributeValues_ =
      attObjects_.Select([](Handle<SceneObject> row) { return row->GetComponentsInChildren<Text>()[2]; });
}

void UpgradeAttributeView::SetNewValue(int idx, const std::string& value) { newAttributeValues_[idx]->SetText(value); }

}  // namespace tide
