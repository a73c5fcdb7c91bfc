/*
 * Builds the parts of an entity that its row asks for: movement, health, survival, scanner, state
 * machine, behaviour trees, loot and weapons. InstantiateComponents runs this once per object and
 * then registers the synchronizers it finds, including those on the new parts. Nearly every part
 * goes through InstantiateComponent, which spawns a pooled copy below its parent, and
 * ReleaseComponent gives such a copy back. CloneModel instead copies the look, and if asked the
 * collider, of another entity's template.
 */
#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/fsm/state_machine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/global_var.h"
#include "game/data/entities/entity_config.h"
#include "game/data/entities/loot_table_config.h"
#include "game/presentation/effects/general_hit_effect.h"
#include "game/presentation/materials/fade_material.h"
#include "game/survival/building/nav_mesh_collider_cut.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/units/states/fsm_start_behaviour_tree.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/records/data_synchronizer_group.h"
#include "game/world/records/unit_synchronizers.h"
#include "game/world/registry/entity_factory.h"

namespace tide {

namespace {

std::string ComponentPath(const std::string& name) { return GlobalVar::ResourcesPath::EntityComponents + name; }

/// The saved team is not applied yet, so this goes by the template's.
const char* MovementTemplate(const Entity& entity, const EntityConfig& config) {
  // Flying outranks the team: a flying unit of the player's team still gets MovementFlying.
  if (config.movementType == EntityMovementType::Flying) return "MovementFlying";
  return entity.IsPlayerTeam() ? "MovementPlayer" : "MovementEnemy";
}

void AddWeapons(Unit& unit, const EntityConfig& config) {
  for (int i = 0; i < config.weaponConfigs().count(); ++i) {
    if (const Handle<AttackerComponent> weapon = unit.AddWeapon(config.weaponConfigs()[i], false, true)) {
      // The index is the place in the row, not a count of weapons added. If the second of three
      // yields none, the others keep 0 and 2, and ApplyConfig still finds their rows.
      weapon->GetComponent<WeaponDataSynchronizer>()->weaponIndex = i;
    }
  }
}

// The set joins states that start the same tree, so it is added once. An action without a name
// falls back to the row's default, and if that is empty too it adds nothing; a default of "Patrol"
// gives "BehaviorTree/BT_Patrol".
List<std::string> BehaviourTreePaths(const StateMachine& machine, const EntityConfig& config) {
  Set<std::string> paths;
  for (const MachineState& state : machine.states()) {
    for (const Ref<FsmStartBehaviourTree>& action : state.ActionsOfType<FsmStartBehaviourTree>()) {
      const std::string& name = action->behaviourTreeName.empty() ? config.defaultBT : action->behaviourTreeName;
      if (!name.empty()) paths.Add("BehaviorTree/BT_" + name);
    }
  }
  return paths.ToList();
}

Handle<SceneObject> ModelOf(Handle<SceneObject> original) {
  if (const Handle<ClipPlayer> animation = original->GetComponentInChildren<ClipPlayer>()) {
    const Handle<SceneObject> parent = animation->object()->parent();
    // Takes the parent so that the parts beside the animated one come along, but not the
    // template's root, which would copy the whole entity. A player at root/Model/Rig gives Model;
    // one at root/Rig gives Rig.
    return parent && parent != original ? parent : animation->object();
  }
  if (const Handle<MeshRenderer> mesh = original->GetComponentInChildren<MeshRenderer>()) return mesh->object();
  return original->GetComponentInChildren<SkinnedMeshRenderer>()->object();
}

void CloneCollider(const Entity& original, Entity& entity) {
  const Handle<SceneObject> child = original.object()->Find("Collider");
  // A child named "Collider" is preferred to the entity's own collider.
  const Handle<Collider> source = child ? child->GetComponent<Collider>() : original.entityCollider();
  const Handle<Collider> copy = Instantiate(source, entity.object());
  // The copy loses the parents of its source, so their scale is folded in: a parent at 2 and a
  // source at 1.5 give 3.
  copy->object()->SetLocalScale(source->object()->lossyScale());
  entity.SetEntityCollider(copy);

  const Handle<NavMeshColliderCut> cut = entity.GetComponent<NavMeshColliderCut>();
  if (!cut || !cut->enabled()) return;
  // The cut must be pointed at the new collider before it is initialized again.
  cut->cutCollider = copy;
  cut->Initialize();
}

}  // namespace

void EntityFactory::InstantiateComponents(Handle<Entity> entity) {
  // A pooled object keeps its parts between uses, and a second pass would double them. Without a
  // row the flag stays unset, so a later call can still do the work.
  if (entity->componentInstantiated || !entity->entityConfig()) return;
  CreateComponentsFromConfig(*entity, *entity->entityConfig());

  DataSynchronizerGroup& group = *entity->dataSynchronizerGroup();
  // Follows the creation of the parts, so that their synchronizers are found as well; clearing
  // first prevents double entries.
  group.ClearComponentSynchronizerList();
  for (const auto& synchronizer : entity->GetComponentsInChildren<IComponentDataSynchronizer>()) {
    group.RegisterComponentSynchronizer(synchronizer);
  }
  entity->componentInstantiated = true;
}

void EntityFactory::CreateComponentsFromConfig(Entity& entity, const EntityConfig& config) {
  const auto add = [&](const std::string& name) { InstantiateComponent(entity.object(), ComponentPath(name)); };
  const Handle<Unit> unit = dynamic_cast<Unit*>(&entity);

  if (config.hp > 0) AddAttackable(entity, config);
  if (config.maxSpeed > 0) add(MovementTemplate(entity, config));
  if (config.IsPlayerControllable()) add("PlayerChar");
  // A hero gets SurvivalHero in place of Survival, never both.
  if (config.IsHero()) {
    add("SurvivalHero");
  } else if (config.IsSurvival()) {
    add("Survival");
  }
  if (!config.weaponIds.empty()) add("Scanner");
  if (!config.fsm.empty()) {
    add(config.fsm);
    // The machine has to be added first, because its states name the trees.
    if (unit) AddBTUsedInFsm(entity.object(), unit->commandFsm(), config);
  }
  if (const Ref<LootTableConfig> loot = config.lootTable(); loot && !loot->entries.empty()) add("Lootable");
  if (!config.weaponConfigs().empty()) AddWeapons(*unit, config);
}

void EntityFactory::AddAttackable(Entity& entity, const EntityConfig& config) {
  const Handle<SceneObject> attackable = InstantiateComponent(entity.object(), ComponentPath("Attackable"));
  // Without an effect in the row, the template's own stays.
  if (!attackable || config.damagingEffect.empty()) return;
  attackable->GetComponent<GeneralHitEffect>()->damagingEffect =
      UIResourceManager::Instance()->LoadDamagingEffect(config.damagingEffect);
}

void EntityFactory::AddBTUsedInFsm(Handle<SceneObject> object, Handle<StateMachine> machine,
                                   const EntityConfig& config) {
  if (!machine) return;
  // The states are searched once per row id; later entities of the row reuse the list, even an
  // empty one.
  if (!entityBehaviourTreeLookup_.Contains(config.id))
    entityBehaviourTreeLookup_[config.id] = BehaviourTreePaths(*machine, config);
  for (const std::string& path : entityBehaviourTreeLookup_.At(config.id)) {
    if (const Handle<SceneObject> tree = InstantiateComponent(object, path)) {
      RTSExtensions::GetRootUnit(object)->behaviorTrees.Add(tree->GetComponent<BehaviorTree>());
    }
  }
}

Handle<SceneObject> EntityFactory::InstantiateComponent(Handle<SceneObject> parent, const std::string& path) {
  const Handle<SceneObject> original = LoadTemplate(path);
  if (!original) {
    Log::Error("Cannot instantiate component: {}", path);
    return nullptr;
  }
  const Handle<SceneObject> object = ObjectPoolManager::Instance()->SpawnObject(original);
  object->SetParent(parent, false);
  // A pooled copy may carry the transform of its last use, so it is reset to sit exactly on its
  // parent.
  object->SetLocalPosition(Vec3::zero);
  object->SetLocalRotation(Quat::identity);
  object->SetLocalScale(Vec3::one);
  return object;
}

Handle<SceneObject> EntityFactory::InstantiateAura(Handle<SceneObject> parent) {
  return InstantiateComponent(parent, ComponentPath("Aura"));
}

void EntityFactory::ReleaseComponent(Handle<SceneObject> object) {
  // The pool leaves it to a copy to switch itself off, and a free aura must not go on noticing entities.
  object->SetActive(false);
  // Taken off the entity before release, so that later searches through the entity's children do
  // not find it.
  object->SetParent(ObjectPoolManager::Instance()->root());
  ObjectPoolManager::Instance()->ReleaseObject(object);
}

Handle<SceneObject> EntityFactory::CloneModel(const std::string& templatePath, Handle<Entity> entity,
                                              bool cloneCollider, bool disableAnimator) {
  const Handle<Entity> original = LoadTemplate(templatePath)->GetComponent<Entity>();
  const Handle<SceneObject> model = Instantiate(ModelOf(original->object()), entity->object());
  entity->SetModel(model);
  // Has to follow the copying, so that the search can find the new model's renderers.
  entity->fadeMaterial()->SearchRenderers();
  if (cloneCollider) CloneCollider(*original, *entity);
  // Only an animator on the copy's top object is switched off; one deeper down keeps running.
  if (const Handle<Animator> animator = disableAnimator ? model->GetComponent<Animator>() : nullptr)
    animator->SetEnabled(false);
  return model;
}

}  // namespace tide
