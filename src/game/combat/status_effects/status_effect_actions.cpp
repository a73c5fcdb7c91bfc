/*
 * Builds the pair of handlers that carries out one kind of effect, and remembers how to take its
 * changes back. GetStatusEffectActions passes one new record through each group of kinds. For a
 * reversible kind, the apply handler stores an Undo per entity in changes_, and the exit handler,
 * UndoChange, finds and runs it.
 */
#include "game/combat/status_effects/status_effect_actions.h"

#include "game/combat/status_effects/kinds/kinds.h"
#include "game/world/stats/entity_stat_modifier_collection.h"
#include "game/world/units/unit.h"

namespace tide {

StatusEffectActionEventArgs::StatusEffectActionEventArgs(StatusEffect& effect, Handle<Entity> entity)
    : entity(entity), statusEffect(&effect), statModifiers(entity ? entity->statModifiers : nullptr) {}

Handle<Unit> StatusEffectActionEventArgs::unit() const { return entity.As<Unit>(); }

Ref<StatusEffectActions> StatusEffectActions::GetStatusEffectActions(StatusEffectType type) {
  const auto actions = MakeRef<StatusEffectActions>(type);
  StatusEffectKinds::SetCompoundHandlers(*actions);
  StatusEffectKinds::SetEntityHandlers(*actions);
  StatusEffectKinds::SetControlHandlers(*actions);
  StatusEffectKinds::SetHealthHandlers(*actions);
  StatusEffectKinds::SetWeaponHandlers(*actions);
  StatusEffectKinds::SetStatHandlers(*actions);
  return actions;
}

void StatusEffectActions::ValidateStatusEffectTypeAllHandled() {
  const List<StatusEffectType> unhandled = EnumValues<StatusEffectType>().Where(
      [](StatusEffectType type) { return !GetStatusEffectActions(type)->onApplyAction; });
  for (const StatusEffectType type : unhandled) Log::Error("{} not handled", GetName(type));
  if (unhandled.empty()) Log::Info("All status effect type handled");
}

void StatusEffectActions::SetOneWay(std::function<void(const Args&)> apply) { onApplyAction = {this, apply}; }

void StatusEffectActions::SetReversible(std::function<Undo(const Args&)> apply) {
  onApplyAction = {this, [this, apply](const Args& args) {
                     const Undo undo = apply(args);
                     // Stored once apply has answered; if the effect ended inside apply, ApplyTo
                     // calls the exit afterwards and finds the change here. Inserting at the front
                     // undoes in reverse: after A and then B on one entity, the first exit takes
                     // back B.
                     changes_.Insert(0, {args.entity, args.entity->id(), undo});
                   }};
  onExitAction = {this, &StatusEffectActions::UndoChange};
}

void StatusEffectActions::UndoChange(const Args& args) {
  const int index = changes_.FindIndex(
      [&](const Change& change) { return change.entity == args.entity || change.entityId == args.entity->id(); });
  if (index < 0) return;
  const Undo undo = changes_[index].undo;
  // Removed before it runs, so an undo that leads back here cannot run a second time.
  changes_.RemoveAt(index);
  undo();
}

}  // namespace tide
