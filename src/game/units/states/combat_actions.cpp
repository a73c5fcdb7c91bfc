// The state actions for skills, weapons, death, hostility and the model's look.

#include "engine/render/material.h"
#include "game/combat/active_skill.h"
#include "game/core/routine_helpers.h"
#include "game/data/entities/entity_config.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/states/unit_state_action.h"
#include "game/world/units/unit.h"

namespace tide {

/// The cast, and with it the command, lasts as long as the state.
class FsmCastSkill : public UnitStateAction {
  REFLECTED(FsmCastSkill, UnitStateAction)

  void OnEnter() override {
    Finish();
    if (skill()) skill()->StartCastSkill();
  }
  void OnExit() override {
    if (skill()) skill()->FinishCastSkill();
    unit()->commandReceiver->FinishCommand();
  }
  Handle<ActiveSkill> skill() const { return unit()->survivalActor ? unit()->survivalActor->activeSkill : nullptr; }
};
REFLECT(FsmCastSkill) {}

class FsmSelectPreferredWeapon : public UnitStateAction {
  REFLECTED(FsmSelectPreferredWeapon, UnitStateAction)
  void OnEnter() override {
    // Disarmed, the unit would never pick a target again.
    if (const Handle<AttackerComponent> weapon = unit()->GetPreferredWeapon()) unit()->SetActiveWeapon(weapon);
    Finish();
  }
};
REFLECT(FsmSelectPreferredWeapon) {}

class FsmSetUnitDeath : public UnitStateAction {
  REFLECTED(FsmSetUnitDeath, UnitStateAction)
  void OnEnter() override {
    entity()->Disappear();
    Finish();
  }
};
REFLECT(FsmSetUnitDeath) {}

class FsmSetHostileType : public UnitStateAction {
  REFLECTED(FsmSetHostileType, UnitStateAction)

 public:
  /// `Default` is that of the unit's row.
  HostileType hostileType = HostileType::Hostile;

 protected:
  void OnEnter() override {
    unit()->hostileType = hostileType == HostileType::Default ? unit()->entityConfig()->hostileType : hostileType;
    Finish();
  }
};
REFLECT(FsmSetHostileType) { FIELD(hostileType); }

/// The model wears the material for as long as the state lasts.
class FsmSetEntityMaterial : public UnitStateAction {
  REFLECTED(FsmSetEntityMaterial, UnitStateAction)

 public:
  Ref<Material> material;

 protected:
  void OnEnter() override { entity()->SetModelMaterial(material, true); }
  void OnExit() override { entity()->ResetModelMaterial(); }
};
REFLECT(FsmSetEntityMaterial) { FIELD(material); }

/// Waits for its effect, if it has been given one.
class FsmSetVoxelizeMaterial : public StateAction {
  REFLECTED(FsmSetVoxelizeMaterial, StateAction)

 public:
  Ref<RoutineWrapper> voxelizeEffect;

 protected:
  void OnUpdate() override {
    if (!voxelizeEffect || !voxelizeEffect->running()) Finish();
  }
};
REFLECT(FsmSetVoxelizeMaterial) {}

}  // namespace tide
