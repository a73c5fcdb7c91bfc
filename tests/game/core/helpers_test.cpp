/*
 * Checks the small helpers that game objects are built with, from rounding, path lookup and
 * collider fitting to finders, followers and converted particles. Each test makes its own objects
 * and moves time on itself, so results that depend on physics or a frame are read after Advance or
 * RunFrames. The line follower and the size control are added to an inactive object, filled in and
 * then activated, so that they wake with their fields set.
 */
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "game/core/components/followers.h"
#include "game/core/components/particle_to_scene_object.h"
#include "game/core/components/scene_object_finder.h"
#include "game/core/components/ui_content_size_control.h"
#include "game/core/geometry/collider_extensions.h"
#include "game/core/geometry/material_extensions.h"
#include "game/core/geometry/math_util.h"
#include "game/core/geometry/transform_extensions.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using HelpersTest = RuntimeTest;

TEST_F(HelpersTest, NumbersAndPoints) {
  // The result is the step towards zero, -1.2 and not -1.3, as when -12.7 steps plus a half,
  // -12.2, are truncated to -12.
  EXPECT_FLOAT_EQ(MathUtil::RoundToNearest(-1.27f, 0.1f), -1.2f);
  // Ties go to the even digit: 12.5 hundredths become 12 and 37.5 become 38.
  EXPECT_EQ(MathUtil::Round({0.125f, 0.375f, -2}, 2), Vec3(0.12f, 0.38f, -2));
  EXPECT_THAT(MathUtil::GetPointsInCircle({0, 1, 0}, 2, 4)[1], IsNear({0, 1, 2}));
  const auto distance = [](float a, float b) { return std::abs(a - b); };
  // The distances are 3, 1 and 1; the earlier of the two equal ones wins, and the result is its
  // index.
  EXPECT_EQ(MathUtil::GetNearest(0.0f, List<float>{3, 1, -1}, distance), 1);
  EXPECT_EQ(MathUtil::GetNearest(0.0f, List<float>{kInfinity}, distance), -1);
}

TEST_F(HelpersTest, APathSkipsLevelsButItsLastNameIsNeverTheMatchBeforeIt) {
  const auto top = SceneObject::Create("A");
  const auto deep = SceneObject::Create("A", SceneObject::Create("Between", top));
  // Only two objects are named A, so the first name has to match top itself and the last one deep,
  // with Between passed over.
  EXPECT_EQ(FindRecursivelyWithPath(top, "A/A"), deep);
  EXPECT_FALSE(FindRecursivelyWithPath(top, "B/A"));
  EXPECT_EQ(GetFullPath(deep), "/A/Between/A");
}

TEST_F(HelpersTest, ColliderSizes) {
  const auto box = Spawn<BoxCollider>();
  box->SetSize({2, 1, 4});
  box->object()->SetLocalScale({3, 1, 1});
  // Sides are picked by their length before scaling: z gives 4 / 2 * 1 = 2 and x gives 2 / 2 * 3 =
  // 3, so the shortest radius can exceed the other.
  EXPECT_EQ(GetRadius(box), 2);
  EXPECT_EQ(GetShortestRadius(box), 3);
  EXPECT_EQ(GetRadius(nullptr), 0);

  const auto model = Spawn<MeshRenderer>();
  model->mesh = Mesh::Quad();
  model->object()->SetPosition({3.5f, 0, 0});
  // The quad covers x from 3 to 4 and the fitted box also takes in the origin, hence centre 2 and
  // size 4. The y factor doubles the height of 1, and a flat quad leaves z at 0.
  FitToRenderer(box, model->object(), {1, 2, 1});
  EXPECT_THAT(box->center(), IsNear({2, 0, 0}));
  EXPECT_THAT(box->size(), IsNear({4, 2, 0}));
}

TEST_F(HelpersTest, EveryColliderButOneOfTrianglesKeepsTheCentreItIsGiven) {
  const Vec3 centre{1, 2, 3};
  const List<Handle<Collider>> simple{Spawn<SphereCollider>(), Spawn<CapsuleCollider>(), Spawn<BoxCollider>()};
  for (const Handle<Collider>& collider : simple) {
    SetCenter(collider, centre);
    EXPECT_EQ(GetCenter(collider), centre) << collider->GetType().name;
  }
  const auto mesh = Spawn<MeshCollider>();
  SetCenter(mesh, centre);
  // A mesh collider ignores the centre it is given and reads back as zero, like a null handle.
  EXPECT_EQ(GetCenter(mesh), Vec3::zero);
  EXPECT_EQ(GetCenter(nullptr), Vec3::zero);
}

TEST_F(HelpersTest, RenderingModesReadBack) {
  const Ref<Material> material = Material::Lit()->Copy();
  // One material passes through the modes in turn, so each mode must also undo the keywords of the
  // one before it.
  for (MaterialRenderingMode mode : EnumValues<MaterialRenderingMode>()) {
    SetMaterialRenderingMode(*material, mode);
    EXPECT_EQ(GetMaterialRenderingMode(*material), mode);
    EXPECT_EQ(material->IsKeywordEnabled("_ALPHABLEND_ON"), mode == MaterialRenderingMode::Fade);
  }
}

