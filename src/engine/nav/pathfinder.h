#pragma once

#include <span>

#include "engine/assets/asset.h"
#include "engine/nav/navigation.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace tide {

class NavMesh;
struct NavGround;

/// What a scan makes walkable.
struct NavScanSettings {
  REFLECTED_STRUCT(NavScanSettings)

  /// The tops of these colliders are the ground. Triggers count.
  LayerMask groundLayers;
  /// These colliders block the ground they stand on.
  LayerMask obstacleLayers;
  /// The distance kept from obstacles and from the edge of the ground.
  float clearance = 0.25f;
  float agentHeight = 2;
  float maxSlope = 45;
  /// Ground below this is under water.
  float minHeight = -1000;
};

/// Owns a scene's navigation mesh, which is one graph. The last one to be enabled is the active one.
class Pathfinder : public Component {
  REFLECTED(Pathfinder, Component)

 public:
  /// None if no scene has one.
  static Handle<Pathfinder> Active();

  /// Without layers of its own, a scan takes "Floor" as ground and "Obstacle" as obstacles.
  NavScanSettings settings;
  /// What a scan covers, in x and z. Without a size, all the ground there is.
  Bounds forcedBounds;
  /// Scans before the first frame, or when the mesh is first needed, unless it was scanned or loaded by then.
  bool scanOnStart = false;
  /// Stored graph bytes, loaded in place of that scan.
  Ref<TextAsset> startupCache;
  /// Real seconds between looks at the cuts.
  float updateInterval = 0.2f;

  /// Builds the mesh from the colliders as they stand, before it returns.
  void Scan();
  /// The scanned ground, without cuts and tags. Empty before a scan or load.
  Bytes Serialize() const;
  /// Replaces the mesh, or adds to it. False, with nothing changed, for damaged bytes.
  [[nodiscard]] bool Load(std::span<const uint8_t> bytes);
  [[nodiscard]] bool LoadAdditive(std::span<const uint8_t> bytes);

  /// None before a scan or load.
  NavMesh* mesh();

 protected:
  void OnEnable() override;
  void OnFirstFrame() override { mesh(); }
  void OnDisable() override;

 private:
  void Build(NavGround ground);

  Ref<NavMesh> mesh_;
  bool startedUp_ = false;
};

}  // namespace tide
