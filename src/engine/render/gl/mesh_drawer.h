#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/graphics.h"

namespace tide {

/// Turns draw lists into OpenGL calls on the bound target; reach it as `RunState<MeshDrawer>()`.
class MeshDrawer {
 public:
  struct Options {
    /// Flags of `ShaderProgram::kLighting`.
    unsigned lighting = 0;
    /// Takes the place of every item's material.
    Material* material = nullptr;
    /// Leaves out what is blended, and counts the triangles as those of shadows.
    bool shadowPass = false;
  };

  /// Wipes the depth of the bound target, and its colour if one is given.
  static void Clear(std::optional<Color> color);
  /// Puts OpenGL into the plain state that other drawing code may start from.
  static void ResetState();

  void SetView(const ViewUniforms& view);
  void Draw(const DrawList& list, const Options& options);
  /// Draws one pass of the material over the whole target.
  void FillTarget(Texture& source, Material& material, int pass);

  FrameStats stats;

 private:
  struct Instance {
    explicit Instance(const DrawItem& item);
    Vec4 rows[3];
    Color color;
    Rect uvRect;
  };

  void UploadInstances();
  void DrawBatch(const DrawList::Entry& first, int firstInstance, int instanceCount, const Options& options);
  /// Answers the number of triangles.
  int Submit(const DrawItem& item, int firstInstance, int instanceCount);

  std::vector<Instance> instances_;
  GlObject instanceBuffer_{GlObject::Kind::Buffer};
  GlObject viewBuffer_{GlObject::Kind::Buffer};
};

}  // namespace tide
