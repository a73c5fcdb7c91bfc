#pragma once

#include "game/data/survival/building_config.h"

namespace tide {

class BoxCollider;
class Collider;
class Entity;
class EntityConfig;
class Material;
class Renderer;
struct PlacementRules;

/// The ghost of a building that is being placed: its model as a hologram, a tile for each cell of its footprint,
/// its reach, and a mark on each resource it would work on.
class FacilityMarker : public Component {
  REFLECTED(FacilityMarker, Component)

 public:
  /// After every move; true if the spot may be confirmed.
  Event<bool> OnUpdatePosition;

  void SetBuildingConfig(Ref<BuildingConfig> buildingConfig, Ref<EntityConfig> entityConfig);
  void SetDimensions(Vec2Int dimension, float gridSize);
  void SetIgnoreColliders(List<Handle<Collider>> colliders) { ignoreObjects_ = std::move(colliders); }
  void SetTargetResourceEffect(std::string resourceId);

  /// Snaps to the cell of `point`; with `findValid`, to the nearest valid spot within two cells.
  void SetPosition(Vec3 point, bool findValid);
  Vec3 FindValidPosition(Vec3 point) const;
  bool IsPositionValid(Vec3 point) const;
  /// As of the last move, unless forced.
  bool IsValidLocation(bool force = false) const;
  Vec3 GetConstructPosition() const { return position(); }
  int NumOfTargetResource() const { return targetResourceEffects_.count(); }
  BuildingFilterType TargetBuildingType() const { return buildingConfig_->filter_type; }

  static LayerMask CreateLayerMask(bool exclude, const List<int>& layers);
  static List<int> GetMasks(LayerMask mask);

  /// In cells.
  Vec2Int dimension;
  Vec2Int lastGridPosition{-999, -999};

  // Set in the template.

  Ref<Material> material;
  Ref<Material> invalidPositionMaterial;
  Ref<Material> buildingMaterial;
  Ref<Material> invalidBuildingMaterial;
  Ref<Material> auraMaterial;
  Ref<Material> invalidAuraMaterial;
  LayerMask ignoreLayerMasks;
  Handle<BoxCollider> boxCollider;
  Handle<SceneObject> tileContainer;
  Handle<Renderer> tileTemplate;
  Handle<Renderer> auraRenderer;
  Handle<SceneObject> targetEffectTemplate;
  /// Holds the model.
  Handle<Entity> entity;

 protected:
  void OnTeardown() override;

 private:
  PlacementRules Rules() const;
  void ReadReach();
  void ShowValidity();
  void UpdateTargetResourceEffects();
  bool IsTargetResource(Handle<Entity> candidate) const;
  Routine AnimateMaterials();

  List<List<Handle<Renderer>>> tiles_;
  List<Handle<Collider>> ignoreObjects_;
  Ref<BuildingConfig> buildingConfig_;
  Ref<EntityConfig> entityConfig_;
  float auraRadius_ = -1;
  std::string targetResourceId_;
  bool showTargetResourceEffect_ = false;
  /// By entity id.
  Map<std::string, Handle<SceneObject>> targetResourceEffects_;
  bool validLocation_ = false;
  List<Ref<Material>> buildingAnimaMats_;
  RoutineHandle materialAnimation_;
};

}  // namespace tide
