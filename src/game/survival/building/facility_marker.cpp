/*
 * Shows the ghost of a building on the grid and judges whether it may stand there.
 * SetBuildingConfig supplies the model and the reach, and SetDimensions the tiles. After that each
 * SetPosition snaps the ghost to the grid, tests its cells, recolours tiles and model, updates the
 * marks on resources in reach and tells listeners whether the place can be confirmed. The result
 * of the latest test stays in validLocation_ for the confirm step.
 */
#include "game/survival/building/facility_marker.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/core/global_var.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/survival/building/building_mode_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/game_utils.h"
#include "game/world/registry/entity_factory.h"

namespace tide {

namespace {

constexpr float kGridSize = BuildingModeManager::GRID_SIZE;
constexpr int kSearchRings = 2;
constexpr int kLayerCount = 32;
constexpr float kPickHeight = 0.2f;
constexpr float kCastHeight = 10;
constexpr char kHologramShader[] = "HologramShader";

// Gives the first sub-entity that stores items, as the base's reach is read from there. Ids
// without a config are passed over, and the result is null if none fits.
Ref<EntityConfig> StorageRowOf(const EntityConfig& base) {
  for (const std::string& id : base.subEntities) {
    const Ref<EntityConfig> row = GameConfigManager::Instance()->entityConfig[id];
    if (row && HasFlag(row->property, EntityPropertyFlag::ItemStorage)) return row;
  }
  return nullptr;
}

}  // namespace

REFLECT(FacilityMarker) {
  FIELD(material);
  FIELD(invalidPositionMaterial);
  FIELD(buildingMaterial);
  FIELD(invalidBuildingMaterial);
  FIELD(auraMaterial);
  FIELD(invalidAuraMaterial);
  FIELD(ignoreLayerMasks);
  FIELD(boxCollider);
  FIELD(tileContainer);
  FIELD(tileTemplate);
  FIELD(auraRenderer);
  FIELD(targetEffectTemplate);
  FIELD(entity);
}

void FacilityMarker::OnTeardown() {
  // The effects are made without a parent, so they would outlive the marker if they weren't
  // destroyed here.
  for (const auto& [id, effect] : targetResourceEffects_) Destroy(effect);
}

// What it shows.

void FacilityMarker::SetBuildingConfig(Ref<BuildingConfig> buildingConfig, Ref<EntityConfig> entityConfig) {
  buildingConfig_ = std::move(buildingConfig);
  if (entityConfig->templatePath.empty()) return;
  entityConfig_ = std::move(entityConfig);
  showTargetResourceEffect_ = false;
  EntityFactory::Default()
      ->CloneModel(entityConfig_->templatePath, entity, false, true)
      ->SetLayerRecursively(object()->layer());

  if (buildingConfig_->show_aura) ReadReach();
  // ReadReach leaves -1 when it finds no reach, which keeps the aura hidden.
  const bool showAura = buildingConfig_->show_aura && auraRadius_ > 0;
  auraRenderer->object()->SetActive(showAura);
  // The scale is a diameter: a radius of 6 gives 12.
  if (showAura) auraRenderer->object()->SetLocalScale(Vec3::one * 2 * auraRadius_);
}

void FacilityMarker::ReadReach() {
  using Params = EntityConfig::ResourceCollectorParams;
  auraRadius_ = -1;
  // The first case that fits decides: a base station uses its storage, an armed building the range
  // of its first weapon, and others their radius parameter. The weapon case marks no resources.
  if (HasFlag(entityConfig_->property, EntityPropertyFlag::BaseStation)) {
    const Ref<EntityConfig> storage = StorageRowOf(*entityConfig_);
    if (!storage || !storage->parameters) return;
    auraRadius_ = storage->GetParameters<Params>()->radius;
    SetTargetResourceEffect({});
  } else if (!entityConfig_->weaponConfigs().empty()) {
    auraRadius_ = entityConfig_->weaponConfigs().front()->range;
  } else if (const float* radius = entityConfig_->parameterDict().Find("radius")) {
    auraRadius_ = *radius;
    const std::string& resourceId = entityConfig_->GetParameters<Params>()->targetResourceId;
    if (!resourceId.empty()) SetTargetResourceEffect(resourceId);
  }
}

void FacilityMarker::SetTargetResourceEffect(std::string resourceId) {
  // The map is emptied here, so marks for an earlier target don't mix with the new ones.
  for (const auto& [id, effect] : std::exchange(targetResourceEffects_, {})) Destroy(effect);
  targetResourceId_ = std::move(resourceId);
  showTargetResourceEffect_ = true;
}

void FacilityMarker::SetDimensions(Vec2Int size, float gridSize) {
  dimension = size;
  const Vec3 cells(static_cast<float>(size.x), 0, static_cast<float>(size.y));
  // A thin box over the whole footprint, resting on the ground. For 3 by 2 cells of size 2 it
  // measures 6 by 0.2 by 4.
  boxCollider->SetSize((cells * gridSize).WithY(kPickHeight));
  boxCollider->SetCenter({0, kPickHeight / 2, 0});

  tiles_.assign(size.x, {});
  for (int x = 0; x < size.x; ++x) {
    for (int z = 0; z < size.y; ++z) {
      const Handle<Renderer> tile = Instantiate(tileTemplate, tileContainer);
      tile->object()->SetActive(true);
      // Same offsets and same x, z order as FindValidWithDimension, which lets ShowValidity pair
      // tiles with results by index.
      tile->object()->SetLocalPosition(BuildingModeManager::CellOffset({x, z}, size));
      tiles_[x].Add(tile);
    }
  }
}

// Placement.

LayerMask FacilityMarker::CreateLayerMask(bool exclude, const List<int>& layers) {
  LayerMask mask;
  for (const int layer : layers) mask = mask | LayerMask::OfLayer(layer);
  return exclude ? ~mask : mask;
}

List<int> FacilityMarker::GetMasks(LayerMask mask) {
  List<int> layers;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (mask.Contains(layer)) layers.Add(layer);
  }
  return layers;
}