TEST_F(HelpersTest, AFinderTracksTaggedObjectsInItsRange) {
  const auto finder = Spawn<SceneObjectFinder>();
  const auto recorder = finder->m_recorder = finder->AddOrGetComponent<SceneObjectRecorder>();
  finder->targetTags = {"Crab"};
  const auto range = Spawn<SceneObjectRange>(finder->object())->AddOrGetComponent<SphereCollider>();
  range->SetIsTrigger(true);
  range->SetRadius(5);
  const auto place = [&](const char* tag, float x) {
    const Handle<SceneObject> visitor = Spawn<SphereCollider>()->object();
    visitor->tag = tag;
    visitor->SetPosition({x, 0, 0});
    return visitor;
  };
  // The farther crab is made first and the gull stands nearer still, so neither order of arrival
  // nor distance alone gives the right answer.
  const auto far = place("Crab", 4), near = place("Crab", 2);
  place("Gull", 0);
  Advance(0.1);
  EXPECT_EQ(finder->ObjectCount(), 2);
  EXPECT_EQ(recorder->GetClosest("Crab"), near);

  near->SetPosition({20, 0, 0});
  Advance(0.1);
  EXPECT_EQ(recorder->GetClosest("Crab"), far);
  // No time passes after this, so a destroyed object must leave the recorder and the count at
  // once.
  DestroyNow(far);
  EXPECT_FALSE(recorder->GetRandom("Crab"));
  EXPECT_EQ(finder->ObjectCount(), 0);
}

TEST_F(HelpersTest, AFastFollowerLandsOnEachPointOfItsLine) {
  const auto walker = SceneObject::Create("Walker");
  walker->SetActive(false);
  walker->SetPosition({0, 0, 9});
  const auto follow = walker->AddComponent<LineRendererFollow>();
  follow->lineRenderer = Spawn<LineRenderer>();
  follow->lineRenderer->positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  // A step this long overshoots the segments, yet a frame ends at the next point, and after the
  // last point comes the first. The walker keeps its own z of 9.
  follow->speed = 1000;
  walker->SetActive(true);
  for (Vec3 expected : {Vec3(1, 0, 9), Vec3(1, 1, 9), Vec3(0, 0, 9)}) {
    RunFrames();
    EXPECT_THAT(walker->position(), IsNear(expected));
  }
}

TEST_F(HelpersTest, ParticlesTurnedIntoObjectsStandWhereAndAsTheyWereDrawnAndTheSystemGoes) {
  const auto tuft = SceneObject::Create("Tuft");
  tuft->SetPosition({4, 0, 2});
  const auto system = tuft->AddComponent<ParticleSystem>();
  system->burst = 3;
  system->radius = 1;
  system->shape = EmitterShape::Disc;
  system->startLifetime = {10, 10};
  system->startSize = {0.4f, 0.6f};
  system->startRotation = {20, 340};
  const auto look = tuft->AddComponent<ParticleRenderer>();
  look->facing = ParticleFacing::Upright;
  const Ref<Mesh> blade = look->mesh = Mesh::Quad();
  RunFrames(2);
  // Taken before the conversion, which runs as soon as its component is added and removes the
  // system.
  const List<Particle> particles = system->GetParticles();
  ASSERT_EQ(particles.count(), 3);

  tuft->AddComponent<ParticleToSceneObject>();
  ASSERT_EQ(tuft->children().count(), 3);
  for (int i = 0; i < 3; ++i) {
    const Handle<SceneObject> standIn = tuft->children()[i];
    EXPECT_EQ(standIn->name(), fmt::format("particle_{}", i));
    EXPECT_THAT(standIn->position(), IsNear(particles[i].position));
    EXPECT_THAT(standIn->lossyScale(), IsNear(Vec3::one * particles[i].size));
    EXPECT_THAT(standIn->up(), IsNear(Vec3::up)) << "an upright blade lies down";
    EXPECT_LT(Angle(standIn->rotation(), Quat::Euler(0, particles[i].rotation, 0)), 0.1f);
    EXPECT_EQ(standIn->GetComponent<MeshRenderer>()->mesh, blade);
  }
  EXPECT_FALSE(tuft->GetComponent<ParticleSystem>());
  EXPECT_FALSE(tuft->GetComponent<ParticleToSceneObject>());
}

TEST_F(HelpersTest, APreferredSizeFollowsAnotherRectangleWithinLimits) {
  const auto box = SceneObject::Create("Box");
  box->SetActive(false);
  const auto control = box->AddComponent<UIContentSizeControl>();
  control->refRect = Spawn<RectTransform>();
  control->targetLayout = Spawn<LayoutElement>();
  // The limits apply before the offset: a width of 600 is cut to 500 and becomes 510, while a
  // height of 100 * 0.5 = 50 is raised to 100.
  PopulateFromJson(R"({"sizeFacter": [1, 0.5], "minSize": [0, 100], "maxSize": [500, 300], "offset": [10, 0]})",
                   *control);
  box->SetActive(true);
  control->refRect->SetSize({600, 100});
  EXPECT_EQ(control->targetLayout->preferredWidth(), 510);
  EXPECT_EQ(control->targetLayout->preferredHeight(), 100);
}

}  // namespace
}  // namespace tide
