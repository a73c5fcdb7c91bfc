#pragma once

#include "engine/render/mesh.h"
#include "pack/art/model_description.h"

namespace tide {

/// How a `kind: icon` document pictures its model. docs/art.md explains each field.
struct IconView {
  REFLECTED_STRUCT(IconView)

  Vec2Int size{160, 160};
  float turn = 30;
  float tilt = 25;
  float roll = 0;
  /// The share of the model's height, from its feet, that is left out of the framing.
  float crop = 0;
  float zoom = 1;
  Vec2 shift;
  float outline = 2.5f;
  Color background = Color::clear;
  std::optional<Color> backgroundTop;
};

/// Draws a model with a key light, its shadows and an outline. Needs no context, and runs on any thread.
Bitmap PaintIcon(const MeshData& model, const IconView& view);

}  // namespace tide
