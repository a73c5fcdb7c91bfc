#pragma once

#include "engine/render/mesh.h"
#include "engine/terrain/island_description.h"

namespace tide {

class TerrainLayer;

inline constexpr float kSeaLevel = -0.6f;
inline constexpr const char* kTerrainLayerFolder = "terrain/";

/// Throws if there is none of that name.
Ref<TerrainLayer> LoadTerrainLayer(const std::string& name);

/// All that an island's meshes depend on, as plain values.
struct IslandRecipe {
  struct Layer {
    Color color, patchColor, edgeColor;
  };

  static IslandRecipe Of(const IslandDescription& island, const std::function<MeshData(const Scatter&)>& modelOf);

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
