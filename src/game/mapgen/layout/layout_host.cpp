/*
 * Turns a layout into a dressed dungeon: the builder fills the model and emits markers, themes
 * turn markers into spawn records, and the pooled provider turns records into scene objects. Build
 * runs the whole chain, while ReapplyTheme starts at the markers without calling BuildDungeon.
 * Collaborators are looked up among the components on each call, so only the themes are stored
 * here.
 */
#include "game/mapgen/layout/layout_host.h"

#include "engine/nav/pathfinder.h"

namespace tide {

REFLECT(LayoutHost) { FIELD(dungeonThemes); }

void LayoutHost::Build(const SceneObjectInstantiator& instantiator) {
  const List<Handle<LayoutListener>> listeners = GetComponents<LayoutListener>();
  const Handle<LayoutModel> model = ActiveModel();
  if (model) {
    for (const auto& listener : listeners) listener->OnPreDungeonBuild(*this, *model);
    model->ResetModel();
  }
  Builder()->BuildDungeon(Config(), model);
  // Without a layout, both later hooks and the theme step are skipped, so no objects are pooled or
  // placed here.
  if (!Builder()->isLayoutBuilt()) return;
  for (const auto& listener : listeners) listener->OnPostDungeonLayoutBuild(*this, *model);

  ReapplyTheme(instantiator);
  if (const Handle<Pathfinder> navigation = GetComponent<Pathfinder>()) navigation->Scan();
  for (const auto& listener : listeners) listener->OnPostDungeonBuild(*this, *model);
}

void LayoutHost::ReapplyTheme(const SceneObjectInstantiator& instantiator) {
  EmitMarkers();
  ApplyThemes(instantiator, {});
}

void LayoutHost::DestroyDungeon() {
  const List<Handle<LayoutListener>> listeners = GetComponents<LayoutListener>();
  for (const auto& listener : listeners) listener->OnPreDungeonDestroy(*this);
  if (const Handle<PooledSceneProvider> provider = GetComponent<PooledSceneProvider>()) {
    // Starting and stopping with no placement between them pools all of this host's objects, then
    // destroys them as unused.
    provider->OnDungeonBuildStart();
    provider->OnDungeonBuildStop();
  }
  ActiveModel()->ResetModel();
  for (const auto& listener : listeners) listener->OnDungeonDestroyed(*this);
}

void LayoutHost::EmitMarkers() {
  LayoutBuilder& builder = *Builder();
  builder.EmitMarkers();
  // Emitters run after the builder and before the listeners, which are therefore handed the
  // markers once every emitter has run.
  for (const auto& emitter : GetComponents<MarkerEmitter>()) emitter->EmitMarkers(builder);
  for (const auto& listener : GetComponents<LayoutListener>()) {
    listener->OnDungeonMarkersEmitted(*this, *ActiveModel(), builder.markers);
  }
}

List<SpawnRecord> LayoutHost::ChooseProps(const List<Ref<ThemeGraph>>& overrideThemes) const {
  const Handle<LayoutModel> model = ActiveModel();
  LayoutRandom random(Config()->Seed);
  List<SpawnRecord> records;
  for (const Marker& marker : Builder()->markers) {
    const auto consumes = [&](const Ref<ThemeGraph>& theme) { return theme->Dress(marker, model, random, records); };
    const auto overrides = [&](const Ref<ThemeGraph>& theme) {
      return theme->name == marker.metadata->themeName() && consumes(theme);
    };
    // The first theme to consume a marker ends the search. A marker without metadata skips the
    // overrides, which read it; one that no override consumes falls back to the host's themes.
    if (!marker.metadata || !overrideThemes.Any(overrides)) dungeonThemes.Any(consumes);
  }
  return records;
}

void LayoutHost::ApplyThemes(const SceneObjectInstantiator& instantiator, const List<Ref<ThemeGraph>>& overrideThemes) {
  const Handle<PooledSceneProvider> provider = GetComponent<PooledSceneProvider>();
  if (!provider) return;
  const List<Handle<ItemSpawnListener>> listeners = GetComponents<ItemSpawnListener>();
  // Separate from the generator in ChooseProps, so the number of draws the themes make does not
  // shift the selection's draws.
  LayoutRandom limitRandom(Config()->Seed);

  provider->OnDungeonBuildStart();
  for (const SpawnRecord& record : provider->SelectRecords(ChooseProps(overrideThemes), limitRandom)) {
    const ThemeProp& prop = *record.prop;
    const Handle<SceneObject> item =
        prop.templates ? provider->AddSceneObjectFromArray(prop, record.index, record.transform, instantiator)
                       : provider->AddSceneObject(prop, record.transform, instantiator);
    if (!item) continue;
    for (const auto& listener : listeners) listener->SetMetadata(*item, record);
  }
  provider->OnDungeonBuildStop();
}

}  // namespace tide
