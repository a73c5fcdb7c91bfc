#pragma once

#include "game/world/records/component_data.h"

namespace tide {

class CorpseData;
class EntityBasicData;
class EntityConfig;
class PlayerCorpseData;
class TransformData;

/// An entity as it is saved: its id, its row, and a record for each component that keeps state.
class EntityData : public Record {
  REFLECTED(EntityData, Record)

 public:
  /// A record with a fresh id and no component records.
  static Ref<EntityData> NewObjectData(std::string entityConfigId = {});

  /// Reading an empty id first takes the stage's next one.
  const std::string& id() const { return id_.empty() ? TakeFreshId() : id_; }
  void SetId(std::string id) { id_ = std::move(id); }
  /// The id as it stands, empty where none was taken yet.
  const std::string& savedId() const { return id_; }

  /// None if the entity table has no such row.
  const Ref<EntityConfig>& entityConfig() const { return entityConfig_ ? entityConfig_ : LookUpConfig(); }
  /// Empty without a row.
  std::string templatePath() const;

  /// The first component record of that class, or none.
  template <class D>
  Ref<D> Find() const {
    return componentData.Find([](const Ref<IComponentData>& record) { return record.Is<D>(); }).template As<D>();
  }
  /// Appends a new component record and answers it.
  template <class D>
  Ref<D> Add() {
    const Ref<D> record = MakeRef<D>();
    componentData.Add(record);
    return record;
  }
  Ref<EntityBasicData> entityBasicData() const;
  Ref<TransformData> transformData() const;
  Ref<CorpseData> corpseData() const;
  Ref<PlayerCorpseData> playerCorpseData() const;

  void OnBeforeWrite() { id(); }

  std::string entityConfigId;
  List<Ref<IComponentData>> componentData;
  /// True until the entity has been set up for the first time.
  bool newEntity = true;

 private:
  const std::string& TakeFreshId() const;
  const Ref<EntityConfig>& LookUpConfig() const;

  mutable std::string id_;
  mutable Ref<EntityConfig> entityConfig_;
};

}  // namespace tide
