/*
 * Records drawing steps as closures and runs them in the order they were added. `Execute` leaves
 * them in place, so the same steps can run again until `Clear`. Textures are looked up by name
 * when a step runs, so the step that makes one must come before those that use it. Closures hold
 * `this`, so a buffer must not move while it has steps.
 */
#include "engine/render/command_buffer.h"

#include "engine/render/gl/camera_pass.h"
#include "engine/render/gl/mesh_drawer.h"
#include "engine/render/graphics.h"

namespace tide {

void CommandBuffer::GetTemporaryTexture(std::string texture, Vec2Int size) {
  commands_.Add([this, texture, size](CameraPass&) {
    Ref<RenderTexture>& kept = textures_[texture];
    // Kept from run to run and made anew only when the size differs, so repeated runs do not
    // allocate each time.
    if (!kept || kept->size() != size) kept = RenderTexture::Create(size, false);
    Shader::globals().SetTexture(texture, kept);
  });
}

void CommandBuffer::SetRenderTarget(std::string texture) {
  commands_.Add([this, texture](CameraPass&) { textures_.At(texture)->BindAsTarget(); });
}

void CommandBuffer::ClearRenderTarget(Color color) {
  commands_.Add([color](CameraPass&) { MeshDrawer::Clear(color); });
}

void CommandBuffer::SetGlobalColor(std::string property, Color color) {
  commands_.Add([property, color](CameraPass&) { Shader::globals().SetColor(property, color); });
}

void CommandBuffer::SetGlobalVector(std::string property, Vec4 vector) {
  commands_.Add([property, vector](CameraPass&) { Shader::globals().SetVector(property, vector); });
}

void CommandBuffer::DrawRenderer(Handle<Renderer> renderer, Ref<Material> material) {
  commands_.Add([renderer, material](CameraPass& pass) {
    if (renderer && renderer->isActiveAndEnabled()) pass.DrawRenderer(*renderer, *material);
  });
}

void CommandBuffer::Blit(std::string source, std::string destination, Ref<Material> material, int pass) {
  commands_.Add(
      [=, this](CameraPass&) { Graphics::Blit(textures_.At(source), textures_.At(destination), material, pass); });
}

void CommandBuffer::Execute(CameraPass& pass) {
  for (const auto& command : commands_) command(pass);
}

}  // namespace tide
