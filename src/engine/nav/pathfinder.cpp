/*
 * Makes navigation meshes from scanned or stored ground and keeps the list of enabled pathfinders
 * in `NavSystem`. Scanning, loading, adding and enabling again all end in `Build`, which applies
 * the present cuts, raises the mesh version and tells the listeners.
 */
#include "engine/nav/pathfinder.h"

#include "engine/base/text.h"
#include "engine/nav/nav_system.h"

namespace tide {

REFLECT(NavScanSettings) {
  FIELD(groundLayers);
  FIELD(obstacleLayers);
  FIELD(clearance);
  FIELD(agentHeight);
  FIELD(maxSlope);
  FIELD(minHeight);
}

REFLECT(Pathfinder) {
  FIELD(settings);
  FIELD(forcedBounds);
  FIELD(scanOnStart);
  FIELD(startupCache);
  FIELD(updateInterval);
}

Handle<Pathfinder> Pathfinder::Active() {
  const List<Handle<Pathfinder>>& enabled = RunState<NavSystem>().pathfinders;
  return enabled.empty() ? nullptr : enabled.back();
}

void Pathfinder::OnEnable() {
  RunState<NavSystem>().pathfinders.Add(this);
  // The cuts may have changed meanwhile.
  if (mesh_) Build(mesh_->ground());
}

void Pathfinder::OnDisable() {
  RunState<NavSystem>().pathfinders.Remove(Handle(this));
  // Another pathfinder's mesh, or none, may be the active one now.
  RunState<NavSystem>().MeshChanged();
}

NavMesh* Pathfinder::mesh() {
  if (!mesh_ && (scanOnStart || startupCache) && !std::exchange(startedUp_, true)) {
    // A cache that cannot be parsed leads to a scan, even with `scanOnStart` off.
    if (!startupCache || !Load(ToBytes(startupCache->text))) Scan();
  }
  return mesh_.get();
}

void Pathfinder::Scan() { Build(NavGround::Scan(settings, forcedBounds)); }

Bytes Pathfinder::Serialize() const { return mesh_ ? mesh_->ground().Serialize() : Bytes(); }

bool Pathfinder::Load(std::span<const uint8_t> bytes) {
  std::optional<NavGround> ground = NavGround::Parse(bytes);
  if (ground) Build(std::move(*ground));
  return ground.has_value();
}

bool Pathfinder::LoadAdditive(std::span<const uint8_t> bytes) {
  const std::optional<NavGround> added = NavGround::Parse(bytes);
  if (!added) return false;
  // Works on a copy, so that going over the tile limit leaves the present mesh as it was.
  NavGround ground = mesh() ? mesh_->ground() : NavGround();
  ground.Merge(*added);
  if (ground.tiles.count() > NavGround::kMaxTiles) return false;
  Build(std::move(ground));
  return true;
}

// The ground comes by value, since `OnEnable` passes that of the very mesh dropped here.
void Pathfinder::Build(NavGround ground) {
  NavSystem& system = RunState<NavSystem>();
  // Without a mesh the flush only reads the cuts, and every tile is then built once.
  startedUp_ = true;
  mesh_ = nullptr;
  system.FlushCuts();
  mesh_ = MakeRef<NavMesh>(std::move(ground), system.Cutouts());
  system.MeshChanged();
  system.TilesRebuilt.SafeInvoke();
}

}  // namespace tide
