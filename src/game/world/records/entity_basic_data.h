#pragma once

#include "game/data/entities/entity_type.h"
#include "game/world/records/component_data.h"
#include "game/world/records/savable_object.h"

namespace tide {

class EntityListRef;
class StatusEffectData;

/// The basic state of an entity, which uses this very record as its live state.
class EntityBasicData : public IComponentData {
  REFLECTED(EntityBasicData, IComponentData)

 public:
  EntityBasicData() : IComponentData("Entity") {}

  std::string entityState;
  bool isDead = false;
  int team = 0;
  bool selected = false;
  bool isSelectable = false;
  bool notOccupySpace = false;
  /// Of the corpse made from this entity, once there is one.
  std::string corpseId;
  bool isCutsceneEntity = false;
  bool willGenerateCorpse = true;
  bool canBeRevived = false;
  bool movementAIEnabled = true;
  bool behaviourEnabled = true;
  /// Rebuilt at each extraction.
  std::optional<List<Ref<StatusEffectData>>> statusEffectList;
  SavableEntity killedBy;
  bool inRecruitIsland = false;
  int adReviveCount = 0;
  /// The workers of a collector.
  Ref<EntityListRef> minions;
  /// None until the row's sub-entities have been made.
  Ref<EntityListRef> subEntities;
  /// The row that a construction site turns into.
  std::string morphResultId;
  /// The entity that a worker belongs to.
  SavableEntity master;
  /// Always 0: the entity holds its upkeep itself.
  int upkeep = 0;
  /// Refreshed at each extraction.
  SavableEntity lastHitBy;
  double lastHitTime = 0;
  double lastDamageReceivedTime = -1;

  // Not saved.
  EntityAppearEffect appearEffect = EntityAppearEffect::Fade;
  EntityDisappearEffect disappearEffect = EntityDisappearEffect::Fade;
  /// Whether a restore attaches the sub-entities again.
  bool handleSubentities = true;
};

}  // namespace tide
