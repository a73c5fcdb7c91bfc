#pragma once

#include "game/mapgen/layout/layout_host.h"

namespace tide {

class SurvivalDungeonBuilder;

/// The host of an island's layout. Its builder and its scene provider are components of the same object.
class SurvivalDungeon : public LayoutHost {
  REFLECTED(SurvivalDungeon, LayoutHost)

 public:
  /// Lays the island out and spawns it.
  void Build();
  void ReapplyTheme(const SceneObjectInstantiator& instantiator) override;
  Handle<SurvivalDungeonBuilder> DungeonBuilder() const;

  List<Ref<ThemeGraph>> overrideDungeonThemes;
  /// Without it a build ends with the markers.
  bool applytheme = true;
};

}  // namespace tide