PlacementRules FacilityMarker::Rules() const {
  // The ignored layers are inverted into the mask of layers that the cast can hit. For the
  // Transform building type partial fog is no obstacle, just complete fog.
  return {CreateLayerMask(true, GetMasks(ignoreLayerMasks)), TargetBuildingType() != BuildingFilterType::Transform,
          ignoreObjects_};
}

bool FacilityMarker::IsPositionValid(Vec3 point) const {
  return BuildingModeManager::Instance()->IsBuildAreaValid(point, dimension, Rules());
}

// Without force this is the result of the last SetPosition. With it the cells are asked again,
// though the manager may answer from its cache.
bool FacilityMarker::IsValidLocation(bool force) const { return force ? IsPositionValid(position()) : validLocation_; }

Vec3 FacilityMarker::FindValidPosition(Vec3 point) const {
  // Tries the point itself, then the 3 by 3 and the 5 by 5 cells around it, so a nearer ring wins.
  // Cells asked twice mostly come from the cache. If nothing fits, the point comes back unchanged
  // and the marker shows as invalid.
  for (int ring = 0; ring <= kSearchRings; ++ring) {
    for (int x = -ring; x <= ring; ++x) {
      for (int z = -ring; z <= ring; ++z) {
        const Vec3 candidate = point + Vec3(static_cast<float>(x), 0, static_cast<float>(z)) * kGridSize;
        if (IsPositionValid(candidate)) return candidate;
      }
    }
  }
  return point;
}

void FacilityMarker::SetPosition(Vec3 point, bool findValid) {
  const Vec2Int cell = BuildingModeManager::WorldToGrid(point);
  // A move within the same cell changes nothing, so the tests and the event are skipped. A
  // requested search runs regardless.
  if (cell == lastGridPosition && !findValid) return;
  // With a side of 3, x = 5.3 falls in cell 2 and snaps to 5; with a side of 2 it snaps to 4.
  const Vec3 snapped = BuildingModeManager::GridToWorld(cell, dimension);
  object()->SetPosition(findValid ? FindValidPosition(snapped) : snapped);
  // Read back from the object, because the search may have ended in another cell.
  lastGridPosition = BuildingModeManager::WorldToGrid(position());

  // Has to come before the event below, since it sets the validLocation_ that the event reports.
  ShowValidity();
  if (showTargetResourceEffect_) UpdateTargetResourceEffects();
  OnUpdatePosition.SafeInvoke(validLocation_ && BuildingModeManager::Instance()->CanConfirmPosition());
}

