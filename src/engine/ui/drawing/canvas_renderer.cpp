/*
 * Draws the canvases with OpenGL ES, once over the screen and once for each drawn camera that has
 * a canvas. Each Draw settles the layout, gathers the items that belong to that target, uploads
 * them and issues one indexed call per batch. The geometry, buffers and two shader programs are
 * reused from one Draw to the next, so each pass replaces the vertices of the last.
 */
#include <GLES3/gl3.h>

#include "engine/render/camera.h"
#include "engine/render/gl/mesh_drawer.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/ui/drawing/canvas_batches.h"
#include "engine/ui/drawing/canvas_shaders.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/glyph_atlas.h"

namespace tide {
namespace {

// The sampler uniforms and the Bind calls both use these numbers and must agree.
enum TextureUnit { kPictureUnit, kGlyphUnit, kShapeUnit };

using Batch = CanvasBatches::Batch;
using Vertex = CanvasBatches::Vertex;

Rect ScreenRect() { return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

/// The camera whose picture the canvas is part of; none for one that lies over the screen.
const Camera* CameraOf(const Canvas& root) {
  // World canvases get none too and are drawn in the overlay pass, as is a camera canvas whose
  // camera is missing.
  return root.renderMode == CanvasRenderMode::Camera ? root.worldCamera.get() : nullptr;
}

void SetEffects(GlProgram& program, const EffectValues& effects) {
  program.Set("grayscale", effects.grayscale);
  program.Set("fill", effects.fill);
  program.Set("blur", effects.blur);
  program.Set("hsvTarget", effects.hsvTarget);
  program.Set("hsvRange", effects.hsvRange);
  program.Set("hsvShift", effects.hsvShift);
  program.Set("shineLine", effects.shineLine);
  program.Set("shineBrightness", effects.shineBrightness);
}

void SetShape(GlProgram& program, const Batch& batch) {
  // 0 means no shape, 1 keeps what is inside it, -1 what is outside.
  program.Set("shapeMode", !batch.shape ? 0.0f : batch.shapeIsHole ? -1.0f : 1.0f);
  if (!batch.shape) return;
  const Image::Slices slices = batch.shape->slices();
  // Gathers one coordinate of the four slice lines into a vector: lines at x 0, 10, 90 and 100
  // become (0, 10, 90, 100).
  const auto along = [](const std::array<Vec2, 4>& lines, int axis) {
    return Vec4{lines[0][axis], lines[1][axis], lines[2][axis], lines[3][axis]};
  };
  program.Set("shape", kShapeUnit);
  // Leads from world space back to the shape's own, in which its slice positions are given.
  program.Set("toShape", batch.shape->object()->localToWorld().inverse());
  program.Set("shapeX", along(slices.positions, 0));
  program.Set("shapeY", along(slices.positions, 1));
  program.Set("shapeU", along(slices.uvs, 0));
  program.Set("shapeV", along(slices.uvs, 1));
  const Ref<Sprite>& sprite = batch.shape->sprite();
  (sprite ? sprite->texture : Texture::White())->Bind(kShapeUnit);
}

void SetClip(const std::optional<Rect>& clip, const GLint viewport[4]) {
  // The batch before may have left the test on.
  if (!clip) return glDisable(GL_SCISSOR_TEST);
  // Clips are in screen pixels, but the viewport may have another size: 960 wide for a screen of
  // 1920 halves them.
  const Vec2 scale(viewport[2] / ScreenRect().width, viewport[3] / ScreenRect().height);
  const Vec2 min = clip->min() * scale, max = clip->max() * scale;
  const int x = RoundToInt(min.x), y = RoundToInt(min.y);
  glEnable(GL_SCISSOR_TEST);
  // The size comes from the rounded edges, not from a rounded width, so neighbouring clips meet
  // without a gap: 10.4 to 20.6 becomes 10 to 21, and a clip that starts at 20.6 starts at 21.
  glScissor(viewport[0] + x, viewport[1] + y, RoundToInt(max.x) - x, RoundToInt(max.y) - y);
}

/// Draws the canvases over the screen, and into the pictures of their cameras.
class CanvasRenderer : public System {
 public:
  void OnStart() override {
    Graphics::Overlay().Add(this, [this] { Draw(nullptr); });
    Graphics::CameraDrawn().Add(this, [this](Camera& camera) {
      if (RunState<CanvasSystem>().HasCanvasFor(camera)) Draw(&camera);
    });
  }
  void OnPhase(Phase) override {}

 private:
  void Draw(const Camera* camera) {
    Layout::UpdateCanvases();
    const int atlasVersion = RunState<GlyphAtlas>().version();
    Gather(camera);
    // Fetching the meshes can change the glyph atlas, which may leave quads gathered earlier with
    // outdated coordinates. A second pass gathers everything anew.
    if (atlasVersion != RunState<GlyphAtlas>().version()) Gather(camera);
    if (geometry_.batches.empty()) return;

    Upload();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source colour is added in full and its alpha only dims what lies behind, so a fragment
    // with alpha 0 purely adds light. Ordinary and additive batches can therefore share this one
    // setting.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    RunState<GlyphAtlas>().Bind(kGlyphUnit);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    for (const Batch& batch : geometry_.batches) DrawBatch(batch, viewport);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
  }

  void Gather(const Camera* camera) {
    geometry_.Clear();
    for (const CanvasItem& item : RunState<CanvasSystem>().CollectItems()) {
      if (CameraOf(*item.root) == camera) geometry_.Add(item, ScreenRect());
    }
  }

  void Upload() {
    // Bound first, because the attribute settings and the index buffer binding below are recorded
    // in it.
    glBindVertexArray(vertexArray_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    glBufferData(GL_ARRAY_BUFFER, geometry_.vertices.size() * sizeof(Vertex), geometry_.vertices.data(),
                 GL_STREAM_DRAW);
    const auto attribute = [](int index, int count, GLenum type, size_t offset) {
      glEnableVertexAttribArray(index);
      // Types other than float are normalized, so a colour byte of 255 reaches the shader as 1.
      glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    attribute(3, 1, GL_FLOAT, offsetof(Vertex, kind));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.id());
    // The indexes follow the same pattern for any geometry, so they are rewritten only when there
    // are more vertices than they cover.
    if (geometry_.vertices.size() > indexedVertices_) GrowIndexes();
  }

  void GrowIndexes() {
    // Twice the need, so that slowly growing geometry doesn't cause a rewrite each time: 400
    // vertices make room for 800, which is 200 quads and 1200 indexes.
    indexedVertices_ = geometry_.vertices.size() * 2;
    std::vector<uint32_t> indexes;
    for (uint32_t first = 0; first < indexedVertices_; first += 4) {
      // Two triangles per quad: 0, 1, 2 and 0, 2, 3, then 4, 5, 6 and 4, 6, 7. Upload must have
      // bound the index buffer.
      indexes.insert(indexes.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexes.size() * sizeof(uint32_t), indexes.data(), GL_STATIC_DRAW);
  }

  GlProgram& ProgramFor(bool effects) {
    std::optional<GlProgram>& program = programs_[effects];
    // Built on first use; the two variants differ only in the define put before the fragment
    // shader.
    if (!program)
      program.emplace(kCanvasVertexShader, std::string(effects ? "#define EFFECTS\n" : "") + kCanvasFragmentShader);
    return *program;
  }

  void DrawBatch(const Batch& batch, const GLint viewport[4]) {
    const Handle<Camera> worldCamera = batch.inWorld ? Camera::main() : nullptr;
    // Without a main camera there is no view to draw a world canvas from.
    if (batch.inWorld && !worldCamera) return;
    // Shapes are handled by the effects program too, even if the batch has no effects.
    const bool effects = batch.effects || batch.shape;
    GlProgram& program = ProgramFor(effects);
    program.Use();
    program.Set("toClip", worldCamera ? worldCamera->viewProjection()
                                      : Mat4::Ortho(0, ScreenRect().width, 0, ScreenRect().height, -1, 1));
    program.Set("picture", kPictureUnit);
    program.Set("glyphs", kGlyphUnit);
    // The cast gives null for an ordinary texture and for none, so only render textures count as
    // premultiplied.
    program.Set("premultiplied", dynamic_cast<RenderTexture*>(batch.texture) ? 1.0f : 0.0f);
    program.Set("covers", batch.additive ? 0.0f : 1.0f);
    if (effects) {
      // Uniforms keep their values between draws, so a batch without effects must set the defaults
      // or it would inherit those of an earlier one.
      SetEffects(program, batch.effects.value_or(EffectValues()));
      SetShape(program, batch);
    }
    (batch.texture ? batch.texture : Texture::White().get())->Bind(kPictureUnit);
    // A world canvas isn't laid out in screen pixels, so its clip can't serve as a scissor
    // rectangle.
    SetClip(batch.inWorld ? std::nullopt : batch.clip, viewport);
    // Six indexes per quad: a batch that starts at quad 10 starts at index 60, which is byte 240.
    glDrawElements(GL_TRIANGLES, batch.quadCount * 6, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.firstQuad * 6 * sizeof(uint32_t)));
    ++RunState<MeshDrawer>().stats.interfaceCalls;
  }

  CanvasBatches geometry_;
  std::optional<GlProgram> programs_[2];
  GlObject vertexArray_{GlObject::Kind::VertexArray};
  GlObject vertexBuffer_{GlObject::Kind::Buffer};
  GlObject indexBuffer_{GlObject::Kind::Buffer};
  // How many vertices the index buffer covers; it only grows.
  size_t indexedVertices_ = 0;
};

RUNTIME_SYSTEM(CanvasRenderer);

}  // namespace
}  // namespace tide
