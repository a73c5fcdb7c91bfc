#pragma once

#include "engine/render/mesh_renderer.h"

namespace tide {

/// One kind of ground, such as sand or grass.
class TerrainLayer : public Asset {
  REFLECTED(TerrainLayer, Asset)

 public:
  Color color = Color::white;
  /// The ground drifts between `color` and this in broad patches.
  Color patchColor = Color::white;
  /// A thin band along its border.
  Color edgeColor = Color::white;
  /// Multiplies the colours if it is set, repeating every `tileSize` units.
  Ref<Texture> diffuseTexture;
  float tileSize = 4;
};

/// The ground of an island, baked from a `kind: island` description. Its object stands at the corner with the least
/// x and z, and it reaches `size` from there. The mesh's material indexes are those of `layers`.
class Terrain : public MeshRenderer {
  REFLECTED(Terrain, MeshRenderer)

 public:
  void Collect(DrawList& list) override;

  Vec3 size;
  List<Ref<TerrainLayer>> layers;
  /// The level ground at height 0 alone, without shores and cliffs, in the space of this object.
  Ref<Mesh> walkable;
  /// Where the layers are painted, for the map tools: four layers to a texture, one in each channel.
  List<Ref<Texture>> layerWeights;

 protected:
  Ref<Material> DefaultMaterial() const override;
};

}  // namespace tide
