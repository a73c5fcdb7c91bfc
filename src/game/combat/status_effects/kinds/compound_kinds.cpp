/*
 * Runs the status effects that work through other effects, along with two that do nothing
 * themselves. SetCompoundHandlers picks the handler by type, and the reversible ones return an
 * Undo that removes their children. Sequences, composites and day-mode buffs keep their children's
 * ids in the custom data, so an effect that is applied again after a restore finds its children
 * instead of adding them twice.
 */
#include "game/combat/status_effects/kinds/kinds.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/survival/clock/day_time_mode.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/registry/entity_manager.h"

namespace tide::StatusEffectKinds {

namespace {

// Marks refStatusEffectId as empty, which is how EnterPhase knows that it may add a child.
constexpr int kNoChild = -1;

StatusEffectHandler& EffectsOf(const Args& args) { return *args.entity->effectHandler(); }

// A child that is still present is only listened to again. Otherwise the index moves on: with
// three entries, 2 becomes 3, which a looping sequence turns into 0, while one that does not loop
// finds no entry and exits.
void StepSequence(const Args& args) {
  auto& custom = args.customData();
  Ref<StatusEffect> child = EffectsOf(args).FindStatus(custom.sequenceStatusEffectId);
  if (!child) {
    const auto parameters = args.GetParameters<StatusEffectConfig::SequenceParams>();
    int& index = custom.sequenceStatusEffectIdx;
    if (++index >= parameters->sequence.count() && parameters->loop) index = 0;
    if (!parameters->sequence.HasIndex(index)) {
      args.statusEffect->Exit();
      return;
    }
    child = args.CreateChild(parameters->sequence[index]);
    // Stored before AddStatus, because the child may end the sequence within that call, and the
    // undo finds the child by this id.
    custom.sequenceStatusEffectId = child->data->id;
    EffectsOf(args).AddStatus(child);
  }
  // The child's blow may have killed the entity, and ended the sequence with it.
  if (!args.statusEffect) return;
  // The check keeps a child's exit from starting the next one when the sequence is no longer
  // applied, as when its undo removes the child.
  child->EffectExit.Add(args.statusEffect, [args] {
    if (args.statusEffect->effectApplied()) StepSequence(args);
  });
}

Undo RunSequence(const Args& args) {
  StepSequence(args);
  return {args.entity, [args] { EffectsOf(args).RemoveStatus(args.customData().sequenceStatusEffectId); }};
}

// The composite lasts as long as its longest child: with ids 4 and 7, the end of 4 leaves 7, and
// the end of 7 exits the composite.
void WatchCompositeChild(const Args& args, StatusEffect& child) {
  child.EffectExit.Add(args.statusEffect, [args](StatusEffect& ended) {
    List<int>& ids = *args.customData().compositeStatusEffectIds;
    ids.Remove(ended.data->id);
    if (ids.empty()) args.statusEffect->Exit();
  });
}

StatusEffectHandler::Effects LiveCompositeChildren(const Args& args) {
  const std::optional<List<int>>& ids = args.customData().compositeStatusEffectIds;
  return EffectsOf(args).statusEffectList.Where(
      [&](const Ref<StatusEffect>& effect) { return ids && ids->Contains(effect->data->id); });
}

// If any child is still present, the survivors are watched and none is created. The full set is
// made only when there are none.
Undo RunComposite(const Args& args) {
  const StatusEffectHandler::Effects restored = LiveCompositeChildren(args);
  for (const Ref<StatusEffect>& child : restored) WatchCompositeChild(args, *child);
  if (restored.empty()) {
    List<int>& ids = args.customData().compositeStatusEffectIds.emplace();
    for (const std::string& configId : args.GetParameters<StatusEffectConfig::CompositeParams>()->composite.Copy()) {
      const Ref<StatusEffect> child = args.CreateChild(configId);
      ids.Add(child->data->id);
      EffectsOf(args).AddStatus(child);
      WatchCompositeChild(args, *child);
    }
  }
  return {args.entity, [args] {
            for (const Ref<StatusEffect>& child : LiveCompositeChildren(args)) child->Exit();
          }};
}

// The source gets a copy as well if it is of the target type. The handler is one-way, so it
// returns no undo for the copies.
void GiveTeamCopies(const Args& args) {
  const Handle<Entity> source = args.statusEffect->source();
  // The copies made before a save come back by themselves.
  if (!source || args.statusEffect->restoring) return;
  const auto parameters = args.GetParameters<StatusEffectConfig::ApplyStatusEffectToParams>();
  for (const Handle<Entity>& mate :
       EntityManager::Instance()->entityTypeLookup()[parameters->targetEntityType].Copy()) {
    if (mate->team() != source->team() || !mate->effectHandler()) continue;
    const Ref<StatusEffect> copy = args.CreateChild(parameters->statusEffectId);
    copy->data->forceApply = true;
    mate->effectHandler()->AddStatus(copy);
  }
}

// The id is reset before the removal, so code that runs during it already sees no child.
void EndPhaseChild(const Args& args) {
  EffectsOf(args).RemoveStatus(std::exchange(args.customData().refStatusEffectId, kNoChild));
}

// Entering the wanted phase again keeps the child that is there; any other phase ends it.
void EnterPhase(const Args& args, const DayTimeMode& mode) {
  const auto parameters = args.GetParameters<StatusEffectConfig::DayModeBuffParams>();
  if (mode.name != parameters->mode) {
    EndPhaseChild(args);
  } else if (args.customData().refStatusEffectId == kNoChild) {
    const Ref<StatusEffect> child = args.CreateChild(parameters->effect);
    args.customData().refStatusEffectId = child->data->id;
    EffectsOf(args).AddStatus(child);
  }
}

Undo FollowPhases(const Args& args) {
  const Handle<SurvivalTimeManager> clock = SurvivalTimeManager::Instance();
  const auto onChange = [args](const SurvivalDayNightModeChangedEventArgs& change) { EnterPhase(args, *change.mode); };
  const Undo stopWatching = Listen(clock, clock->ModeChanged, {args.statusEffect, onChange});
  // The event reports changes only, so the phase that is already running has to be entered by
  // hand.
  if (clock->CurrentMode()) EnterPhase(args, *clock->CurrentMode());
  return UndoBoth(stopWatching, {args.entity, [args] { EndPhaseChild(args); }});
}

}  // namespace

void SetCompoundHandlers(StatusEffectActions& actions) {
  using enum StatusEffectType;
  switch (actions.type) {
    case None: return actions.SetReversible([](const Args&) { return Undo(); });
    case Wait: return actions.SetOneWay([](const Args&) {});
    case Sequence: return actions.SetReversible(RunSequence);
    case Composite: return actions.SetReversible(RunComposite);
    case ApplyStatusEffectTo: return actions.SetOneWay(GiveTeamCopies);
    case DayModeBuff: return actions.SetReversible(FollowPhases);
    // Types not listed here keep the handlers they have.
    default: return;
  }
}

}  // namespace tide::StatusEffectKinds
