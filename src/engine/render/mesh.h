#pragma once

#include "engine/assets/asset.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/gl.h"

namespace tide {

struct MeshVertex {
  Vec3 position;
  Vec3 normal = Vec3::up;
  Vec2 uv;
  Color32 color{255, 255, 255, 255};
  /// The rigid part that carries it.
  uint8_t bone = 0;
  /// How much it shines by itself, and how much the wind moves it, each out of 255.
  uint8_t glow = 0;
  uint8_t sway = 0;
  uint8_t padding = 0;
};

/// A run of a mesh's indices that is culled by itself and drawn with the renderer's material of that index.
struct SubMesh {
  int firstIndex = 0;
  int indexCount = 0;
  int material = 0;
  Bounds bounds;
};

/// The triangles of a mesh as a plain value. A triangle's front is the side from which it runs clockwise, which is
/// the side that `Cross(b - a, c - a)` points to.
struct MeshData {
  int triangleCount() const { return indices.count() / 3; }
  Bounds ComputeBounds() const;
  /// Adds a flat triangle with vertices of its own, which are otherwise like `style`.
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c, MeshVertex style = {});
  /// Adds the triangles of `other`, without its sub-meshes.
  void Append(const MeshData& other, const Mat4& matrix = {});

  std::string Serialize() const;
  /// Throws `FormatError`.
  static MeshData Parse(std::string_view bytes);

  List<MeshVertex> vertices;
  List<uint32_t> indices;
  /// None means one for the whole mesh.
  List<SubMesh> subMeshes;
  /// For each bone, from the mesh's space to that of the bone at rest.
  List<Mat4> bindPoses;
};

/// Triangles to draw or collide with. Models are baked into these; see docs/art.md.
class Mesh : public Asset {
  REFLECTED(Mesh, Asset)

 public:
  struct Placed {
    Ref<Mesh> mesh;
    Mat4 matrix;
  };

  static Ref<Mesh> Create(MeshData data);
  static Ref<Mesh> Combine(const List<Placed>& meshes);
  /// A unit square about the origin in the x-y plane, seen from -z. In content: render/quad.
  static Ref<Mesh> Quad();

  void LoadBytes(std::string_view bytes) override { SetData(MeshData::Parse(bytes)); }

  const MeshData& data() const { return data_; }
  /// Works out the bounds, those of the sub-meshes too.
  void SetData(MeshData data);
  const Bounds& bounds() const { return bounds_; }

  /// Binds its vertex array. Needs a context.
  void Bind();

 private:
  MeshData data_;
  Bounds bounds_;
  bool stale_ = true;
  GlObject vertexArray_{GlObject::Kind::VertexArray};
  GlObject vertexBuffer_{GlObject::Kind::Buffer};
  GlObject indexBuffer_{GlObject::Kind::Buffer};
};

}  // namespace tide
