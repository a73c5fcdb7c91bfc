/*
 * Tests and applies one modifier, and keeps the stage's record of the entities it has touched,
 * which EntityManager reads to undo it.
 */
#include "game/world/registry/entity_modifier.h"

#include "game/stage/entity_modifier_data.h"
#include "game/stage/stage_data_manager.h"
#include "game/world/entity/entity.h"

namespace tide {

EntityModifier::EntityModifier(std::string sourceId, Predicate predicate, Handler modifierApplyAction,
                               Handler modifierExitAction, bool cacheable)
    : sourceId(std::move(sourceId)),
      predicate(std::move(predicate)),
      modifierApplyAction(modifierApplyAction),
      modifierExitAction(modifierExitAction),
      cacheable(cacheable) {}

// The predicate is asked first, so it must cope with dead entities.
bool EntityModifier::CanApplyTo(Entity& entity) const { return predicate(entity) && !entity.isDead(); }

void EntityModifier::Apply(EntityManager& sender, const EntityEventArgs& args) const {
  // The record is gone if another modifier of the same source has been removed.
  Ref<EntityModifierData>& record = StageDataManager::Instance()->GetStageData()->entityModifierData[sourceId];
  if (!record) record = MakeRef<EntityModifierData>();
  // Noted before the handler runs, so that the entity is already on record if the handler removes
  // the modifier.
  record->entities->Add(args.entity);
  modifierApplyAction(sender, args);
}

}  // namespace tide
