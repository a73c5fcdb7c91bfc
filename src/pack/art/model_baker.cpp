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
/// How far below the surface of the model a plainer mesh's corners are put where they would stand out.
constexpr float kCoarseInset = 0.01f;

/// The point of the triangle `a b c` nearest to `p`.
Vec3 NearestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return a;
  const Vec3 bp = p - b;
  const float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return b;
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  const Vec3 cp = p - c;
  const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return c;
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  const float denominator = 1 / (va + vb + vc);
  return a + ab * (vb * denominator) + ac * (vc * denominator);
}

/// Puts the corners of `coarse` that stand out of `full` back onto its surface, each against the triangles of its
/// own part: fewer sides cut across the rounds of a shape, and where they stand out, the model's shadow would darken
/// the model itself.
void KeepWithin(MeshData& coarse, const MeshData& full) {
  struct Facet {
    Vec3 a, b, c, outwards, center;
    float reach;
    int bone;
  };
  List<Facet> facets;
  for (int i = 0; i + 2 < full.indices.count(); i += 3) {
    const MeshVertex &a = full.vertices[full.indices[i]], &b = full.vertices[full.indices[i + 1]],
                     &c = full.vertices[full.indices[i + 2]];
    Vec3 outwards = Cross(b.position - a.position, c.position - a.position);
    if (outwards.sqrMagnitude() == 0) continue;
    if (Dot(outwards, a.normal + b.normal + c.normal) < 0) outwards = -outwards;
    const Vec3 center = (a.position + b.position + c.position) / 3;
    const float reach = std::max(
        {(a.position - center).magnitude(), (b.position - center).magnitude(), (c.position - center).magnitude()});
    facets.Add({a.position, b.position, c.position, outwards.normalized(), center, reach, a.bone});
  }
  for (MeshVertex& vertex : coarse.vertices) {
    float nearest = std::numeric_limits<float>::max();
    Vec3 onSurface, outwards;
    for (const Facet& facet : facets) {
      if (facet.bone != vertex.bone || (vertex.position - facet.center).magnitude() - facet.reach >= nearest) continue;
      const Vec3 point = NearestOnTriangle(vertex.position, facet.a, facet.b, facet.c);
      const float distance = (vertex.position - point).magnitude();
      if (distance < nearest) nearest = distance, onSurface = point, outwards = facet.outwards;
    }
    if (nearest < std::numeric_limits<float>::max() && Dot(vertex.position - onSurface, outwards) > 0) {
      vertex.position = onSurface - outwards * kCoarseInset;
    }
  }
}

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
  MeshData coarse = ModelBuilder(pack, ModelDetail::Coarse).Build(document.path).mesh;
  KeepWithin(coarse, mesh);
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
