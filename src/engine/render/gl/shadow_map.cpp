#include "engine/render/gl/shadow_map.h"

#include <GLES3/gl3.h>

#include <bit>

#include "engine/render/gl/mesh_drawer.h"
#include "engine/render/render_world.h"

namespace tide {

namespace {

/// Shadows fall on what lies between these heights.
constexpr float kLowestReceiver = -1.5f;
constexpr float kHighestReceiver = 5;
/// How far towards the sun a caster may stand.
constexpr float kCasterReach = 50;

/// The box, along the sun's axes, around the part of the camera's view that takes shadows.
Bounds ReceivingArea(const Camera& camera, Quat sunRotation) {
  std::optional<Bounds> area;
  for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    const Ray ray = camera.ViewportPointToRay(corner);
    const float reach = std::min(camera.shadowDistance, camera.farClipPlane);
    const float far = std::min(Plane{Vec3::up, -kLowestReceiver}.Raycast(ray).value_or(reach), reach);
    const bool fromAbove = ray.origin.y > kHighestReceiver;
    const float near = fromAbove ? Plane{Vec3::up, -kHighestReceiver}.Raycast(ray).value_or(0) : 0;
    for (float distance : {std::min(near, far), far}) {
      const Vec3 point = sunRotation.inverse() * ray.GetPoint(distance);
      if (!area) area = Bounds{point, {}};
      area->Encapsulate(point);
    }
  }
  return *area;
}

/// Whether the shadow of something within `bounds`, cast along `toGround` down to the lowest ground that takes
/// shadows, may fall where `view` sees. A sun on the horizon casts shadows without end.
bool ShadowInView(const Bounds& bounds, Vec3 toGround, const Viewpoint& view) {
  if (toGround.y > -0.01f) return true;
  const float drop = bounds.max().y - kLowestReceiver;
  if (drop <= 0) return view.Sees(bounds);
  Bounds swept = bounds;
  swept.Encapsulate(Bounds{bounds.center + toGround * (drop / -toGround.y), bounds.size});
  return view.Sees(swept);
}

/// Mixes `value` into a running key.
void Mix(uint64_t& key, uint64_t value) { key ^= value + 0x9e3779b97f4a7c15ull + (key << 6) + (key >> 2); }

uint64_t BitsOf(float value) { return std::bit_cast<uint32_t>(value); }

/// The steps by which a kept map's area moves, as a share of its width, and how much wider than the view it is.
constexpr float kKeptStep = 0.125f;
constexpr float kKeptMargin = 1.25f;
/// A frame draws about this many triangles of a kept map under way, in at most so many shares.
constexpr int kKeptTrianglesPerFrame = 3000;
constexpr int kMostShares = 8;

int TrianglesOf(const DrawList& list) {
  int triangles = 0;
  for (const DrawList::Entry& entry : list.entries()) {
    triangles += entry.item.DrawnIndexCount() / 3;
  }
  return triangles;
}

/// Whether `inner` lies within `outer` across the sun's rays.
bool Covers(const Bounds& outer, const Bounds& inner) {
  for (int axis = 0; axis < 2; ++axis) {
    if (inner.min()[axis] < outer.min()[axis] || inner.max()[axis] > outer.max()[axis]) return false;
  }
  return true;
}

}  // namespace

