#pragma once

#include "engine/render/mesh.h"
#include "engine/terrain/island_description.h"

namespace tide {

inline constexpr float kSeaLevel = -0.6f;

/// All that an island's meshes depend on, as plain values.
struct IslandRecipe {
  struct Layer {
    Color color, patchColor, edgeColor;
  };

  IslandDescription island;
  /// In the order of `LayerNames`.
  List<Layer> layers;
  /// One for each entry of `scatter`.
  List<MeshData> scatterModels;
};

/// Placed from the lower corner of the island's extent.
struct IslandMeshes {
  MeshData ground, walkable, cliffs, cover;
};

/// Lays uneven triangles over the island and cuts them along every outline, so that borders come out crisp.
IslandMeshes MeshIsland(const IslandRecipe& recipe);

}  // namespace tide
