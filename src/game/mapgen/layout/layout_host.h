#pragma once

#include "game/mapgen/layout/layout_builder.h"
#include "game/mapgen/layout/layout_hooks.h"
#include "game/mapgen/layout/scene_provider.h"

namespace tide {

/// Runs a build with the components beside it: a configuration, a model, a builder, a scene provider, and any
/// listeners and emitters. A `Pathfinder` among them is scanned once all is spawned.
class LayoutHost : public Component {
  REFLECTED(LayoutHost, Component)

 public:
  void Build(const SceneObjectInstantiator& instantiator);
  /// Emits the markers again, and dresses them.
  virtual void ReapplyTheme(const SceneObjectInstantiator& instantiator);
  /// Removes what was built.
  void DestroyDungeon();

  Handle<LayoutConfig> Config() const { return GetComponent<LayoutConfig>(); }
  Handle<LayoutModel> ActiveModel() const { return GetComponent<LayoutModel>(); }
  Handle<LayoutBuilder> Builder() const { return GetComponent<LayoutBuilder>(); }

  /// Tried in order for each marker.
  List<Ref<ThemeGraph>> dungeonThemes;

 protected:
  void EmitMarkers();
  /// A marker whose metadata names one of the override themes tries that theme first.
  void ApplyThemes(const SceneObjectInstantiator& instantiator, const List<Ref<ThemeGraph>>& overrideThemes);

 private:
  List<SpawnRecord> ChooseProps(const List<Ref<ThemeGraph>>& overrideThemes) const;
};

}  // namespace tide
