/*
 * Reads an entity's combat figures into a set of row texts, which two view classes then write out,
 * one with names and one without. ReadRows serves both, so a rule about when a row appears holds
 * in both views. Listeners go through Follow: a hit point change rewrites a single row, while a
 * stat modifier change runs the whole fill again. SetUnitAttribute does not subscribe, so the
 * owner has to retain and release separately, with the same entity.
 */
#include "game/ui/stage/entities/unit_attribute.h"

#include "game/combat/attacker_component.h"
#include "game/core/property_changing_notifier.h"
#include "game/data/combat/weapon_type.h"
#include "game/data/game_formula.h"
#include "game/data/localization/localization_manager.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/units/movement/survival_movement_controller.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/entity_events.h"
#include "game/world/entity/hit_point.h"
#include "game/world/units/unit.h"

namespace tide {

namespace {

using Index = UIResourceManager::UnitAttributeIndex;

// Rows are indexed by the enum's own values, so HP, ATK, SPEED and RANGE have to lie within 0 to
// 3.
constexpr int kRows = 4;

// The HP row gives ATTRIBUTE_HP.
std::string NameOf(Index index) { return "ATTRIBUTE_" + ToUpper(GetName(index)); }

/// What each row of an entity reads; a row without a value is hidden.
struct UnitRows {
  std::optional<std::string> values[kRows];
  /// An attack of no type has no name of its own.
  std::string attackName;
  Ref<Sprite> attackIcon;
};

// attackFormat shapes the damage alone; the other rows have a fixed form in both views.
UnitRows ReadRows(Entity& entity, const std::string& attackFormat) {
  UnitRows rows;
  if (const Handle<HitPoint> hp = entity.hitPoint()) {
    // Rounded up, so 0.3 hit points left read as 1 and not as 0.
    rows.values[static_cast<int>(Index::HP)] = std::to_string(CeilToInt(hp->value()));
  }
  auto* unit = dynamic_cast<Unit*>(&entity);
  // An entity that is no Unit can have an HP row and nothing else.
  if (!unit) return rows;
  if (const Handle<AttackerComponent> weapon = unit->activeWeapon()) {
    // The weapon's bonus goes on top of the formula's result: 12.5 and a bonus of 2 make 14.5.
    const float damage = GameFormula::GetWeaponDamage(*unit, nullptr, *weapon) + weapon->bonusDamage;
    rows.values[static_cast<int>(Index::ATK)] = LocalizationManager::LocalizeNumber(damage, attackFormat);
    rows.values[static_cast<int>(Index::RANGE)] = FormatArg(weapon->range).ToString("0");
    // The weapon keeps its attack type as text. When that does not parse, the general attack name
    // and icon are used, so the row still shows.
    if (const std::optional<AttackType> type = TryParseTo<AttackType>(weapon->attackType)) {
      rows.attackName = "ATTRIBUTE_ATTACKTYPE_" + ToUpper(GetName(*type));
      rows.attackIcon = UIResourceManager::Instance()->GetAttackTypeIcon(*type);
    } else {
      rows.attackName = NameOf(Index::ATK);
      rows.attackIcon = UIResourceManager::Instance()->GetUnitAttributeIcon(Index::ATK);
    }
  }
  // maxSpeed decides only whether the row appears; the number comes from the formula and is
  // rounded down, so 3.7 reads as 3.
  if (unit->movementController && unit->movementController->maxSpeed > 0) {
    rows.values[static_cast<int>(Index::SPEED)] =
        std::to_string(FloorToInt(GameFormula::GetUnitMovementMaxSpeed(*unit)));
  }
  return rows;
}

/// Listens, or stops listening, to an entity's hit points and to the changes of its stat modifiers.
template <class View>
void Follow(View& view, Entity& entity, bool listen,
            void (View::*onHitPoint)(Object&, const PropertyChangingExtendedEventArgs<float>&),
            void (View::*onStatModifier)(Entity&, const EntityStatModifierChangedEventArgs&)) {
  if (const Handle<HitPoint> hp = entity.hitPoint()) {
    if (listen) {
      PropertyChangingNotifier::Instance()->ListenToProperty<float>(hp, "value", {&view, onHitPoint});
    } else if (PropertyChangingNotifier::Exists()) {
      PropertyChangingNotifier::Instance()->UnlistenToProperty<float>(hp, "value", {&view, onHitPoint});
    }
  }
  // Removed first in both cases, so retaining the same entity twice leaves one subscription and
  // not two.
  entity.EntityStatModifierChanged.Remove(&view, onStatModifier);
  if (listen) entity.EntityStatModifierChanged.Add(&view, onStatModifier);
}

}  // namespace

REFLECT(UnitAttribute) {}

// Reset and Init run before the null check, so a null entity goes through them too and no row is
// written after.
void UnitAttribute::SetUnitAttribute(Handle<Entity> entity) {
  Reset();
  Init(kRows);
  if (!entity) return;
  const UnitRows rows = ReadRows(*entity, "0.0");
  UIResourceManager& icons = *UIResourceManager::Instance();
  for (int i = 0; i < kRows; ++i) {
    const auto index = static_cast<Index>(i);
    if (!rows.values[i]) {
      HideValue(i);
      continue;
    }
    // The attack's name and icon depend on the weapon and come from the rows read; the others
    // follow from the index.
    const bool attack = index == Index::ATK;
    Set(i, attack ? rows.attackName : NameOf(index), attack ? rows.attackIcon : icons.GetUnitAttributeIcon(index),
        *rows.values[i]);
    ShowValue(i);
  }
}

// The private handlers are named here, inside the class, because Follow is a free function and
// could not reach them itself.
void UnitAttribute::RetainEventListener(Handle<Entity> entity) {
  if (entity) Follow(*this, *entity, true, &Self::OnHitPointChanged, &Self::OnStatModifierChanged);
}

void UnitAttribute::ReleaseEventListener(Handle<Entity> entity) {
  if (entity) Follow(*this, *entity, false, &Self::OnHitPointChanged, &Self::OnStatModifierChanged);
}

void UnitAttribute::OnHitPointChanged(Object&, const PropertyChangingExtendedEventArgs<float>& args) {
  SetValue(static_cast<int>(Index::HP), std::to_string(FloorToInt(args.newValue)));
}

// A modifier may change several rows or make one appear or vanish, so all of them are read again.
void UnitAttribute::OnStatModifierChanged(Entity&, const EntityStatModifierChangedEventArgs& args) {
  SetUnitAttribute(args.entity);
}

REFLECT(UnitAttributeView) {}

void UnitAttributeView::SetUnitAttribute(Handle<Entity> entity) {
  Reset();
  Init(kRows);
  if (!entity) return;
  const UnitRows rows = ReadRows(*entity, {});
  UIResourceManager& icons = *UIResourceManager::Instance();
  for (int i = 0; i < kRows; ++i) {
    const auto index = static_cast<Index>(i);
    if (!rows.values[i]) {
      HideValue(i);
      continue;
    }
    SetIcon(i, index == Index::ATK ? rows.attackIcon : icons.GetUnitAttributeIcon(index));
    SetValue(i, *rows.values[i]);
    ShowValue(i);
  }
}

void UnitAttributeView::RetainEventListener(Handle<Entity> entity) {
  if (entity) Follow(*this, *entity, true, &Self::OnHitPointChanged, &Self::OnStatModifierChanged);
}

void UnitAttributeView::ReleaseEventListener(Handle<Entity> entity) {
  if (entity) Follow(*this, *entity, false, &Self::OnHitPointChanged, &Self::OnStatModifierChanged);
}

void UnitAttributeView::OnHitPointChanged(Object&, const PropertyChangingExtendedEventArgs<float>& args) {
  SetValue(static_cast<int>(Index::HP), std::to_string(FloorToInt(args.newValue)));
}

void UnitAttributeView::OnStatModifierChanged(Entity&, const EntityStatModifierChangedEventArgs& args) {
  SetUnitAttribute(args.entity);
}

}  // namespace tide
