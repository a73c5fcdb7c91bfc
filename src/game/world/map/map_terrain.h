#pragma once

#include "game/core/singleton.h"

namespace tide {

class Terrain;

/// The stage's ground and its extent. Bounds are worked out at their first use, unless the scene gives them.
class MapTerrain : public Singleton<MapTerrain> {
  REFLECTED(MapTerrain, Singleton<MapTerrain>)

 public:
  Handle<Terrain> terrain();
  Handle<SceneObject> floor();
  Bounds worldBounds();
  void SetWorldBounds(Bounds bounds) { worldBounds_ = bounds; }
  /// What the camera may show. Empty until the world bounds are known.
  Bounds cameraBounds();

  /// What touches and the camera aim at.
  Plane floorPlane;
  /// The share of the world's width and depth that the camera bounds leave out.
  float margin = 0.2f;

 protected:
  void OnWake() override;

 private:
  Bounds MeasureWorld();

  Handle<Terrain> terrain_;
  Handle<SceneObject> floor_;
  Bounds worldBounds_;
  Bounds cameraBounds_;
};

}  // namespace tide
