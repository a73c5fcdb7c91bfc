/*
 * Runs an island's layout build with the instantiator that can make entities, and emits the
 * markers anew before the override themes are applied to them.
 */
#include "game/mapgen/survival_dungeon.h"

#include "game/mapgen/builder/survival_dungeon_builder.h"
#include "game/mapgen/survival_pooled_dungeon_scene_provider.h"

namespace tide {

REFLECT(SurvivalDungeon) {
  FIELD(overrideDungeonThemes);
  FIELD(applytheme);
}

// The type of the instantiator matters: SurvivalPooledDungeonSceneProvider casts to it, and leaves
// entities to its base class if it gets another.
void SurvivalDungeon::Build() { LayoutHost::Build(SurvivalDungeonSceneObjectInstantiator()); }

void SurvivalDungeon::ReapplyTheme(const SceneObjectInstantiator& instantiator) {
  EmitMarkers();
  if (applytheme) ApplyThemes(instantiator, overrideDungeonThemes);
}

Handle<SurvivalDungeonBuilder> SurvivalDungeon::DungeonBuilder() const {
  const Handle<LayoutBuilder> builder = Builder();
  Log::Info("SurvivalDungeon:{}", builder ? builder->ToString() : "");
  return builder.As<SurvivalDungeonBuilder>();
}

}  // namespace tide
