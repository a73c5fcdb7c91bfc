/*
 * Turns a condition type into a subscription to a game event. GetStatusEffectConditions picks the
 * watching function, Subscribe runs it and keeps the Undo that it answers, and Unsubscribe runs
 * that Undo. Each watcher calls the action it was given and does not know whether that applies,
 * unapplies or ends the effect.
 */
#include "game/combat/status_effects/status_effect_conditions.h"

#include "game/combat/status_effects/status_effect.h"
#include "game/survival/clock/day_time_mode.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/world/units/unit.h"

namespace tide {

namespace {

using Args = StatusEffectConditionEventArgs;

auto CountUpTo(int count, const Args& args) {
  return [count, args] {
    // The counter is not reset here, so the action also runs on each event after the limit: from 0
    // with a count of 3, events one and two do nothing, while three, four and later ones act. It
    // lies in the effect's saved data, so the count carries over a load.
    if (++args.statusEffect->data->customData.customCounter >= count) args.action();
  };
}

Undo WatchAttacks(const Args& args) {
  const Handle<Unit> unit = args.unit();
  // A source that is no unit leaves nothing subscribed, so this condition is never met.
  if (!unit) return nullptr;
  const auto parameters = args.config()->GetParameters<StatusEffectConfig::AttackHitConditionParams>();
  // A row without parameters acts on the first hit.
  return Listen(unit, unit->AttackHit, {args.statusEffect, CountUpTo(parameters ? parameters->attackCount : 1, args)});
}

Undo WatchHitsTaken(const Args& args) {
  if (!args.entity) return nullptr;
  const auto parameters = args.config()->GetParameters<StatusEffectConfig::BeingAttackedCountConditionParams>();
  return Listen(args.entity, args.entity->EntityBeingAttacked,
                {args.statusEffect, CountUpTo(parameters ? parameters->hit : 1, args)});
}

template <bool Night>
Undo WatchPhases(const Args& args) {
  const Handle<SurvivalTimeManager> clock = SurvivalTimeManager::Instance();
  const auto onChange = [args](const SurvivalDayNightModeChangedEventArgs& change) {
    // Only changes are heard: an effect that begins at night under NightMode waits for the next
    // change to a night mode.
    if (change.mode->isNight == Night) args.action();
  };
  return Listen(clock, clock->ModeChanged, {args.statusEffect, onChange});
}

}  // namespace

Handle<Unit> StatusEffectConditionEventArgs::unit() const { return entity.As<Unit>(); }

Ref<StatusEffectConfig> StatusEffectConditionEventArgs::config() const { return statusEffect->statusEffectConfig(); }

Ref<StatusEffectConditions> StatusEffectConditions::GetStatusEffectConditions(StatusEffectConditionType type) {
  const auto conditions = MakeRef<StatusEffectConditions>();
  conditions->type = type;
  switch (type) {
    case StatusEffectConditionType::None: break;
    case StatusEffectConditionType::AttackCount: conditions->subscribeAction = WatchAttacks; break;
    case StatusEffectConditionType::BeingAttacked: conditions->subscribeAction = WatchHitsTaken; break;
    case StatusEffectConditionType::DayMode: conditions->subscribeAction = WatchPhases<false>; break;
    case StatusEffectConditionType::NightMode: conditions->subscribeAction = WatchPhases<true>; break;
  }
  return conditions;
}

void StatusEffectConditions::Subscribe(const StatusEffectConditionEventArgs& args) {
  if (subscribeAction) unsubscribeAction = subscribeAction(args);
}

}  // namespace tide
