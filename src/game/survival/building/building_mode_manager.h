#pragma once

#include "game/core/singleton.h"
#include "game/survival/clock/stage_pause.h"
#include "game/ui/framework/panels/ui_event_args.h"
#include "game/units/control/gesture_type.h"

namespace tide {

class BuildingConfig;
class BuildingModePanel;
class Collider;
class Construction;
class Entity;
class FacilityMarker;
class Material;
class NavMeshColliderCut;
class Renderer;
struct EntityEventArgs;

struct BuildingPositionSelectedEventArgs {
  Vec3 position;
};

/// What a test of the ground looks at.
struct PlacementRules {
  LayerMask layerMask = LayerMask::all;
  /// Whether partial fog is in the way, or only complete fog.
  bool checkPartialFog = true;
  List<Handle<Collider>> ignoreColliders;
};

/// Lets the player place a building on the stage's grid, or pick a spot for a given footprint. The stage is paused
/// meanwhile.
class BuildingModeManager : public Singleton<BuildingModeManager> {
  REFLECTED(BuildingModeManager, Singleton<BuildingModeManager>)

 public:
  /// `Transform` only reports the confirmed position.
  MEMBER_ENUM(BuildingMode, Construction, Transform);
  using Colliders = List<Handle<Collider>>;
  /// By x, then by z.
  using CellGrid = List<List<bool>>;

  static constexpr float GRID_SIZE = 2;

  Event<BuildingModeManager&, const BuildingPositionSelectedEventArgs&> BuildingPositionSelected;
  Event<> ConstructionCountUpdated;

  // The mode.

  void EnterBuildMode(BuildingMode mode, Ref<BuildingConfig> buildingConfig = nullptr,
                      const Colliders& ignoreColliders = {},
                      const List<Handle<NavMeshColliderCut>>& ignoreColliderCuts = {});
  /// Harmless while the mode is off.
  void ExitBuildMode();
  bool isOn() const { return on_; }
  BuildingMode buildingMode() const { return buildingMode_; }

  // Placing.

  /// Makes the ghost of the building, in the middle of the screen.
  bool StartBuild(Ref<BuildingConfig> buildingConfig, const Colliders& ignoreColliders = {});
  Handle<FacilityMarker> currentFacilityMarker() const { return currentFacilityMarker_; }
  const Ref<BuildingConfig>& selectedBuildingConfig() const { return selectedBuildingConfig_; }
  bool ValidateBuildingConfig(const BuildingConfig& config, std::string& failMsg) const;
  bool CanConfirmPosition() const;
  void HandleOnBuildingModePanelResponded(const UIEventArgs& response);
  void HandleOnTouchObject(Handle<SceneObject> touched, GestureType gesture, Vec3 point, Vec2 screenPosition);
  void HandleOnClickSelectedBuilding();
  void HandleOnConfirmBuild();
  void HandleOnCancelBuild();
  void HandleOnReturn() { HandleOnClickSelectedBuilding(); }

  // Construction sites, of which the base allows only so many.

  List<Handle<tide::Construction>> GetConstructions() const;
  int constructionCount() const { return constructionCount_; }
  bool IsAnyWorkerFree() const;

  // The grid.

  static Vec2Int WorldToGrid(Vec3 worldPosition);
  /// An odd side is centred on a cell, an even one on an edge.
  static Vec3 GridToWorld(Vec2Int cell, Vec2Int size);
  /// From the centre of a footprint to the centre of one of its cells.
  static Vec3 CellOffset(Vec2Int cell, Vec2Int size);
  CellGrid FindValidWithDimension(Vec3 center, Vec2Int size, const PlacementRules& rules, bool& allValid);
  bool IsBuildAreaValid(Vec3 center, Vec2Int size, const PlacementRules& rules);
  /// Remembered for each position until `ResetPointCache`.
  bool IsBuildPositionValid(Vec3 position, Vec3 halfExtents, const PlacementRules& rules);
  void ResetPointCache() { validPosition_.clear(); }

  // Set in the scene.

  Handle<FacilityMarker> facilityMarkerTemplate;
  /// The grid lines on the ground, shown while the mode is on.
  Handle<Renderer> gridProjector;
  Ref<Material> gridProjectorMaterial;

 protected:
  void SingletonInitialize() override;
  void OnTeardown() override;

 private:
  void OnStageSaveLoaded();
  void FitGridOverlay();
  void OnPanelEvent(UIPanelEventType type);
  void CountConstruction(const EntityEventArgs& args, int change);
  void ShowInterface();
  void HideInterface();
  void RefreshPanel();
  void SetColliderCutsEnabled(bool enabled);
  void ChooseBuilding(const Ref<BuildingConfig>& config);
  void OfferBaseUpgrade();
  void Build();
  void PlaceConstruction(Vec3 position);
  void RemoveMarker();

  bool on_ = false;
  BuildingMode buildingMode_ = BuildingMode::Construction;
  Handle<FacilityMarker> currentFacilityMarker_;
  Ref<BuildingConfig> selectedBuildingConfig_;
  Handle<BuildingModePanel> buildingModePanel_;
  /// Switched off for the placement.
  List<Handle<NavMeshColliderCut>> colliderCuts_;
  List<Handle<tide::Construction>> constructions_;
  int constructionCount_ = 0;
  /// Where the ghost stood when the player went back to the list; below the ground until then.
  Vec3 lastMarkerPos_{0, -1, 0};
  float originalSelectOverlapsize_ = 0;
  List<Handle<Entity>> selectedEntitiesTargetBeforeBuild_;
  /// By the bits of the exact position.
  Map<Vec3Int, bool> validPosition_;
  /// Held while the mode is on.
  StagePause pause_;
};

}  // namespace tide
