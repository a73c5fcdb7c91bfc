/*
 * Moves an entity's basic state, placement and hit points between records and live components. The
 * basic record is shared with the entity, while the other two are copied field by field.
 * ApplyConfig sets hit points from the row before a record overrides them, and ForgetData resets
 * what the pooled object's next entity must not inherit.
 */
#include "game/world/records/entity_synchronizers.h"

#include "game/combat/damage_modifiers.h"
#include "game/combat/status_effects/status_effect.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/data/entities/entity_config.h"
#include "game/world/entity/hit_point.h"

namespace tide {

REFLECT(EntityBasicDataSynchronizer) {}

void EntityBasicDataSynchronizer::ApplyData(const Ref<EntityBasicData>& record) { component()->entityData = record; }

Ref<IComponentData> EntityBasicDataSynchronizer::ExtractData() {
  const Entity& entity = *component();
  // The entity may by now hold another record than the one applied here, so its current one is
  // adopted before the rest is filled in.
  SetData(entity.entityData);
  // Starts from an empty list, so effects that have ended drop out. Without a handler the list is
  // present but empty.
  List<Ref<StatusEffectData>>& effects = data()->statusEffectList.emplace();
  if (const Handle<StatusEffectHandler> handler = entity.effectHandler()) {
    for (const Ref<StatusEffect>& effect : handler->statusEffectList) effects.Add(effect->data);
  }
  data()->lastHitBy = entity.lastHitBy();
  return data();
}

REFLECT(TransformDataSynchronizer) {}

void TransformDataSynchronizer::ApplyData(const Ref<TransformData>& record) {
  // A position that is not finite is replaced in the record itself, and the object goes to the
  // origin.
  if (!record->position.isFinite()) record->position = Vec3::zero;
  object()->SetPosition(record->position);
  object()->SetEulerAngles(record->rotation);
  if (record->scale != Vec3::zero) object()->SetLocalScale(record->scale);
}

Ref<IComponentData> TransformDataSynchronizer::ExtractData() {
  data()->position = object()->position();
  data()->rotation = object()->eulerAngles();
  data()->scale = object()->localScale();
  return data();
}

void TransformDataSynchronizer::ForgetData() {
  Super::ForgetData();
  // The next record may have a zero scale, which changes nothing, so the scale of the last entity
  // would remain without this.
  object()->SetLocalScale(templateScale_);
}

REFLECT(AttackableDataSynchronizer) {}

void AttackableDataSynchronizer::ApplyConfig(const EntityConfig& config) {
  AttackableComponent& attackable = *component();
  // The maximum comes from the row alone, as a record restores just the current value.
  attackable.hp()->SetMaxValue(config.hp);
  attackable.hp()->SetValue(config.hp);
  attackable.damageModifiers = {MakeRef<UnitArmorDamageModifier>(config.armorConfig())};
}

void AttackableDataSynchronizer::ApplyData(const Ref<AttackableData>& record) {
  AttackableComponent& attackable = *component();
  attackable.hp()->SetValueDirectly(record->hp);
  attackable.hp()->Invincible = record->invincible;
  attackable.isAttackable = record->attackable;
}

Ref<IComponentData> AttackableDataSynchronizer::ExtractData() {
  const AttackableComponent& attackable = *component();
  data()->hp = attackable.hp()->value();
  data()->invincible = attackable.hp()->Invincible;
  data()->attackable = attackable.isAttackable;
  return data();
}

void AttackableDataSynchronizer::ForgetData() {
  Super::ForgetData();
  AttackableComponent& attackable = *component();
  attackable.isAttackable = attackable.isTargetable = true;
  HitPoint& hp = *attackable.hp();
  hp.Invincible = hp.Incurable = hp.DisableHealthChange = false;
}

}  // namespace tide
