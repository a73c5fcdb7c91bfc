/*
 * Offers behaviour trees a unit's ranges, command target and main camp under fixed names. Only the
 * unit is kept; the getters fetch the other values anew when called.
 */
#include "engine/behavior/blackboard.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

namespace tide {

/// What a unit's trees may read about it.
class BTBlackboard : public Blackboard {
  REFLECTED(BTBlackboard, Blackboard)

 public:
  // The names are plain strings, so the compiler cannot notice when a tree uses one that was
  // renamed here.
  List<Property> Properties() const override {
    return {{"Range", &Self::Range},
            {"CollectRange", &Self::CollectRange},
            {"InteractWithFacilityRange", &Self::InteractWithFacilityRange},
            {"CastSkillRange", &Self::CastSkillRange},
            {"CommandTarget", &Self::CommandTarget},
            {"CommandTargetPosition", &Self::CommandTargetPosition},
            {"MainCamp", &Self::MainCamp}};
  }

 private:
  float Range() const { return unit().MaxAttackRange(); }
  float CollectRange() const { return unit().CollectRange(); }
  float InteractWithFacilityRange() const { return unit().InterfactWithFacilityRange(); }
  float CastSkillRange() const { return unit().CastSkillRange(); }
  Handle<SceneObject> CommandTarget() const { return ObjectOf(unit().commandTargetEntity()); }
  Vec3 CommandTargetPosition() const { return unit().commandTargetPosition(); }
  Handle<SceneObject> MainCamp() const { return ObjectOf(EntityManager::Instance()->MainCamp()); }

  // Passes a missing entity on as a null object.
  static Handle<SceneObject> ObjectOf(Handle<Entity> entity) { return entity ? entity->object() : nullptr; }
  // Looked up on first use and then kept. The result is dereferenced unchecked, so the
  // blackboard's object must belong to a unit.
  Unit& unit() const {
    if (!unit_) unit_ = RTSExtensions::GetRootUnit(object());
    return *unit_;
  }

  mutable Handle<Unit> unit_;
};
REFLECT(BTBlackboard) {}

}  // namespace tide
