/*
 * Bakes an island document into four meshes and a template that places them. RecipeOf reads and
 * checks the description and builds the models to scatter. EmitMeshes hands the pack four jobs
 * that share one deferred run of MeshIsland, under a fingerprint of the recipe. TemplateOf refers
 * to those meshes by path, so its suffixes must match the ones used there.
 */
#include <future>

#include "engine/render/terrain.h"
#include "engine/terrain/island_mesher.h"
#include "pack/art/model_builder.h"

namespace tide {
namespace {

constexpr const char* kMesherVersion = "island 4";
constexpr float kMostCells = 250'000;

void Check(const IslandDescription& island) {
  const Rect extent = island.Extent();
  if (island.slope < 0.1f) throw Error("The slope is at least 0.1 wide");
  // Compares areas rather than dividing by the cell: at a cell of 0.5 the island may cover 62,500
  // square units. The negated form also turns away NaN, and the second test catches a negative
  // cell, whose square would pass.
  if (!(extent.width * extent.height <= kMostCells * island.cell * island.cell) || island.cell <= 0) {
    throw Error("The island is too large for its 'cell'");
  }
  for (const Scatter& scatter : island.scatter) {
    if (!island.LayerNames().Contains(scatter.on)) throw Error("The island has no ground " + scatter.on);
    if (scatter.every < 0.25f) throw Error("'every' is at least 0.25");
  }
}

IslandRecipe RecipeOf(Pack& pack, const SourceDocument& document) {
  const auto island = pack.Read<IslandDescription>(document.body);
  // Must come before the recipe is made, so that no models are built for a description that is
  // turned down.
  Check(island);
  return IslandRecipe::Of(island, [&](const Scatter& scatter) {
    return ModelBuilder(pack).Build(
        List<Shape>{{.use = scatter.use, .with = scatter.with, .recolor = scatter.recolor}});
  });
}

// The description merely names the scattered models, so their contents are hashed in as well;
// otherwise a changed model would leave the text as it was. The version has to change when
// MeshIsland gives other results for the same recipe.
std::string FingerprintOf(const IslandRecipe& recipe) {
  std::string text = kMesherVersion + ToJson(recipe.island);
  for (const auto& [color, patch, edge] : recipe.layers) text += color.ToHexRgb() + patch.ToHexRgb() + edge.ToHexRgb();
  for (const MeshData& model : recipe.scatterModels) text += Md5Hex(model.Serialize());
  return text;
}

void EmitMeshes(Pack& pack, const std::string& path, const IslandRecipe& recipe) {
  // Whichever of the four jobs runs first meshes the island for all of them.
  const std::shared_future<IslandMeshes> meshes = std::async(std::launch::deferred, MeshIsland, recipe);
  const std::string fingerprint = FingerprintOf(recipe);
  // Each job keeps its own copy of the shared future, so it can run after this function has
  // returned. The suffix joins the fingerprint because the four meshes would otherwise share the
  // same one.
  const auto emit = [&](const char* suffix, MeshData IslandMeshes::* mesh) {
    pack.EmitBaked(path + suffix, Mesh::StaticType(), fingerprint + suffix,
                   [meshes, mesh] { return (meshes.get().*mesh).Serialize(); });
  };
  emit("_ground", &IslandMeshes::ground);
  emit("_walkable", &IslandMeshes::walkable);
  emit("_cliffs", &IslandMeshes::cliffs);
  emit("_cover", &IslandMeshes::cover);
}

Json Node(const char* layer, Vec3 position, Json components) {
  return Json::MakeObject({{"layer", layer},
                           {"position", Json::MakeArray({position.x, position.y, position.z})},
                           {"components", std::move(components)}});
}

Json TemplateOf(const std::string& path, const IslandDescription& island) {
  const auto component = [](const char* name, std::initializer_list<Json::Member> fields) {
    return Json::MakeObject({{name, Json::MakeObject(fields)}});
  };
  const Rect extent = island.Extent();
  // The extent lies flat on the ground: its y is the world's z. The three meshes hang at this
  // corner, while the sea sits at the origin.
  const Vec3 corner(extent.x, 0, extent.y);
  Json layers;
  for (const std::string& name : island.LayerNames()) layers.Add(kTerrainLayerFolder + name);
  Json ground = component("Terrain", {{"mesh", path + "_ground"},
                                      {"walkable", path + "_walkable"},
                                      {"size", Json::MakeArray({extent.width, 0, extent.height})},
                                      {"layers", layers},
                                      {"castShadows", false}});
  // Adds the collider beside the Terrain component, in the same object of components.
  ground.Set("MeshCollider", Json::MakeObject());
  const Json children = Json::MakeObject({
      {"Ground", Node("Floor", corner, ground)},
      {"Cliffs", Node("Floor", corner, component("MeshRenderer", {{"mesh", path + "_cliffs"}}))},
      {"Cover",
       Node("Default", corner, component("MeshRenderer", {{"mesh", path + "_cover"}, {"castShadows", false}}))},
      {"Sea", Node("Water", {0, kSeaLevel, 0}, component("Water", {{"castShadows", false}}))},
  });
  return Json::MakeObject({{"children", children}});
}

void BakeIsland(Pack& pack, const SourceDocument& document) {
  const IslandRecipe recipe = RecipeOf(pack, document);
  EmitMeshes(pack, document.path, recipe);
  Json root = TemplateOf(document.path, recipe.island);
  // The template is put together from nothing, so it borrows the document's location.
  root.location = document.body.location;
  pack.EmitTemplate(document.path, std::move(root));
}

PACK_KIND("island", BakeIsland);

}  // namespace
}  // namespace tide
