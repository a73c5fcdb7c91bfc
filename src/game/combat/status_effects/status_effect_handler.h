#pragma once

#include "game/combat/status_effects/status_effect_type.h"
#include "game/world/entity/entity_listeners.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class StatusEffect;

/// Holds the status effects that an entity is under: admits them, stacks them, ends them at its death and brings
/// them back after a save.
class StatusEffectHandler : public RTSEntityBehavior, public IEntityCreatedListener {
  REFLECTED(StatusEffectHandler, RTSEntityBehavior)

 public:
  using Effects = List<Ref<StatusEffect>>;

  /// Answers whether the effect was applied. `registered` is for an effect that is in the lists already.
  bool AddStatus(Ref<StatusEffect> effect, bool registered = false);
  /// The live list, or none if the entity has no effect of that kind.
  Ref<Effects> GetStatusByType(StatusEffectType type) const { return statusEffectTypeLookup_.Get(type); }
  /// The live effect of that id, or none.
  Ref<StatusEffect> FindStatus(int id) const;

  /// False if there is no such effect.
  bool RemoveStatus(int id);
  void RemoveStatusByType(StatusEffectType type);
  void RemoveStatusByConfigId(const std::string& configId);
  /// Without `forceRemove`, effects that outlast a death stay.
  void RemoveAllStatus(bool forceRemove);

  void OnEntityCreated() override;

  /// In the order in which they were added.
  Effects statusEffectList;

 private:
  bool CanApplyStatusEffectToTarget(const StatusEffect& effect) const;
  bool MakeRoomInStack(const StatusEffect& effect);
  void Register(const Ref<StatusEffect>& effect);
  void OnEffectExit(StatusEffect& effect);
  void BuildPassives();
  void OnEntityDeath();
  void OnSaveRestore();

  Map<StatusEffectType, Ref<Effects>> statusEffectTypeLookup_;
  Map<std::string, Ref<Effects>> statusEffectStackIdLookup_;
  /// Built with the entity, and added at its restore step.
  Effects passives_;
};

}  // namespace tide
