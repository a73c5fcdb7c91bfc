/*
 * Builds, checks and uploads triangles. Code or `Parse` makes a `MeshData`, which moves into a
 * `Mesh`; `SetData` then derives the bounds and marks the GL buffers as stale. The upload waits
 * for the next `Bind`, so changing the data makes no GL calls.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <cstring>

namespace tide {

REFLECT(Mesh) {}

namespace {

template <class T>
void WriteList(std::string& bytes, const List<T>& list) {
  // The count goes first, then the items as they lie in memory. A change to the layout of an item
  // type therefore changes the format.
  const uint32_t count = list.count();
  bytes.append(reinterpret_cast<const char*>(&count), sizeof(count));
  if (count > 0) bytes.append(reinterpret_cast<const char*>(list.data()), count * sizeof(T));
}

// Cuts `count` bytes off the front of `bytes`, so that successive calls walk through the data.
std::string_view Take(std::string_view& bytes, size_t count) {
  if (bytes.size() < count) throw FormatError("The mesh is cut short");
  const std::string_view taken = bytes.substr(0, count);
  bytes.remove_prefix(count);
  return taken;
}

template <class T>
void ReadList(std::string_view& bytes, List<T>& list) {
  uint32_t count = 0;
  // Copied rather than cast, as the count may lie at an address that isn't aligned for it.
  std::memcpy(&count, Take(bytes, sizeof(count)).data(), sizeof(count));
  const std::string_view items = Take(bytes, count * sizeof(T));
  list.resize(count);
  if (count > 0) std::memcpy(list.data(), items.data(), items.size());
}

Bounds BoundsOfRun(const MeshData& mesh, int firstIndex, int indexCount) {
  if (indexCount == 0) return {};
  // Starts inside out, so that the first position sets both corners. An empty run would leave it
  // so, hence the return above.
  Vec3 low = Vec3::infinity, high = -Vec3::infinity;
  for (int i = firstIndex; i < firstIndex + indexCount; ++i) {
    const Vec3 position = mesh.vertices[mesh.indices[i]].position;
    low = Min(low, position);
    high = Max(high, position);
  }
  return Bounds::MinMax(low, high);
}

struct QuadMesh {
  QuadMesh() {
    MeshData data;
    // In this order the corners run clockwise as seen from -z, which agrees with the normal.
    for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      data.vertices.Add({.position = {uv.x - 0.5f, uv.y - 0.5f, 0}, .normal = Vec3::back, .uv = uv});
    }
    data.indices = {0, 1, 2, 0, 2, 3};
    mesh = Mesh::Create(std::move(data));
  }
  Ref<Mesh> mesh;
};

// The attribute takes its data from the buffer bound to `GL_ARRAY_BUFFER` at this moment, so the
// vertex buffer must be bound first.
void DescribeAttribute(GLuint index, int count, GLenum type, bool normalized, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, count, type, normalized, sizeof(MeshVertex), reinterpret_cast<void*>(offset));
}

}  // namespace

Bounds MeshData::ComputeBounds() const { return BoundsOfRun(*this, 0, indices.count()); }

void MeshData::AddTriangle(Vec3 a, Vec3 b, Vec3 c, MeshVertex style) {
  const Vec3 normal = Cross(b - a, c - a);
  const float length = normal.magnitude();
  // A triangle with almost no area has no usable normal, and is left out.
  if (length < 1e-8f) return;
  style.normal = normal / length;
  for (Vec3 corner : {a, b, c}) {
    style.position = corner;
    indices.Add(vertices.count());
    vertices.Add(style);
  }
}

// The bind poses of `other` aren't taken over either, though its vertices keep their bone numbers.
void MeshData::Append(const MeshData& other, const Mat4& matrix) {
  const Vec3 x = matrix.column(0), y = matrix.column(1), z = matrix.column(2);
  // The determinant: negative if the matrix mirrors, 0 if it flattens. In the flat case the
  // divisions below give no usable normals, so the vertices keep their old ones.
  const float volume = Dot(Cross(x, y), z);
  const bool mirrored = volume < 0;
  // The inverse transpose, which keeps normals upright under an uneven scale.
  const Vec3 normalX = Cross(y, z) / volume, normalY = Cross(z, x) / volume, normalZ = Cross(x, y) / volume;
  const uint32_t first = vertices.count();
  for (MeshVertex vertex : other.vertices) {
    vertex.position = matrix.MultiplyPoint(vertex.position);
    // Under a scale of (2, 1, 1) the volume is 2, `normalX` is (0.5, 0, 0) and `normalY` stays (0,
    // 1, 0): normals lean away from the stretched axis.
    const Vec3 normal = normalX * vertex.normal.x + normalY * vertex.normal.y + normalZ * vertex.normal.z;
    if (volume != 0) vertex.normal = normal.normalized();
    vertices.Add(vertex);
  }
  for (int i = 0; i + 2 < other.indices.count(); i += 3) {
    // Mirroring reverses the winding, so two corners swap to keep the front outside: 0, 1, 2
    // becomes 0, 2, 1.
    for (int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) indices.Add(first + other.indices[i + corner]);
  }
}

std::string MeshData::Serialize() const {
  std::string bytes;
  WriteList(bytes, vertices);
  WriteList(bytes, indices);
  WriteList(bytes, subMeshes);
  WriteList(bytes, bindPoses);
  return bytes;
}

// Reads the lists in the order in which `Serialize` writes them.
MeshData MeshData::Parse(std::string_view bytes) {
  MeshData data;
  ReadList(bytes, data.vertices);
  ReadList(bytes, data.indices);
  ReadList(bytes, data.subMeshes);
  ReadList(bytes, data.bindPoses);
  const auto isInside = [&](const SubMesh& run) {
    // With 6 indices, a run from 4 may hold at most 2. Together with the check of each index, this
    // lets `BoundsOfRun` read without checks of its own.
    return run.firstIndex >= 0 && run.indexCount >= 0 && run.indexCount <= data.indices.count() - run.firstIndex;
  };
  if (!data.indices.All([&](uint32_t index) { return data.vertices.HasIndex(index); }) ||
      !data.subMeshes.All(isInside)) {
    throw FormatError("The mesh is damaged");
  }
  return data;
}

Ref<Mesh> Mesh::Create(MeshData data) {
  Ref<Mesh> mesh = MakeRef<Mesh>();
  mesh->SetData(std::move(data));
  return mesh;
}

Ref<Mesh> Mesh::Combine(const List<Placed>& meshes) {
  MeshData combined;
  for (const Placed& placed : meshes) {
    if (placed.mesh) combined.Append(placed.mesh->data(), placed.matrix);
  }
  return Create(std::move(combined));
}

// One quad serves the whole run, so changing its data would change it for all who use it.
Ref<Mesh> Mesh::Quad() { return RunState<QuadMesh>().mesh; }

void Mesh::SetData(MeshData data) {
  data_ = std::move(data);
  bounds_ = data_.ComputeBounds();
  // Replaces whatever bounds the runs came with, such as those read by `Parse`.
  for (SubMesh& run : data_.subMeshes) run.bounds = BoundsOfRun(data_, run.firstIndex, run.indexCount);
  stale_ = true;
}

void Mesh::Bind() {
  // A new vertex array knows no buffers or attributes, so everything is uploaded again even if the
  // data is unchanged.
  if (!vertexArray_.exists()) stale_ = true;
  // Bound before the buffers, because it records the index buffer and the attributes. Later calls
  // then need nothing but this line.
  glBindVertexArray(vertexArray_.id());
  if (!stale_) return;
  stale_ = false;
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
  glBufferData(GL_ARRAY_BUFFER, data_.vertices.size() * sizeof(MeshVertex), data_.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, data_.indices.size() * sizeof(uint32_t), data_.indices.data(), GL_STATIC_DRAW);
  DescribeAttribute(0, 3, GL_FLOAT, false, offsetof(MeshVertex, position));
  DescribeAttribute(1, 3, GL_FLOAT, false, offsetof(MeshVertex, normal));
  DescribeAttribute(2, 2, GL_FLOAT, false, offsetof(MeshVertex, uv));
  DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, color));
  // Covers `bone`, `glow`, `sway` and `padding` in one attribute. Normalizing divides by 255, so
  // bone 3 reaches the shader as 3 / 255.
  DescribeAttribute(4, 4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, bone));
}

}  // namespace tide
