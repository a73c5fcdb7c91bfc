#pragma once

#include "engine/render/terrain.h"

namespace tide {

/// Swaps a terrain's layers for region textures and back, so that regions can be painted as ground is.
class TerrainEditAddon : public Component {
  REFLECTED(TerrainEditAddon, Component)

 public:
  /// A copy of the weight texture of that index.
  static Ref<Texture> GetAlphaMap(const Terrain& terrain, int index);
  /// Copies of the textures become the weights, four layers to each.
  static void SetTerrainAlphamap(Terrain& terrain, const List<Ref<Texture>>& textures);

  Handle<Terrain> terrain();
  bool RegionEditMode();
  void SetupForRegionEdit();
  void SetupForTerrainEdit();
  void CloneAlphamapToRegionControl();

  List<Ref<Texture>> terrainRegionTextures;
  /// What the terrain had before the region edit.
  Ref<Texture> terrainAlphaMap;
  List<Ref<TerrainLayer>> terrainLayers;
  /// The painted regions.
  Ref<Texture> regionControl;
  bool editRegion = false;

 protected:
  void OnEnable() override { terrain_ = GetComponent<Terrain>(); }

 private:
  Handle<Terrain> terrain_;
};

/// Exports the weight textures of the terrain beside it.
class TerrainTools : public Component {
  REFLECTED(TerrainTools, Component)

 public:
  /// Of n by n pixels: a quarter turn, and each row mirrored.
  static List<Color32> RotateMatrix(const List<Color32>& matrix, int n);
  static List<Color32> FlipMatrix(const List<Color32>& matrix, int n);
  /// As PNG files in the data folder.
  void ExportAlphaMap() const;

  bool rotate = false;
  bool flip = false;
};

}  // namespace tide
