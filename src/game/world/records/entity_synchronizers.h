#pragma once

#include "game/combat/attackable_component.h"
#include "game/world/entity/entity.h"
#include "game/world/records/component_data_synchronizer.h"
#include "game/world/records/component_records.h"

namespace tide {

/// Makes the "Entity" record the entity's live state.
class EntityBasicDataSynchronizer : public ComponentDataSynchronizer<EntityBasicData, Entity> {
  REFLECTED(EntityBasicDataSynchronizer, ComponentDataSynchronizer<EntityBasicData, Entity>)

 public:
  void ApplyConfig(const EntityConfig&) override {}
  Ref<IComponentData> ExtractData() override;

 protected:
  void ApplyData(const Ref<EntityBasicData>& record) override;
};

/// Saves the placement of its object.
class TransformDataSynchronizer : public ComponentDataSynchronizer<TransformData, Component> {
  REFLECTED(TransformDataSynchronizer, ComponentDataSynchronizer<TransformData, Component>)

 public:
  void ApplyConfig(const EntityConfig&) override {}
  Ref<IComponentData> ExtractData() override;
  void ForgetData() override;

 protected:
  void OnWake() override { templateScale_ = object()->localScale(); }
  void ApplyData(const Ref<TransformData>& record) override;

 private:
  Vec3 templateScale_ = Vec3::one;
};

/// Sets hit points and armour from the row, and saves what is left of the former.
class AttackableDataSynchronizer : public ComponentDataSynchronizer<AttackableData, AttackableComponent> {
  REFLECTED(AttackableDataSynchronizer, ComponentDataSynchronizer<AttackableData, AttackableComponent>)

 public:
  void ApplyConfig(const EntityConfig& config) override;
  Ref<IComponentData> ExtractData() override;
  void ForgetData() override;

 protected:
  void ApplyData(const Ref<AttackableData>& record) override;
};

}  // namespace tide
