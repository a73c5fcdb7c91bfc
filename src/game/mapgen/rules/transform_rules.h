#pragma once

#include "game/mapgen/layout/theme_graph.h"

namespace tide {

/// Faces either way, and sinks and shifts a little.
class CliffRoomWallTransformRule : public TransformRule {
  REFLECTED(CliffRoomWallTransformRule, TransformRule)

 public:
  Placement GetTransform(const Marker& marker, Handle<LayoutModel> model, LayoutRandom& random) const override;
};

/// A slight shift, any turn and a slight stretch.
class GridDecoRotateScaleRule : public TransformRule {
  REFLECTED(GridDecoRotateScaleRule, TransformRule)

 public:
  Placement GetTransform(const Marker& marker, Handle<LayoutModel> model, LayoutRandom& random) const override;

  float tileWidth = 3;

 private:
  virtual Quat DrawRotation(LayoutRandom& random) const;
};

/// The same with a tilt.
class GridDecoTransformationRule : public GridDecoRotateScaleRule {
  REFLECTED(GridDecoTransformationRule, GridDecoRotateScaleRule)
  Quat DrawRotation(LayoutRandom& random) const override;
};

/// Anywhere across its tile.
class GridRandomXTransformer : public TransformRule {
  REFLECTED(GridRandomXTransformer, TransformRule)

 public:
  Placement GetTransform(const Marker& marker, Handle<LayoutModel> model, LayoutRandom& random) const override;

  float tileWidth = 4;
};

/// Anywhere on its tile, with any turn, and up to three times as large.
class SmallRockRandomTransformer : public TransformRule {
  REFLECTED(SmallRockRandomTransformer, TransformRule)

 public:
  Placement GetTransform(const Marker& marker, Handle<LayoutModel> model, LayoutRandom& random) const override;

  float tileWidth = 1;
};

/// Anywhere on its tile, with any turn.
class CliffTileRandomTransformer : public TransformRule {
  REFLECTED(CliffTileRandomTransformer, TransformRule)

 public:
  Placement GetTransform(const Marker& marker, Handle<LayoutModel> model, LayoutRandom& random) const override;

  float tileWidth = 3;
};

/// Any turn, and a shift of up to a quarter of a cell, though never towards a side without floor.
class ResourceRandomTransformRule : public TransformRule {
  REFLECTED(ResourceRandomTransformRule, TransformRule)

 public:
  Placement GetTransform(const Marker& marker, Handle<LayoutModel> model, LayoutRandom& random) const override;
};

}  // namespace tide
