#include "engine/nav/nav_ground.h"
#include "engine/terrain/island_description.h"
#include "pack/pack.h"

namespace tide {
namespace {

/// `kind: stored_ground`: walkable ground that a stage's own scan cannot find, stored for a `PathGraphDataLoader` to
/// add to the stage's paths.
struct StoredGroundDescription {
  REFLECTED_STRUCT(StoredGroundDescription)

  /// Where the ground lies, in (x, z).
  List<Region> areas;
  /// Its height above the level ground.
  float height = 0;
  int seed = 0;
};

REFLECT(StoredGroundDescription) {
  FIELD(areas);
  FIELD(height);
  FIELD(seed);
}

void BakeStoredGround(Pack& pack, const SourceDocument& document) {
  const auto description = pack.Read<StoredGroundDescription>(document.body);
  if (description.areas.empty()) throw Error("Stored ground needs at least one area");
  const int16_t height = static_cast<int16_t>(RoundToInt(description.height / NavGround::kCellHeight));
  NavGround ground;
  for (const Region& area : description.areas) {
    const Rect extent = area.Extent();
    const Vec2Int from = NavGround::CellOf(extent.min()), to = NavGround::CellOf(extent.max());
    for (int z = from.y; z <= to.y; ++z) {
      for (int x = from.x; x <= to.x; ++x) {
        const Vec2 middle{(static_cast<float>(x) + 0.5f) * NavGround::kCellSize,
                          (static_cast<float>(z) + 0.5f) * NavGround::kCellSize};
        if (area.DistanceTo(middle, description.seed) > 0) continue;
        ground.TileAt(NavGround::TileOf({x, z}))[NavGround::IndexInTile({x, z})] = height;
      }
    }
  }
  if (ground.tiles.count() > NavGround::kMaxTiles) throw Error("Stored ground covers more than a mesh can hold");
  const Bytes bytes = ground.Serialize();
  pack.EmitBytes(document.path, TextAsset::StaticType(), std::string(bytes.begin(), bytes.end()));
}

PACK_KIND("stored_ground", BakeStoredGround);

}  // namespace
}  // namespace tide
