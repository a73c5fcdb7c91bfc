/*
 * Registers the island components for reflection, clears an object's children by name, and tallies
 * a furnished island's objects for the log. The current island sits in run state that
 * `IslandBase::OnWake` fills, so `IslandBase::instance()` has something to give once an island has
 * woken. The tally reads direct children alone and rebuilds `dictionary` on each call.
 */
#include "game/mapgen/authoring/island_base.h"

#include "engine/physics/collider.h"
#include "game/stage/player_start_location.h"
#include "game/world/entity/entity.h"
#include "game/world/registry/scene_preplace_unit_setup.h"

namespace tide {

REFLECT(IslandBase) {
  FIELD(terrainTrans);
  FIELD(objectParent);
  FIELD(unitSetup);
  FIELD(playerStartLocation);
}

REFLECT(RandomIslandBase) {
  FIELD(startPointMarkers);
  FIELD(buildingMarkers);
  FIELD(emptySpaces);
  FIELD(defaultPlayerEntities);
  FIELD(defaultEntitiyLocations);
}

REFLECT(IslandStatistics) {}
REFLECT(MapObjectSummary) { METHOD(CountMapObjects); }

namespace {

struct LastIsland {
  Handle<IslandBase> island;
};

}  // namespace

void DeleteChildren(SceneObject& parent, const std::string& skipName) {
  for (const Handle<SceneObject>& child : parent.children()) {
    if (child->name() != skipName) DestroyNow(child);
  }
}

Handle<IslandBase>& IslandBase::instance() { return RunState<LastIsland>().island; }

void MapObjectSummary::CountMapObjects() {
  dictionary.clear();
  Map<std::string, int> totals;
  for (const Handle<SceneObject>& child : object()->children()) {
    // Copies count with their originals, as the suffix goes first: "Tree01(Clone)" gives "Tree"
    // and "01", while "Rock10" gives "Rock1" and "0". A name without a "0" is left out.
    const std::string name = Replace(child->name(), "(Clone)", "");
    const size_t zero = name.find('0');
    if (zero == name.npos) continue;
    const std::string prefix = name.substr(0, zero), suffix = name.substr(zero);
    // Has to precede the increment, which adds the prefix; so a prefix logs just the first suffix
    // met.
    if (!dictionary.Contains(prefix)) Log::Info(suffix);
    ++dictionary[prefix][suffix];
    ++totals[prefix];
  }

  std::string report;
  for (const auto& [prefix, counts] : dictionary) {
    report += fmt::format("{} total:{}\n", prefix, totals[prefix]);
    for (const auto& [suffix, count] : counts) report += fmt::format("\t{}{} count:{}\n", prefix, suffix, count);
  }
  Log::Info(report);
}

}  // namespace tide
