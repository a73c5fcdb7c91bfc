#pragma once

#include "engine/terrain/island_mesher.h"
#include "game/mapgen/layout/layout_hooks.h"

namespace tide {

class TerrainLayer;

/// Gives a layout natural ground: the island of docs/art.md, shaped around its markers. Every point of floor stays
/// level and dry. A stored navigation mesh fits it as long as the cliffs' markers are not drawn at random.
class LandscapeTransformer : public LayoutListener {
  REFLECTED(LandscapeTransformer, LayoutListener)

 public:
  /// Paint or a cliff around the markers of some names.
  struct Patch {
    REFLECTED_STRUCT(Patch)

    List<std::string> markers;
    std::string layer;
    /// How far it reaches beyond its markers' cells.
    float grow = 0;
    float rough = 1;
    /// About how much of that area it takes, in blotches some `blotch` across.
    float share = 1;
    float blotch = 24;
    float height = 2.5f;
  };

  void OnDungeonMarkersEmitted(LayoutHost& host, LayoutModel& model, List<Marker>& markers) override;
  void OnDungeonDestroyed(LayoutHost& host) override;
  void CheckContent(ContentCheck& check) const override;

  /// The kinds of ground, the beach and what is strewn. Its regions and its seed come from the build.
  IslandDescription island;
  /// Corners and notches smaller than this are rounded off.
  float smoothingDistance = 5;
  /// The coast lies this far from the floor on average, and wanders by `rough`.
  float coastDistance = 3;
  float rough = 6;
  List<Patch> paint;
  List<Patch> cliffs;
  /// The ground of the trails between connected rooms; none if empty.
  std::string trailLayer;
  float trailWidth = 2.4f;

 private:
  IslandDescription Describe(const LayoutModel& model, const List<Marker>& markers) const;
  List<Region> Trails(const LayoutModel& model, int seed) const;

  Handle<SceneObject> land_;
};

}  // namespace tide
