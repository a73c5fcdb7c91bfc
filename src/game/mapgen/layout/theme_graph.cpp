/*
 * Turns a marker into spawn records by trying the props listed under its name. Loading gives the
 * props their ids, and dressing then filters them, picks templates and composes placements, with
 * its draws taken from the caller's random stream.
 */
#include "game/mapgen/layout/theme_graph.h"

#include "game/mapgen/layout/layout_model.h"

namespace tide {

REFLECT(SelectorRule) {}
REFLECT(TransformRule) {}

REFLECT(ThemeProp) {
  FIELD(object);
  FIELD(templates);
  FIELD(probability);
  FIELD(consumesMarker);
  FIELD(affectsNavigation);
  FIELD(offset);
  FIELD(selector);
  FIELD(transform);
}

REFLECT(ThemeGraph) { FIELD(markers); }

namespace {

// The inner offset is turned by the outer rotation and added in unscaled units.
Placement Compose(const Placement& outer, const Placement& inner) {
  return {outer.position + outer.rotation * inner.position, outer.rotation * inner.rotation, outer.scale * inner.scale};
}

}  // namespace

void ThemeGraph::OnLoaded() {
  for (auto& [caption, props] : markers) {
    for (int i = 0; i < props.count(); ++i) props[i].nodeId = fmt::format("{}/{}/{}", assetPath, caption, i);
  }
}

bool ThemeGraph::Dress(const Marker& marker, Handle<LayoutModel> model, LayoutRandom& random,
                       List<SpawnRecord>& records) const {
  const List<ThemeProp>* props = markers.Find(marker.name);
  if (!props) return false;
  for (const ThemeProp& prop : *props) {
    if (prop.selector && !prop.selector->CanSelect(marker, model, random)) continue;
    // A probability of 1 or more draws no number, so lowering it below 1 shifts the draws that
    // follow.
    if (prop.probability < 1 && !random.Chance(prop.probability)) continue;
    Placement local = prop.transform ? prop.transform->GetTransform(marker, model, random) : Placement();
    local.position += prop.offset;
    const int index = prop.templates ? random.NextIndex(prop.templates->count()) : 0;
    // The record points into this graph's prop list, so the graph must outlive it unchanged.
    records.Add({&prop, index, Compose(marker.transform, local), marker.name, marker.cellId});
    if (prop.consumesMarker) return true;
  }
  return false;
}

}  // namespace tide
