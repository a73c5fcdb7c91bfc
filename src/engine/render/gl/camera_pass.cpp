/*
 * Draws one camera's picture. The constructor fills in what depends on the camera alone; Draw adds
 * the sun and the point lights, which also choose the shader variant in `lighting_`, and DrawScene
 * then uploads the view and draws. The scene goes either right onto the destination or into a
 * pooled picture, which command buffers and image effects work on before it reaches the
 * destination.
 */
#include "engine/render/gl/camera_pass.h"

#include "engine/render/command_buffer.h"
#include "engine/render/debug_draw.h"
#include "engine/render/display.h"
#include "engine/render/gl/mesh_drawer.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/target_pool.h"
#include "engine/render/image_effect.h"
#include "engine/render/render_world.h"

namespace tide {

namespace {

/// Shader time starts over after this many seconds, before it gets too coarse. A multiple of two pi.
constexpr double kTimePeriod = 2000 * 3.141592653589793;

Vec3 ToLinear(Color color, float intensity = 1) {
  // Squaring stands in for the exact gamma curve: 0.5 becomes 0.25.
  return Vec3(color.r * color.r, color.g * color.g, color.b * color.b) * intensity;
}

List<Light*> LightsFor(const Camera& camera, LightType type) {
  return RunState<RenderWorld>().lights.Where([&](const Light* light) {
    return light->type == type && light->intensity > 0 && (light->cullingMask & camera.cullingMask).bits != 0;
  });
}

// The weights of the two sines add up to 1, so a flicker of 0.2 stays between 0.8 and 1.2. The
// instance id shifts the phase, so that lights do not waver in step.
float Wavering(const Light& light, float time) {
  const float phase = time * 9 + light.object()->instanceId();
  return 1 + light.flicker * (0.6f * std::sin(phase) + 0.4f * std::sin(phase * 2.7f));
}

/// Samples for a target as large as a map's photograph would take more memory than they are worth.
int SamplesFor(Vec2Int size) {
  return size.x * size.y > std::max(Screen::width() * Screen::height(), 1024 * 1024) ? 1 : Quality::antiAliasing();
}

}  // namespace

CameraPass::CameraPass(Camera& camera)
    : camera_(camera), viewpoint_(camera.position(), camera.object()->rotation(), camera.projection()) {
  view_.viewProjection = viewpoint_.viewProjection;
  view_.cameraPosition = viewpoint_.position;
  view_.time = static_cast<float>(std::fmod(Time::now(), kTimePeriod));
  view_.skyLight = ToLinear(Ambient::color());
}

void CameraPass::Draw(const Ref<RenderTexture>& destination, Vec2Int resolution) {
  // The lights come before any target is bound for the scene, and before DrawScene, which hands
  // `view_` and `lighting_` to the drawer.
  PrepareSun();
  PreparePointLights();
  view_.targetSize = Vec2(resolution.x, resolution.y);

  const auto effects = camera_.GetComponents<ImageEffect>().Where(
      [](auto effect) { return effect->enabled() && effect->ChangesPicture(); });
  const int samples = SamplesFor(resolution);
  const bool plain = effects.empty() && camera_.commandBuffers.empty() && samples == 1 &&
                     resolution == destination->size() && !camera_.forceIntoRenderTexture && destination->hasDepth();
  // A camera that adds to an earlier picture has to draw right onto it.
  if (plain || camera_.clear != CameraClear::Color) {
    // A camera that comes here because of its clear mode skips its command buffers and image
    // effects.
    destination->BindAsTarget();
    DrawScene();
    return;
  }

  TargetPool& pool = RunState<TargetPool>();
  const Ref<RenderTexture> picture = pool.Get(resolution, 0);
  samples > 1 ? pool.Multisampled(resolution).Bind(resolution, samples) : picture->BindAsTarget();
  DrawScene();
  // The samples are merged first, because the later steps work on `picture`.
  if (samples > 1) pool.Multisampled(resolution).Resolve(*picture);
  RunCommandBuffers();
  ApplyEffects(effects, picture, destination);
}

void CameraPass::PrepareSun() {
  List<Light*> suns = LightsFor(camera_, LightType::Directional);
  if (suns.empty()) return;
  // Negated to put the strongest first; the other directional lights are not used.
  suns.SortBy([](const Light* light) { return -light->intensity; });
  const Light& sun = *suns.front();
  view_.toSun = -sun.object()->forward();
  view_.sunLight = ToLinear(sun.color, sun.intensity);
  view_.shadowStrength = Clamp01(sun.shadowStrength);
  // The sun still lights the scene in these cases; only the shadow map and its shader variant are
  // left out.
  if (view_.shadowStrength == 0 || camera_.shadowDistance <= 0 || camera_.replacementShader) return;
  RunState<ShadowMap>().Draw(camera_, sun.object()->rotation(), view_);
  lighting_ |= ShaderProgram::ShadowVariant();
}

void CameraPass::PreparePointLights() {
  List<Light*> lights = LightsFor(camera_, LightType::Point).Where([this](const Light* light) {
    return light->range > 0 && viewpoint_.Sees({light->position(), Vec3::one * (light->range * 2)});
  });
  const Vec3 ahead = camera_.object()->forward();
  lights.SortBy([&](const Light* light) {
    // Sorted by distance from the line of sight, less the range, so the lights past the limit are
    // those furthest to the side. One 6 aside with range 10 gives -4 and beats one 1 aside with
    // range 2, at -1.
    return ProjectOnPlane(light->position() - viewpoint_.position, ahead).magnitude() - light->range;
  });
  view_.pointLightCount = std::min(lights.count(), ViewUniforms::kMaxPointLights);
  for (int i = 0; i < view_.pointLightCount; ++i) {
    const Light& light = *lights[i];
    const Vec3 at = light.position(), shine = ToLinear(light.color, light.intensity * Wavering(light, view_.time));
    // The filter above leaves only ranges over 0, so this never divides by zero; a range of 5
    // gives 0.04.
    view_.pointPositions[i] = {at.x, at.y, at.z, 1 / (light.range * light.range)};
    view_.pointLights[i] = {shine.x, shine.y, shine.z};
    lighting_ |= ShaderProgram::kPointLights;
  }
}

void CameraPass::DrawScene() {
  if (camera_.clear == CameraClear::Color) MeshDrawer::Clear(camera_.backgroundColor);
  if (camera_.clear == CameraClear::Depth) MeshDrawer::Clear(std::nullopt);
  DrawList list(viewpoint_);
  RunState<RenderWorld>().Collect(list, camera_.cullingMask);
  if (Camera::main() == &camera_) AddDebugLines(list);

  // The options below take a bare pointer, so this reference has to live until Draw returns.
  const Ref<Material> replacement = camera_.replacementShader ? Material::Create(camera_.replacementShader) : nullptr;
  MeshDrawer& drawer = RunState<MeshDrawer>();
  drawer.SetView(view_);
  drawer.Draw(list, {.lighting = lighting_, .material = replacement.get()});
  Graphics::CameraDrawn().SafeInvoke(camera_);
  MeshDrawer::ResetState();
}

void CameraPass::AddDebugLines(DrawList& list) {
  if (DebugDraw::segments().empty()) return;
  MeshData lines;
  for (const auto& [from, to, color, until] : DebugDraw::segments()) {
    const Vec3 sight = from - viewpoint_.position;
    // Half the ribbon's width is a thousandth of the distance to the line's start, so lines look
    // equally thick near and far: 10 units away it is 0.01.
    const Vec3 side = Cross(sight, to - from).normalized() * (sight.magnitude() * 0.001f);
    lines.AddTriangle(from - side, from + side, to + side, {.color = Color32::From(color)});
    lines.AddTriangle(from - side, to + side, to - side, {.color = Color32::From(color)});
  }
  // The list holds a bare pointer, so the member keeps the mesh alive while it is drawn.
  debugLines_ = Mesh::Create(std::move(lines));
  list.Add({debugLines_.get(), Assets::Load<Material>("render/materials/overlay").get()});
}

void CameraPass::RunCommandBuffers() {
  // Each buffer is guarded on its own, so that one that fails does not stop those after it.
  for (const Ref<CommandBuffer>& buffer : camera_.commandBuffers) Guarded([&] { buffer->Execute(*this); });
}

// Does not upload the view, so it relies on the one that DrawScene has set.
void CameraPass::DrawRenderer(Renderer& renderer, Material& material) {
  if (!material.shader() || !viewpoint_.Sees(renderer.bounds())) return;
  DrawList list(viewpoint_);
  renderer.Collect(list);
  RunState<MeshDrawer>().Draw(list, {.lighting = lighting_, .material = &material});
}

void CameraPass::ApplyEffects(const List<Handle<ImageEffect>>& effects, Ref<RenderTexture> picture,
                              const Ref<RenderTexture>& destination) {
  if (effects.empty()) Graphics::Blit(picture, destination);
  for (int i = 0; i < effects.count(); ++i) {
    const bool last = i == effects.count() - 1;
    // The slots alternate, so that no effect writes to the picture it reads: the first reads slot
    // 0 and writes 1, the second reads 1 and writes 0. The last writes to the destination.
    const Ref<RenderTexture> next = last ? destination : RunState<TargetPool>().Get(picture->size(), (i + 1) % 2);
    // An effect that fails passes its input on unchanged, so the chain still reaches the
    // destination.
    if (!Guarded([&] { effects[i]->OnRenderImage(picture, next); })) Graphics::Blit(picture, next);
    picture = next;
  }
}

}  // namespace tide
