/*
 * Fills a list of a unit's attributes and updates single rows as the unit changes, for two kinds
 * of list that share the helpers at the top. `SetChatAttribute` rebuilds everything through
 * `Refill`, which records the row of each kind in `showAttributeLookup`. `RetainEventListener`
 * then subscribes the update methods, and these use that lookup to find their row, ignoring kinds
 * that the list does not show. A change of a stat modifier takes the long way and refills the
 * whole list.
 */
#include "game/ui/menus/characters/char_attribute.h"

#include "game/combat/active_skill.h"
#include "game/combat/attacker_component.h"
#include "game/core/property_changing_notifier.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/combat/weapon_type.h"
#include "game/data/game_formula.h"
#include "game/data/localization/localization_manager.h"
#include "game/persistence/character_save_data.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/actors/survival_actor_profile.h"
#include "game/world/entity/entity_events.h"
#include "game/world/entity/hit_point.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

using Index = UIResourceManager::CharAttributeIndex;

/// One row as it is first filled: its name key, its icon and its value.
struct AttributeRow {
  std::string name;
  Ref<Sprite> icon;
  std::string value;
};

// Rounds down, so 99.7 hit points read "99" and anything between 0 and 1 reads "0".
std::string FloorText(float value) { return std::to_string(FloorToInt(value)); }

/// No minus for nothing.
std::string UpkeepText(float upkeep) {
  const float modifier = StageDataManager::Instance()->StageGlobalBuff().upkeepConsumptionModifier;
  // With an upkeep of 5 and a modifier of 0.5 the product 7.5 becomes 7 and is shown as "-7". An
  // upkeep of 0.6 without a modifier becomes 0 and is shown as "0". The stage's modifier is read
  // afresh at each call.
  const int shown = FloorToInt(upkeep * (1 + modifier));
  return shown == 0 ? "0" : std::to_string(-shown);
}

std::optional<AttackType> AttackTypeOf(const AttackerComponent* weapon) {
  // No weapon, a weapon without a config and a config without a parsed type all end as none, which
  // makes the name and the icon fall back to the general ATK ones.
  return weapon && weapon->weaponConfig ? weapon->weaponConfig->ParsedAttackType() : std::nullopt;
}

std::string AttackName(const AttackerComponent* weapon) {
  const std::optional<AttackType> type = AttackTypeOf(weapon);
  return type ? "ATTRIBUTE_ATTACKTYPE_" + ToUpper(GetName(*type)) : "ATTRIBUTE_ATK";
}

Ref<Sprite> AttackIcon(const AttackerComponent* weapon) {
  const std::optional<AttackType> type = AttackTypeOf(weapon);
  return type ? UIResourceManager::Instance()->GetAttackTypeIcon(*type)
              : UIResourceManager::Instance()->GetCharacterAttributeIcon(Index::ATK);
}

float Damage(Unit& unit, AttackerComponent& weapon) {
  // The weapon's bonus is added on top of the formula's result, so a fill and a change of weapon
  // must both come through here to show the same damage.
  return GameFormula::GetWeaponDamage(unit, nullptr, weapon, -1) + static_cast<float>(weapon.bonusDamage);
}

/// With one decimal at a fill, and in the shortest form after a change of weapon.
std::string DamageText(Unit& unit, AttackerComponent* weapon, bool fixedDecimal) {
  // Without a weapon the value is left blank rather than shown as 0.
  if (!weapon) return {};
  const float damage = Damage(unit, *weapon);
  return LocalizationManager::LocalizeNumber(damage, fixedDecimal ? "0.0" : "");
}

bool IsSkillWeapon(const Unit& unit, const Handle<AttackerComponent>& weapon) {
  const Handle<SurvivalActorBehaviour> actor = unit.survivalActor;
  // Each link may be absent: a unit need not have an actor, nor an actor an active skill. No
  // weapon at all is not a skill weapon, so unequipping still updates the rows.
  return weapon && actor && actor->activeSkill && actor->activeSkill->activeSkillWeapon == weapon;
}

Ref<CharacterSaveData> RecordOf(const Unit& unit) {
  const Handle<SurvivalActorBehaviour> actor = unit.survivalActor;
  const Ref<SurvivalActorProfile> profile = actor ? actor->actorProfile() : nullptr;
  // None for a unit without an actor or profile. The three rows that read the record then keep
  // their name and icon but have a blank value.
  return profile ? profile->characterData() : nullptr;
}

