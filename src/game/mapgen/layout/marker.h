#pragma once

#include "game/mapgen/layout/point_set.h"

namespace tide {

/// What an emitter adds to a marker for the theme step.
class MarkerMetadata {
 public:
  virtual ~MarkerMetadata() = default;
  /// The override theme that dresses the marker; empty for the host's own themes.
  virtual std::string themeName() const = 0;
};

struct Placement {
  Vec3 position;
  Quat rotation;
  Vec3 scale = Vec3::one;

  bool operator==(const Placement&) const = default;
};

/// A named place that themes put objects on.
struct Marker {
  static constexpr int kNoCell = -1;
  /// On every point of floor.
  static constexpr const char* kGround = "Ground";

  std::string name;
  Placement transform;
  GridPoint gridPosition;
  int cellId = kNoCell;
  Ref<MarkerMetadata> metadata;
};

}  // namespace tide
