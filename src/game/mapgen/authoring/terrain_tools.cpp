/*
 * Switches a terrain between its ground layers and region textures, and exports its weight
 * textures as images. SetupForRegionEdit puts the ground's layers and weights aside and shows the
 * regions; SetupForTerrainEdit stores the painted regions and brings the ground back. The
 * editRegion flag keeps the two in turn. Textures are copied on the way in and out, so that
 * painting on the terrain leaves the stored ones alone.
 */
#include "game/mapgen/authoring/terrain_tools.h"

#include "engine/base/files.h"

namespace tide {

REFLECT(TerrainEditAddon) {
  FIELD(terrainRegionTextures);
  FIELD(terrainAlphaMap);
  FIELD(terrainLayers);
  FIELD(regionControl);
  FIELD(editRegion);
}

REFLECT(TerrainTools) {
  FIELD(rotate);
  FIELD(flip);
}

namespace {

Ref<Texture> CopyOf(const Ref<Texture>& texture) { return Texture::Create(texture->ReadPixels()); }

Ref<TerrainLayer> LayerOf(const Ref<Texture>& texture) {
  const Ref<TerrainLayer> layer = MakeRef<TerrainLayer>();
  layer->diffuseTexture = texture;
  return layer;
}

}  // namespace

Ref<Texture> TerrainEditAddon::GetAlphaMap(const Terrain& terrain, int index) {
  return CopyOf(terrain.layerWeights[index]);
}

void TerrainEditAddon::SetTerrainAlphamap(Terrain& terrain, const List<Ref<Texture>>& textures) {
  terrain.layerWeights = textures.Select(CopyOf);
}

// Looks the terrain up when OnEnable has not found it yet. The setup methods call this first and
// use terrain_ directly afterwards.
Handle<Terrain> TerrainEditAddon::terrain() {
  if (!terrain_) terrain_ = GetComponent<Terrain>();
  return terrain_;
}

bool TerrainEditAddon::RegionEditMode() {
  // Equal, non-zero counts also ensure that both front() calls below have an element.
  if (!terrain() || terrain_->layers.empty() || terrain_->layers.count() != terrainRegionTextures.count()) return false;
  return terrain_->layers.front()->diffuseTexture == terrainRegionTextures.front();
}

void TerrainEditAddon::SetupForRegionEdit() {
  // A second run would save the region layers as if they were the ground's, and the real ones
  // would be lost.
  if (editRegion) return;
  terrainAlphaMap = GetAlphaMap(*terrain(), 0);
  terrainLayers = std::exchange(terrain_->layers, terrainRegionTextures.Select(LayerOf));
  if (regionControl) SetTerrainAlphamap(*terrain_, {regionControl});
  editRegion = true;
}

void TerrainEditAddon::SetupForTerrainEdit() {
  if (!editRegion) return;
  // The painted regions must be read before the ground's weights replace them below.
  regionControl = GetAlphaMap(*terrain(), 0);
  terrain_->layers = terrainLayers;
  SetTerrainAlphamap(*terrain_, {terrainAlphaMap});
  editRegion = false;
}

void TerrainEditAddon::CloneAlphamapToRegionControl() {
  if (!terrainAlphaMap) return;
  regionControl = CopyOf(terrainAlphaMap);
  SetTerrainAlphamap(*terrain(), {terrainAlphaMap, regionControl});
}

List<Color32> TerrainTools::RotateMatrix(const List<Color32>& matrix, int n) {
  List<Color32> rotated;
  // Row r, column c comes from row n - 1 - c, column r. For n = 2, the pixels 0 1 / 2 3 become 2 0
  // / 3 1.
  for (int i = 0; i < n * n; ++i) rotated.Add(matrix[(n - 1 - i % n) * n + i / n]);
  return rotated;
}

List<Color32> TerrainTools::FlipMatrix(const List<Color32>& matrix, int n) {
  List<Color32> flipped;
  for (int i = 0; i < n * n; ++i) flipped.Add(matrix[i / n * n + n - 1 - i % n]);
  return flipped;
}

void TerrainTools::ExportAlphaMap() const {
  const List<Ref<Texture>>& weights = GetComponent<Terrain>()->layerWeights;
  for (int index = 0; index < weights.count(); ++index) {
    Bitmap bitmap = weights[index]->ReadPixels();
    if ((rotate || flip) && bitmap.size.x != bitmap.size.y)
      throw Error("Only square weights can be turned or mirrored");
    // The turn comes before the mirroring, and the order matters: 0 1 / 2 3 ends as 0 2 / 1 3 this
    // way, but as 3 1 / 2 0 the other way round.
    if (rotate) bitmap.pixels = RotateMatrix(bitmap.pixels, bitmap.size.x);
    if (flip) bitmap.pixels = FlipMatrix(bitmap.pixels, bitmap.size.x);
    const std::string path = fmt::format("{}/Textures/Environments/alphamapTextures{:02}.png",
                                         Runtime::Current().options().dataFolder, index);
    Files::Write(path, bitmap.EncodePng());
    Log::Info("WriteAllBytes {}", path);
  }
}

}  // namespace tide