void ShadowMap::Draw(const Camera& camera, Quat sunRotation, ViewUniforms& view) {
  const int size = ShaderProgram::ShadowVariant() & ShaderProgram::kSoftShadows ? 2048 : 1024;
  // The outermost texels stay empty, so that whatever lies beyond the map is in the light.
  const int inner = size - 2;
  // Only the main camera's own view keeps a map: a picture of it comes between frames, from wherever the game takes
  // one, and what it kept would stand in for the screen's.
  const bool keeps = Camera::main() == &camera && !camera.targetTexture;
  // Whole steps of size and place keep the edges from crawling as the camera moves; the kept map moves in larger
  // steps, which its margin covers.
  const Bounds seenArea = ReceivingArea(camera, sunRotation);
  Bounds area = seenArea;
  Vec2 extent;
  for (int axis = 0; axis < 2; ++axis) {
    extent[axis] = std::ceil(area.size[axis] * (keeps ? kKeptMargin : 1) / 4 + 0.25f) * 4;
    // A kept map's step is a whole number of texels too.
    const float texel = extent[axis] / inner;
    const float step = keeps ? std::round(inner * kKeptStep) * texel : texel;
    area.center[axis] = std::round(area.center[axis] / step) * step;
  }
  if (keeps) {
    // Along the rays too, or a pan towards the sun would change the depths and draw the kept map again every metre.
    const float depthStep = std::max(extent.x, extent.y) * kKeptStep;
    area.center.z = std::round(area.center.z / depthStep) * depthStep;
    area.size.z = std::ceil((area.size.z + depthStep) / 2 + 0.5f) * 2;
  }
  area.size = Vec3(extent.x, extent.y, area.size.z);
  const Mat4 projection = Mat4::Ortho(-extent.x / 2, extent.x / 2, -extent.y / 2, extent.y / 2,
                                      -area.extents().z - kCasterReach, area.extents().z + 1);
  const Viewpoint wanted(sunRotation * area.center, sunRotation, projection);
  // The map's box holds more than the camera sees; what casts its shadow beside the view is left out.
  const Viewpoint seen(camera.position(), camera.object()->rotation(), camera.projection());
  const Vec3 toGround = sunRotation * Vec3::forward;
  const auto reachesView = [&](const Bounds& bounds) { return ShadowInView(bounds, toGround, seen); };
  if (!material_) material_ = Material::Create(Assets::Load<Shader>("render/shaders/shadow"));

  const Viewpoint* sun = &wanted;
  Bounds drawnArea = area;
  if (!keeps) {
    DrawList casters(wanted);
    casters.forShadows = true;
    RunState<RenderWorld>().Collect(casters, camera.cullingMask,
                                    [&](const Renderer&, const Bounds& bounds) { return reachesView(bounds); });
    Fill(map_, size, casters, view.time, true);
  } else {
    // Which settled casters there are, where and as what, decides whether the kept map still holds. All that the
    // sun sees over its area are kept, so that a turn of the camera within the area changes nothing.
    DrawList settled(wanted);
    settled.forShadows = true;
    uint64_t key = size;
    Mix(key, camera.cullingMask.bits);
    for (int i = 0; i < 16; ++i) Mix(key, BitsOf(wanted.viewProjection.m[i]));
    List<const Renderer*> live;
    RunState<RenderWorld>().Collect(settled, camera.cullingMask, [&](const Renderer& renderer, const Bounds&) {
      if (!renderer.IsSettled()) return false;
      Mix(key, reinterpret_cast<uintptr_t>(&renderer));
      Mix(key, renderer.object()->placementVersion());
      live.Add(&renderer);
      return true;
    });
    // What they draw as: a mesh swapped, or a material that turned see-through and so casts nothing.
    for (const DrawList::Entry& entry : settled.entries()) {
      Mix(key, reinterpret_cast<uintptr_t>(entry.item.mesh));
      Mix(key, reinterpret_cast<uintptr_t>(entry.item.material));
      Mix(key, static_cast<uint64_t>(entry.queue));
      Mix(key, static_cast<uint64_t>(entry.item.firstIndex) << 32 | static_cast<uint32_t>(entry.item.indexCount));
    }

    Kept& current = kept_[inUse_];
    // A map in use stands in for the next while that is drawn, if it covers the view, most of what it holds is still
    // there and it holds at least half of what stands there (what it lacks is drawn each frame): after a jump of the
    // camera, a new scene or the first settling of one, the next is drawn whole at once. So it is after
    // frames that were not drawn (between the pictures of a headless run, or while the camera was off), in which
    // anything may have gone, moved or settled unseen.
    const bool drawnLastFrame = Time::frameCount() - keptFrame_ <= 1;
    keptFrame_ = Time::frameCount();
    const int stillThere = live.CountIf([&](const Renderer* renderer) { return current.casters.Contains(renderer); });
    const bool usable = keptReady_ && drawnLastFrame && current.target.framebuffer.exists() &&
                        current.target.size == size && Covers(current.area, seenArea) &&
                        stillThere * 2 >= current.casters.count() && stillThere * 2 >= live.count() &&
                        (!current.casters.empty() || key == current.key);
    if (!usable) {
      shares_ = 0;
      Fill(current.target, size, settled, view.time, true);
      current.key = key;
      current.sun = wanted;
      current.area = area;
      current.casters.clear();
      for (const Renderer* renderer : live) current.casters.Add(renderer);
      keptReady_ = true;
    } else if (key != current.key && shares_ == 0) {
      Kept& next = kept_[1 - inUse_];
      next.key = key;
      next.sun = wanted;
      next.area = area;
      next.casters.clear();
      shares_ = Clamp((TrianglesOf(settled) + kKeptTrianglesPerFrame - 1) / kKeptTrianglesPerFrame, 1, kMostShares);
      castersPerShare_ = (live.count() + shares_ - 1) / shares_;
      sharesDrawn_ = 0;
      next.target.Bind(size);
      MeshDrawer::Clear(std::nullopt);
    }
    if (shares_ > 0) DrawShare(camera.cullingMask, size, view.time, seenArea);

    // What is not in the map in use is drawn each frame, over a copy of it.
    Kept& used = kept_[inUse_];
    sun = &used.sun;
    drawnArea = used.area;
    DrawList moving(used.sun);
    moving.forShadows = true;
    RunState<RenderWorld>().Collect(moving, camera.cullingMask, [&](const Renderer& renderer, const Bounds& bounds) {
      return (!renderer.IsSettled() || !used.casters.Contains(&renderer)) && reachesView(bounds);
    });
    map_.Bind(size);
    MeshDrawer::ResetState();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, used.target.framebuffer.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, map_.framebuffer.id());
    glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, map_.framebuffer.id());
    Fill(map_, size, moving, view.time, false);
  }
  glActiveTexture(GL_TEXTURE0 + ShaderProgram::kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, map_.depth.id());

  const float half = 0.5f * inner / size;
  view.worldToShadow = Mat4::TRS(Vec3::one / 2, {}, {half, half, 0.5f}) * sun->viewProjection;
  view.shadowTexelSize = std::max(drawnArea.size.x, drawnArea.size.y) / inner;
  view.shadowTexelShare = 1.0f / size;
}

