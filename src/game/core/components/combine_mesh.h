#pragma once

#include "engine/engine.h"

namespace tide {

class Material;
class MeshRenderer;

/// Merges meshes, as they stand in the world, into one on its own object.
class CombineMesh : public Component {
  REFLECTED(CombineMesh, Component)

 public:
  List<Handle<MeshRenderer>> meshList;
  bool combineOnStart = true;
  // These three have no effect.
  Ref<Material> material;
  bool generateTriangleStrips = true;
  bool saveMesh = false;

  /// None for no meshes.
  Handle<MeshRenderer> Combine(const List<Handle<MeshRenderer>>& meshes);

 protected:
  void OnFirstFrame() override;
};

}  // namespace tide
