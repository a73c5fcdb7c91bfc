#pragma once

#include "game/core/singleton.h"

namespace tide {

class NavTagShape;
class Pathfinder;

/// Marks the ground inside the `NavTagShape` beside it as for enemies only.
class SurvivalGraphUpdate : public Component {
  REFLECTED(SurvivalGraphUpdate, Component)

 public:
  static constexpr int EnemyOnlyNodeTag = 2;

  void Apply();

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Handle<NavTagShape> shape_;
};

/// Marks the enabled areas again whenever tiles of the navigation mesh have been rebuilt.
class SurvivalGraphUpdateHandler : public Singleton<SurvivalGraphUpdateHandler> {
  REFLECTED(SurvivalGraphUpdateHandler, Singleton<SurvivalGraphUpdateHandler>)

 public:
  int Count() const { return graphUpdateList.count(); }

  /// In the order in which they were enabled.
  List<Handle<SurvivalGraphUpdate>> graphUpdateList;

 protected:
  void SingletonInitialize() override;

 private:
  void ApplyAll();
};

/// Adds the stored graph of another pathfinder to the active one when its scene starts.
class PathGraphDataLoader : public Component {
  REFLECTED(PathGraphDataLoader, Component)

 public:
  Handle<Pathfinder> pathfinder;

 protected:
  void OnFirstFrame() override;
};

}  // namespace tide
