#pragma once

#include "engine/scene/component.h"

namespace tide {

/// An area whose ground can be given a tag: `points`, or else the footprint of the object's collider.
class NavTagShape : public Component {
  REFLECTED(NavTagShape, Component)

 public:
  /// An outline in the object's space.
  List<Vec3> points;
  bool modifyTag = true;
  int tag = 0;

  /// Tags the ground inside, now. It holds until the tile is rebuilt for a cut; this raises no `TilesRebuilt`.
  void Apply();
};

}  // namespace tide
