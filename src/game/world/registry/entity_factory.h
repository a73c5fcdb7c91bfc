#pragma once

#include "engine/engine.h"

namespace tide {

class Entity;
class EntityConfig;
class EntityData;
class StateMachine;
class SurvivalItemConfig;
class SurvivalItemData;

/// Makes every entity of a stage: takes its object from the pool, adds the components that its row asks for,
/// applies the row and the saved records, and announces it to the registry.
class EntityFactory : public Component {
  REFLECTED(EntityFactory, Component)

 public:
  /// The factory that woke last.
  static Handle<EntityFactory> Default();

  Event<Handle<SceneObject>> EntityCreated;

  // Each answers the new entity's root object, or none. Unless stacking is allowed, the entity moves to the
  // nearest free spot on the navigation mesh.

  Handle<SceneObject> CreateEntity(Ref<EntityData> record, bool allowStacking);
  /// A negative team leaves the template's. A hero of team 0 is made as a player character and never stacks.
  Handle<SceneObject> CreateEntityWithConfig(const std::string& configId, int team, Vec3 position, bool allowStacking);
  Handle<SceneObject> CreateEntityWithConfig(const EntityConfig& config, int team, Vec3 position, bool allowStacking);
  /// Grants the character if the player does not own it yet.
  Handle<SceneObject> CreatePlayerCharacter(const std::string& characterId, Vec3 position, bool allowStacking,
                                            bool inRecruitIsland);
  Handle<SceneObject> CreateDeployable(const SurvivalItemConfig& deployable, Vec3 position);
  Handle<SceneObject> CreateConstruction(const std::string& targetConfigId, Vec3 position);
  /// `items` maps item ids to counts.
  Handle<SceneObject> CreatePowerupBox(const Map<std::string, int>& items, Vec3 position);
  Handle<SceneObject> CreatePowerupBox(const List<Ref<SurvivalItemData>>& items, Vec3 position);
  Handle<SceneObject> CreatePowerupBoxNearFirstCharacter(const Map<std::string, int>& items);

  // The steps of a creation. A restore runs the first two for every entity before it runs the third for any.

  Handle<SceneObject> InstantiateEntityObject(const EntityConfig& config);
  /// Without a record the entity keeps its own, emptied and with a fresh id.
  void SetObjectData(Handle<SceneObject> object, Ref<EntityData> record);
  void RunEntitySetupPipeline(Handle<SceneObject> object);

  /// Does its work once for each pooled object.
  void InstantiateComponents(Handle<Entity> entity);
  void ApplyConfig(Handle<SceneObject> object, const EntityConfig& config);
  virtual void ApplyData(Handle<SceneObject> object, const EntityData& record);

  // Parts of entities.

  /// Spawns a pooled copy of the template at `path` below `parent`.
  Handle<SceneObject> InstantiateComponent(Handle<SceneObject> parent, const std::string& path);
  Handle<SceneObject> InstantiateAura(Handle<SceneObject> parent);
  void ReleaseComponent(Handle<SceneObject> object);
  /// Gives `entity` a copy of the model of another entity's template, and answers the copy.
  Handle<SceneObject> CloneModel(const std::string& templatePath, Handle<Entity> entity, bool cloneCollider,
                                 bool disableAnimator);

  /// `counts` is by row id.
  void PreloadStageEntityDict(const Map<std::string, int>& counts);

 protected:
  void OnWake() override;

 private:
  Handle<SceneObject> LoadTemplate(const std::string& path);
  Handle<SceneObject> LoadEntityTemplate(const EntityConfig& config);
  void PreloadEntity(const EntityConfig& config);
  void CreateComponentsFromConfig(Entity& entity, const EntityConfig& config);
  void AddAttackable(Entity& entity, const EntityConfig& config);
  void AddBTUsedInFsm(Handle<SceneObject> object, Handle<StateMachine> machine, const EntityConfig& config);

  /// By row id, the templates of the behaviour trees that the row's command machine starts.
  Map<std::string, List<std::string>> entityBehaviourTreeLookup_;
  /// By path. Asking the bundles may open a file, which takes longer than all the rest of a creation.
  Map<std::string, Handle<SceneObject>> templates_;
};

}  // namespace tide