/// None for `COLLECT` and any other kind, which stay empty. `UPKEEP` gets its value afterwards.
std::optional<AttributeRow> RowOf(Index kind, Unit& unit) {
  const Ref<Sprite> icon = UIResourceManager::Instance()->GetCharacterAttributeIcon(kind);
  const std::string name = "ATTRIBUTE_" + ToUpper(GetName(kind));
  const Ref<CharacterSaveData> record = RecordOf(unit);
  switch (kind) {
    // A unit without a hit point component shows "0" here, not a blank.
    case Index::HP: return AttributeRow{name, icon, FloorText(unit.hitPoint() ? unit.hitPoint()->value() : 0)};
    case Index::COMBAT: return AttributeRow{name, icon, record ? std::to_string(record->combatStat()) : ""};
    case Index::CRAFT: return AttributeRow{name, icon, record ? std::to_string(record->craftingStat()) : ""};
    case Index::COOK: return AttributeRow{name, icon, record ? std::to_string(record->cookingStat()) : ""};
    case Index::SPEED: return AttributeRow{name, icon, FloorText(GameFormula::GetUnitMovementMaxSpeed(unit))};
    case Index::UPKEEP: return AttributeRow{name, icon, ""};
    case Index::ATK: {
      AttackerComponent* weapon = unit.activeWeapon().get();
      return AttributeRow{AttackName(weapon), AttackIcon(weapon), DamageText(unit, weapon, true)};
    }
    default: return std::nullopt;
  }
}

/// Empties the list and fills its rows again from the unit, in the order that the screen chose.
template <class List>
void Refill(List& list, Unit& unit) {
  // The list type is a template parameter because both lists offer members of the same names
  // without sharing a base that declares them.
  list.Reset();
  list.Init(list.showAttribute.count());
  list.showAttributeLookup.clear();
  for (int i = 0; i < list.showAttribute.count(); ++i) {
    // The row must be recorded before `SetAttribute` runs, because the upkeep value is written
    // through this lookup. If the screen lists a kind twice, the later row replaces the earlier
    // one here, and later updates reach only that one.
    list.showAttributeLookup[list.showAttribute[i]] = i;
    list.SetAttribute(list.showAttribute[i], i, unit);
  }
}

/// Listens, or stops listening, to the four sources of one unit.
template <class List>
void Follow(List& list, Unit& unit, bool listen) {
  using Self = std::remove_reference_t<List>;
  // Both directions go through this one function so that each subscription has its matching
  // removal. A source added here for listening must be released by the same call with `listen`
  // false, and for the same unit.
  const Handle<PropertyChangingNotifier> notifier = PropertyChangingNotifier::Instance();
  // Without a notifier nothing is subscribed or removed, the modifier event included.
  if (!notifier) return;
  if (unit.hitPoint())
    notifier->ListenToProperty<float>(unit.hitPoint(), "value", {&list, &Self::UpdateHitPoint}, listen);
  notifier->ListenToProperty<Handle<AttackerComponent>>(&unit, "activeWeapon", {&list, &Self::UpdateWeapon}, listen);
  notifier->ListenToProperty<float>(&unit, "upkeep", {&list, &Self::UpdateUpkeep}, listen);
  if (listen) {
    unit.EntityStatModifierChanged.Add(&list, &Self::Unit_EntityStatModifierChanged);
  } else {
    unit.EntityStatModifierChanged.Remove(&list, &Self::Unit_EntityStatModifierChanged);
  }
}

}  // namespace

REFLECT(CharAttribute) { FIELD(showAttribute); }

REFLECT(CharAttributeView) { FIELD(showAttribute); }

void CharAttribute::SetChatAttribute(Unit& unit) {
  unit_ = &unit;
  Refill(*this, unit);
}

void CharAttribute::SetAttribute(CharAttributeIndex index, int row, Unit& unit) {
  const std::optional<AttributeRow> filled = RowOf(index, unit);
  // A kind without a row, such as COLLECT, still takes up its position but is left as the reset
  // made it.
  if (!filled) return;
  // Held, a row explains itself; a screen that asks for the explanation sets `showInfoDesc`.
  Set(row, filled->name, filled->icon, filled->value, filled->name + "_DESC");
  // Comes after `Set`, which has just written the blank value that `RowOf` gives for upkeep.
  if (index == CharAttributeIndex::UPKEEP) SetUpkeepValue(unit.upkeep());
}

void CharAttribute::RetainEventListener(Unit& unit) { Follow(*this, unit, true); }

void CharAttribute::ReleaseEventListener(Unit& unit) { Follow(*this, unit, false); }