void ShadowMap::DrawShare(LayerMask layers, int size, float time, const Bounds& seenArea) {
  Kept& next = kept_[1 - inUse_];
  const int first = sharesDrawn_ * castersPerShare_, last = first + castersPerShare_;
  DrawList share(next.sun);
  share.forShadows = true;
  int index = 0;
  RunState<RenderWorld>().Collect(share, layers, [&](const Renderer& renderer, const Bounds&) {
    if (!renderer.IsSettled()) return false;
    const int at = index++;
    // The last share also takes whatever has settled since the first.
    if (at < first || (at >= last && sharesDrawn_ + 1 < shares_)) return false;
    next.casters.Add(&renderer);
    return true;
  });
  Fill(next.target, size, share, time, false);
  if (++sharesDrawn_ < shares_) return;
  shares_ = 0;
  // Drawn for where the camera was, it takes over only if it covers where it is; else the next frame starts again.
  if (Covers(next.area, seenArea)) inUse_ = 1 - inUse_;
}

void ShadowMap::Fill(Target& target, int size, const DrawList& casters, float time, bool clear) {
  target.Bind(size);
  if (clear) MeshDrawer::Clear(std::nullopt);
  const int inner = target.size - 2;
  glViewport(1, 1, inner, inner);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 4);
  MeshDrawer& drawer = RunState<MeshDrawer>();
  drawer.SetView({.viewProjection = casters.viewpoint().viewProjection, .time = time});
  drawer.Draw(casters, {.material = material_.get(), .shadowPass = true});
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::Target::Bind(int wanted) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
  if (size == wanted && depth.exists()) return;
  size = wanted;
  glActiveTexture(GL_TEXTURE0 + ShaderProgram::kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, depth.id());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.id(), 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
}

}  // namespace tide
