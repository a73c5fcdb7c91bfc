/*
 * Sets up one material for each ground layer, with its texture and tiling, before the mesh is
 * drawn.
 */
#include "engine/render/terrain.h"

namespace tide {

REFLECT(TerrainLayer) {
  FIELD(color);
  FIELD(patchColor);
  FIELD(edgeColor);
  FIELD(diffuseTexture);
  FIELD(tileSize);
}

REFLECT(Terrain) {
  FIELD(size);
  FIELD(layers);
  FIELD(walkable);
  FIELD(layerWeights);
}

void Terrain::Collect(DrawList& list) {
  if (sharedMaterials().count() < layers.count()) {
    SetSharedMaterials(List<Ref<Material>>(layers.size(), sharedMaterial()));
  }
  for (int i = 0; i < layers.count(); ++i) {
    // Once a layer's texture is in place, later frames stop here and leave the material alone.
    if (MaterialAt(i)->mainTexture() == layers[i]->diffuseTexture) continue;
    const Ref<Material>& material = materials()[i];
    material->SetMainTexture(layers[i]->diffuseTexture);
    // A `tileSize` of 4 gives a scale of 0.25, so one repeat spans four units.
    material->SetTextureScale("_MainTex", Vec2::one / layers[i]->tileSize);
  }
  MeshRenderer::Collect(list);
}

Ref<Material> Terrain::DefaultMaterial() const { return Assets::Load<Material>("render/materials/ground"); }

}  // namespace tide
