/*
 * Gathers independent components for trying out engine and game features in test scenes: shot
 * effects, floating labels, mass instantiation, interface hits, clips, layers, text parameters,
 * rotation and cameras. Most find their partners on their own object when they wake, are enabled
 * or reach their first frame, and then tolerate a missing one by doing nothing. The labels share
 * two helpers, one that creates the text and one that tells whether the object is on screen. Timed
 * work, such as hiding a shot or placing copies, runs in routines.
 */
#include "game/debug/test/test_components.h"

#include "engine/anim/clip_player.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "game/core/global_var.h"
#include "game/core/random_util.h"
#include "game/debug/menu/inspector_button_helper.h"
#include "game/debug/menu/on_gui_debug_manager.h"
#include "game/survival/facilities/survival_campfire.h"
#include "game/survival/facilities/survival_crafting_facility.h"
#include "game/survival/resources/survival_resource.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/stage/hud/face_camera.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/rts_extensions.h"

namespace tide {
namespace {

/// Whether a camera sees any of the object's meshes; a model is made of several, not all of them shown.
bool RendererSeen(const SceneObject& object) {
  // One visible mesh is enough. An object without renderers counts as unseen.
  return object.GetComponentsInChildren<Renderer>().Any(
      [](const Handle<Renderer>& renderer) { return renderer->isVisible(); });
}

}  // namespace

Handle<Text> CreateFloatingText(Handle<SceneObject> parent) {
  const Handle<SceneObject> panel = Instantiate(Assets::LoadTemplate("debug/floating_text"), parent);
  panel->SetName("TextMesh");
  return panel->GetComponentInChildren<Text>();
}

// Shooting weapon.

REFLECT(TestShootingWeapon) {
  FIELD(gunParticles);
  FIELD(gunLine);
  FIELD(gunLight);
  FIELD(effectsDisplayTime);
}

void TestShootingWeapon::OnWake() {
  Super::OnWake();
  gunParticles = GetComponent<ParticleSystem>();
  gunLine = GetComponent<LineRenderer>();
  gunLight = GetComponent<Light>();
  if (gunLine) {
    // Shoot gives the line world positions, so it must not read them relative to the weapon. It
    // starts disabled so that no line shows before the first shot.
    gunLine->useWorldSpace = true;
    gunLine->SetEnabled(false);
  }
}

AttackDamageInfo TestShootingWeapon::DealDamage(Handle<Entity> victim) {
  // The shot goes to the position of the victim's root entity, read before the base class deals
  // the damage. Without a victim or a root there are no effects, but the base call still runs.
  if (const Handle<Entity> root = victim ? RTSExtensions::GetRootEntity(victim->object()) : nullptr)
    Shoot(root->object()->position());
  return Super::DealDamage(victim);
}

void TestShootingWeapon::Shoot(Vec3 point) {
  if (gunLight) gunLight->SetEnabled(true);
  if (gunParticles) {
    // Stopping first makes the particles start over when the previous burst is still playing.
    gunParticles->Stop();
    gunParticles->Play();
  }
  if (gunLine) {
    gunLine->SetEnabled(true);
    gunLine->positions = {object()->position(), point};
  }
  // Each shot restarts the hide timer. With a display time of 0.2, shots at 0 and 0.15 seconds
  // stay lit until 0.35; if the first timer were left running, it would cut the second shot off at
  // 0.2.
  hideRoutine_.Stop();
  hideRoutine_ = StartRoutine(HideEffects(effectsDisplayTime));
}

Routine TestShootingWeapon::HideEffects(float delay) {
  co_await WaitSeconds(delay);
  HideShot();
}

void TestShootingWeapon::HideShot() {
  if (gunLine) gunLine->SetEnabled(false);
  if (gunLight) gunLight->SetEnabled(false);
}

// Ending the attack hides the line and light at once. A hide timer still waiting later finds them
// off and changes nothing.
void TestShootingWeapon::OnAttackSequenceStopped() {
  Super::OnAttackSequenceStopped();
  HideShot();
}

// Floating texts.

REFLECT(TestCampfireHUD) {
  FIELD(text);
  FIELD(visible);
  FIELD(createTextMesh);
}

void TestCampfireHUD::OnWake() {
  if (createTextMesh && !text) text = CreateFloatingText(object());
  campfire = GetComponent<SurvivalCampfire>();
}

void TestCampfireHUD::OnFrame() {
  visible = RendererSeen(*object());
  // The text is rebuilt only while the campfire is on screen; a hidden one keeps its last reading.
  if (visible && text && campfire) text->SetText(Format("{0:0.0}°C", campfire->temperature));
}

REFLECT(TestResourceHUD) {
  FIELD(text);
  FIELD(visible);
  FIELD(createTextMesh);
}

void TestResourceHUD::OnEnable() {
  resource = GetComponent<SurvivalResource>();
  // An assigned or existing text is used before a new one is made, so enabling the object again
  // does not stack up labels.
  if (!text) text = object()->GetComponentInChildren<Text>(true);
  if (createTextMesh) {
    if (!text) text = CreateFloatingText(object());
    // Adds the turning component only if neither the text nor a parent has one, so two of them do
    // not steer the same label.
    if (!text->GetComponentInParent<FaceCamera>()) text->object()->AddComponent<FaceCamera>();
    if (const Handle<Entity> entity = GetComponent<Entity>()) text->SetText(entity->entityConfigId());
  }
  if (text) text->object()->SetActive(createTextMesh);
}

void TestResourceHUD::OnFrame() {
  const bool seen = RendererSeen(*object());
  // The text is switched only when visibility changes, not on every frame.
  if (seen == visible) return;
  visible = seen;
  if (text) text->object()->SetActive(visible);
}

REFLECT(TestCraftingFacilityHUD) {
  FIELD(text);
  FIELD(facility);
}

void TestCraftingFacilityHUD::OnFirstFrame() { facility = GetComponent<SurvivalCraftingFacility>(); }

void TestCraftingFacilityHUD::OnFrame() {
  if (text && facility) text->SetText(Format("{0:P}", facility->progress()));
}

// Many copies.

REFLECT(GlassTest) { FIELD(glassTemplate); }

void GlassTest::OnFirstFrame() { StartRoutine(PlaceCopies()); }

Routine GlassTest::PlaceCopies() {
  int column = 0, row = 0;
  // Copies stand 3 units apart, 15 to a row: number 16 starts the second row at (0, 0, 3). The 400
  // fill 26 rows and put 10 in the last. The cell advances even without a template, so one
  // assigned midway continues from the current cell.
  for (int count = 0; count < 400; ++count) {
    co_await WaitSeconds(0.01);
    if (glassTemplate) {
      const Quat turn = Quat::Euler({0, RandomUtil::GetRandomFloat(0, 360), 0});
      Instantiate(glassTemplate, Vec3(3.0f * static_cast<float>(column), 0, 3.0f * static_cast<float>(row)), turn);
    }
    if (++column == 15) {
      column = 0;
      ++row;
    }
  }
}

// Interface hits.

REFLECT(UiRaycastTest) {}

void UiRaycastTest::OnFrame() {
  const List<Pointer>& pointers = Input::pointers();
  if (pointers.empty()) return;
  // Runs every frame, so a finger held down logs its hits again and again, each to the log and to
  // the debug manager.
  for (const Handle<Graphic>& hit : EventSystem::RaycastAll(pointers[0].position)) {
    const std::string line = fmt::format("{} {}", hit->object()->name(), hit->object()->instanceId());
    Log::Info(line);
    OnGuiDebugManager::Instance()->Log(line);
  }
}

// Clips.

REFLECT(AnimationTest) {
  FIELD(anim);
  FIELD(playType);
  FIELD(fadeTime);
}

void AnimationTest::OnFirstFrame() {
  if (!anim) anim = GetComponent<ClipPlayer>();
  if (!anim) return;
  for (const Ref<AnimationState>& state : anim->states()) {
    // Clamping makes a clip hold its last pose instead of ending.
    state->wrapMode = WrapMode::ClampForever;
    const std::string name = state->name();
    // The name is captured by value because the button outlives this loop.
    AddInspectorButton(this, {this, [this, name] { PlayClip(name); }}, name);
  }
}

// Needs anim to be set; the buttons exist only after OnFirstFrame has found one.
void AnimationTest::PlayClip(const std::string& clipName) {
  switch (playType) {
    case AnimationPlayType::Play: anim->Play(clipName); break;
    // PlayNow starts the fade at once rather than after the clips already playing.
    case AnimationPlayType::CrossFadeQueued: anim->CrossFadeQueued(clipName, fadeTime, QueueMode::PlayNow); break;
    default: anim->CrossFade(clipName, fadeTime); break;
  }
}

// Layers.

REFLECT(TestLayer) { METHOD(Test); }

void TestLayer::Test() {
  // The layer is tested once, so the three lines carry the same answer.
  const bool onEntityLayer = GlobalVar::LayerMasks::entityLayer().Contains(object()->layer());
  for (int i = 1; i <= 3; ++i) Log::Info("{} {}", i, onEntityLayer ? "true" : "false");
}

// Texts with parameters.

REFLECT(LocalizeTextTest) {}

void LocalizeTextTest::OnFirstFrame() {
  if (const Handle<LocalizeText> localized = GetComponent<LocalizeText>()) localized->SetParameters({1, 2, "!!!"});
}

// Turning.

REFLECT(AutoRotate) {
  FIELD(Speed);
  FIELD(RotateOnX);
  FIELD(RotateOnY);
  FIELD(RotateOnZ);
}

void AutoRotate::OnFrame() {
  const float step = Speed * Time::delta();
  const Vec3 turn{RotateOnX ? step : 0, RotateOnY ? step : 0, RotateOnZ ? step : 0};
  // Multiplying on the right turns about the object's own axes. The step scales with frame time: a
  // Speed of 5 over 0.02 seconds turns 0.1 degrees, whatever the frame rate.
  object()->SetLocalRotation(object()->localRotation() * Quat::Euler(turn));
}

// Cameras.

REFLECT(CameraTest) { FIELD(cams); }

void CameraTest::OnFirstFrame() {
  // The other cameras are left as they are.
  if (!cams.empty() && cams[0]) cams[0]->SetActive(true);
}

REFLECT(TestCompression) {}

}  // namespace tide
