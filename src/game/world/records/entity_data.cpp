/*
 * Makes an entity's saved record and fills in its id and config row when they are first needed.
 * Both sit in mutable members, so even const readers can trigger the work. The typed accessors
 * search the component records by class.
 */
#include "game/world/records/entity_data.h"

#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/world/records/component_records.h"
#include "game/world/records/entity_basic_data.h"
#include "game/world/records/survival_records.h"

namespace tide {

REFLECT(EntityData) {
  FIELD(id_);
  FIELD(entityConfigId).RefersTo("EntityConfig");
  FIELD(componentData);
  FIELD(newEntity);
}

Ref<EntityData> EntityData::NewObjectData(std::string entityConfigId) {
  const Ref<EntityData> record = MakeRef<EntityData>();
  record->TakeFreshId();
  record->entityConfigId = std::move(entityConfigId);
  return record;
}

// Each call draws another number and overwrites the id, so readers go through id(), which comes
// here only while the id is empty.
const std::string& EntityData::TakeFreshId() const {
  return id_ = std::to_string(StageDataManager::Instance()->NewEntityId());
}

// A missing row leaves the cache empty, so the next read looks again. A row once found stays, even
// if entityConfigId changes later.
const Ref<EntityConfig>& EntityData::LookUpConfig() const {
  return entityConfig_ = GameConfigManager::Instance()->entityConfig.GetDict().Get(entityConfigId);
}

std::string EntityData::templatePath() const { return entityConfig() ? entityConfig()->templatePath : std::string(); }

Ref<EntityBasicData> EntityData::entityBasicData() const { return Find<EntityBasicData>(); }
Ref<TransformData> EntityData::transformData() const { return Find<TransformData>(); }
Ref<CorpseData> EntityData::corpseData() const { return Find<CorpseData>(); }
Ref<PlayerCorpseData> EntityData::playerCorpseData() const { return Find<PlayerCorpseData>(); }

}  // namespace tide