void CharAttribute::UpdateHitPoint(Object&, const PropertyChangingExtendedEventArgs<float>& e) {
  // Takes the value from the event instead of asking the unit again.
  if (const int* row = showAttributeLookup.Find(CharAttributeIndex::HP)) SetValue(*row, FloorText(e.newValue));
}

void CharAttribute::UpdateWeapon(Object& sender,
                                 const PropertyChangingExtendedEventArgs<Handle<AttackerComponent>>& e) {
  auto* unit = dynamic_cast<Unit*>(&sender);
  // A skill's own weapon becoming active leaves both rows as they were, so the list goes on
  // showing the ordinary weapon while the skill is in use.
  if (!unit || IsSkillWeapon(*unit, e.newValue)) return;
  if (const int* row = showAttributeLookup.Find(CharAttributeIndex::ATK)) {
    AttackerComponent* weapon = e.newValue.get();
    Set(*row, AttackName(weapon), AttackIcon(weapon), DamageText(*unit, weapon, false));
  }
  // The maximum speed is worked out again on a change of weapon too, as no event of its own is
  // listened to for it.
  if (const int* row = showAttributeLookup.Find(CharAttributeIndex::SPEED)) {
    SetValue(*row, FloorText(GameFormula::GetUnitMovementMaxSpeed(*unit)));
  }
}

void CharAttribute::UpdateUpkeep(Object&, const PropertyChangingExtendedEventArgs<float>& e) {
  // The event carries the bare upkeep; the stage's modifier and the minus sign are added in
  // `UpkeepText`.
  SetUpkeepValue(e.newValue);
}

void CharAttribute::SetUpkeepValue(float upkeep) {
  if (const int* row = showAttributeLookup.Find(CharAttributeIndex::UPKEEP)) SetValue(*row, UpkeepText(upkeep));
}

void CharAttribute::Unit_EntityStatModifierChanged(Entity& entity, const EntityStatModifierChangedEventArgs&) {
  // Rebuilds all rows, since the event's arguments are not examined to learn which attribute was
  // affected. The subscriptions are untouched by this.
  if (auto* unit = dynamic_cast<Unit*>(&entity)) SetChatAttribute(*unit);
}

void CharAttributeView::SetChatAttribute(Unit& unit) {
  unit_ = &unit;
  Refill(*this, unit);
}

void CharAttributeView::SetAttribute(CharAttributeIndex index, int row, Unit& unit) {
  const std::optional<AttributeRow> filled = RowOf(index, unit);
  if (!filled) return;
  // This view takes only the icon and the value; the name that `RowOf` also returns is not used.
  SetIcon(row, filled->icon);
  SetValue(row, filled->value);
  if (index == CharAttributeIndex::UPKEEP) SetUpkeepValue(unit.upkeep());
}

void CharAttributeView::RetainEventListener(Unit& unit) { Follow(*this, unit, true); }

void CharAttributeView::ReleaseEventListener(Unit& unit) { Follow(*this, unit, false); }

void CharAttributeView::UpdateHitPoint(Object&, const PropertyChangingExtendedEventArgs<float>& e) {
  if (const int* row = showAttributeLookup.Find(CharAttributeIndex::HP)) SetValue(*row, FloorText(e.newValue));
}

void CharAttributeView::UpdateWeapon(Object& sender,
                                     const PropertyChangingExtendedEventArgs<Handle<AttackerComponent>>& e) {
  auto* unit = dynamic_cast<Unit*>(&sender);
  // The same rule as in `CharAttribute`: the weapon of an active skill does not disturb the rows.
  if (!unit || IsSkillWeapon(*unit, e.newValue)) return;
  if (const int* row = showAttributeLookup.Find(CharAttributeIndex::ATK)) {
    SetValue(*row, DamageText(*unit, e.newValue.get(), false));
  }
  if (const int* row = showAttributeLookup.Find(CharAttributeIndex::SPEED)) {
    SetValue(*row, FloorText(GameFormula::GetUnitMovementMaxSpeed(*unit)));
  }
}

void CharAttributeView::UpdateUpkeep(Object&, const PropertyChangingExtendedEventArgs<float>& e) {
  SetUpkeepValue(e.newValue);
}

void CharAttributeView::SetUpkeepValue(float upkeep) {
  if (const int* row = showAttributeLookup.Find(CharAttributeIndex::UPKEEP)) SetValue(*row, UpkeepText(upkeep));
}

void CharAttributeView::Unit_EntityStatModifierChanged(Entity& entity, const EntityStatModifierChangedEventArgs&) {
  if (auto* unit = dynamic_cast<Unit*>(&entity)) SetChatAttribute(*unit);
}

}  // namespace tide
