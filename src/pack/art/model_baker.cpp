#include "pack/art/model_builder.h"

namespace tide {
namespace {

Json JsonOf(Vec3 vector) { return Json::MakeArray({vector.x, vector.y, vector.z}); }

/// Puts `components` and `children`, as a description gives them, onto an object of the template.
void Attach(Json& node, const Json& components, const Json& children) {
  for (const auto& [key, extra] : {std::pair("components", &components), std::pair("children", &children)}) {
    if (!extra->isNull()) MergeJson(node, Json::MakeObject({{key, *extra}}));
  }
}

Json PartsBelow(const ModelDescription& model, const std::string& parent) {
  Json nodes = Json::MakeObject();
  for (const auto& [name, part] : model.parts) {
    if (part.parent != parent) continue;
    Json node = Json::MakeObject(
        {{"position", JsonOf(part.at)}, {"rotation", JsonOf(part.rotate)}, {"children", PartsBelow(model, name)}});
    Attach(node, part.components, part.children);
    nodes.Set(name, std::move(node));
  }
  return nodes;
}

std::string PathOfPart(const ModelDescription& model, const std::string& name) {
  const std::string& parent = model.parts.At(name).parent;
  return parent.empty() ? name : PathOfPart(model, parent) + "/" + name;
}

/// A plainer mesh pays only when it leaves out a good share of the triangles.
constexpr float kMostCoarseShare = 0.85f;

Json RendererOf(const ModelDescription& model, const std::string& meshPath, const std::string& coarsePath) {
  Json fields = Json::MakeObject({{"mesh", meshPath}, {"castShadows", model.castShadows}});
  if (!coarsePath.empty()) fields.Set("coarseMesh", coarsePath);
  if (!model.material.empty()) fields.Set("material", model.material);
  if (model.parts.empty()) return Json::MakeObject({{"MeshRenderer", fields}});
  Json& bones = fields.Set("bones", Json::MakeArray({"."}));
  for (const auto& [name, part] : model.parts) bones.Add(PathOfPart(model, name));
  return Json::MakeObject({{"SkinnedMeshRenderer", fields}});
}

void BakeModel(Pack& pack, const SourceDocument& document) {
  const auto [model, mesh] = ModelBuilder(pack).Build(document.path);
  const std::string meshPath = document.path + "_mesh";
  pack.EmitBytes(meshPath, Mesh::StaticType(), mesh.Serialize());
  const MeshData coarse = ModelBuilder(pack, ModelDetail::Coarse).Build(document.path).mesh;
  std::string coarsePath;
  if (coarse.indices.count() <= mesh.indices.count() * kMostCoarseShare) {
    coarsePath = document.path + "_coarse";
    pack.EmitBytes(coarsePath, Mesh::StaticType(), coarse.Serialize());
  }

  Json root =
      Json::MakeObject({{"components", RendererOf(model, meshPath, coarsePath)}, {"children", PartsBelow(model, "")}});
  Attach(root, model.components, model.children);
  root.location = document.body.location;
  pack.EmitTemplate(document.path, std::move(root));
}

void BakeQuad(Pack& pack, const SourceDocument& document) {
  pack.EmitBytes(document.path, Mesh::StaticType(), Mesh::Quad()->data().Serialize());
}

PACK_KIND("model", BakeModel);
PACK_KIND("quad", BakeQuad);

}  // namespace
}  // namespace tide