void FacilityMarker::ShowValidity() {
  const BuildingModeManager::CellGrid cells =
      BuildingModeManager::Instance()->FindValidWithDimension(position(), dimension, Rules(), validLocation_);
  for (int x = 0; x < tiles_.count(); ++x) {
    for (int z = 0; z < tiles_[x].count(); ++z) {
      tiles_[x][z]->SetSharedMaterial(cells[x][z] ? material : invalidPositionMaterial);
    }
  }
  // Without a model the tiles alone show the state.
  if (!entity || !entity->model) return;

  entity->SetModelMaterial(validLocation_ ? buildingMaterial : invalidBuildingMaterial, true);
  // Collected anew each time, because the line above has just replaced the model's materials.
  buildingAnimaMats_.clear();
  for (const Handle<Renderer>& renderer : entity->model->GetComponentsInChildren<Renderer>()) {
    if (renderer.Is<ParticleSystem>()) continue;
    buildingAnimaMats_.AddRange(renderer->sharedMaterials().Where(
        [](const Ref<Material>& shown) { return shown->shader()->shaderName == kHologramShader; }));
  }
  // The old routine is stopped first, or each move would leave one more running.
  materialAnimation_.Stop();
  materialAnimation_ = StartRoutine(AnimateMaterials());
}

Routine FacilityMarker::AnimateMaterials() {
  while (true) {
    // Unscaled time keeps the hologram moving while build mode has the stage paused.
    const auto t = static_cast<float>(Time::unscaledNow());
    for (const Ref<Material>& hologram : buildingAnimaMats_)
      hologram->SetVector("_TimeValue", {t / 20, t, 2 * t, 3 * t});
    co_await NextFrame();
  }
}

// Target resources.

bool FacilityMarker::IsTargetResource(Handle<Entity> candidate) const {
  if (!candidate || !candidate->IsResource() || candidate->entityConfig()->collectableByHero) return false;
  const bool wanted =
      TargetBuildingType() == BuildingFilterType::Transform || candidate->entityConfig()->resId == targetResourceId_;
  // A resource in complete fog gets no mark, which would give its place away.
  return wanted && !GameUtils::IsInCompleteFog(candidate->object()->position());
}

void FacilityMarker::UpdateTargetResourceEffects() {
  Set<std::string> inReach;
  // The sphere is swept from height 10 down to -10, so resources count whatever the height of
  // their ground.
  for (const RaycastHit& hit : Physics::SphereCastAll({position().WithY(kCastHeight), Vec3::down}, auraRadius_,
                                                      2 * kCastHeight, GlobalVar::LayerMasks::resourcesLayer())) {
    const Handle<Entity> resource = RTSExtensions::GetRootEntity(hit.object());
    if (!IsTargetResource(resource)) continue;
    inReach.Add(resource->id());
    // Keyed by entity id, so a resource hit through several colliders gets one mark, and a mark
    // from the previous position is used again.
    Handle<SceneObject>& effect = targetResourceEffects_[resource->id()];
    if (!effect) effect = Instantiate(targetEffectTemplate);
    effect->SetPosition(resource->object()->position());
    effect->SetActive(true);
  }
  // Removes the marks of resources that the last move left out of reach.
  for (const std::string& id : targetResourceEffects_.Keys()) {
    if (inReach.Contains(id)) continue;
    Destroy(targetResourceEffects_.At(id));
    targetResourceEffects_.Remove(id);
  }
  auraRenderer->SetSharedMaterial(inReach.empty() ? invalidAuraMaterial : auraMaterial);
}

}  // namespace tide
