#pragma once

#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace tide {

/// Where a picture is seen from.
struct Viewpoint {
  Viewpoint() = default;
  Viewpoint(Vec3 position, Quat rotation, const Mat4& projection);

  bool Sees(const Bounds& bounds) const;

  Vec3 position;
  Quat rotation;
  Mat4 viewProjection;
  Plane planes[6];
};

/// One mesh, or a run of its indices, to be drawn once.
struct DrawItem {
  Mesh* mesh = nullptr;
  Material* material = nullptr;
  Mat4 matrix;
  /// Multiplies the vertex colours.
  Color color = Color::white;
  /// The part of the main texture that the mesh's coordinates span.
  Rect uvRect{0, 0, 1, 1};
  /// Drawn in place of the material's main texture.
  Texture* texture = nullptr;
  int firstIndex = 0;
  /// -1 for all.
  int indexCount = -1;
  /// How many indices it draws.
  int DrawnIndexCount() const { return indexCount >= 0 ? indexCount : mesh->data().indices.count(); }
  /// For each bone, from the mesh's space to the world; they take the place of `matrix`.
  std::span<const Mat4> bones;
};

/// What the renderers in one view want drawn. Items that share mesh and material become one instanced call, so a
/// particle renderer simply adds an item for each particle. What an item points at must last through the frame.
class DrawList {
 public:
  struct Entry {
    DrawItem item;
    int queue = 0;
    int sortingOrder = 0;
    float distance = 0;
    /// Its matrix turns it inside out.
    bool mirrored = false;
  };

  explicit DrawList(const Viewpoint& viewpoint) : viewpoint_(viewpoint) {}

  /// A quad with the viewpoint's rotation faces it.
  const Viewpoint& viewpoint() const { return viewpoint_; }
  /// An item without a mesh, a material or a shader is ignored.
  void Add(const DrawItem& item);
  /// A list for a shadow map, which only needs outlines: renderers that have a plainer mesh give that.
  bool forShadows = false;

  /// The items added from here on are sorted as one, and keep their order if they are blended.
  void BeginGroup(Vec3 center, int sortingOrder);
  /// In the order of drawing.
  std::vector<const Entry*> Sorted() const;
  /// In the order of adding.
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  Viewpoint viewpoint_;
  std::vector<Entry> entries_;
  int sortingOrder_ = 0;
  float distance_ = 0;
};

}  // namespace tide
