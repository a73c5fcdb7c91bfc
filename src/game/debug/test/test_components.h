#pragma once

#include "game/combat/attacker_component.h"

namespace tide {

class ClipPlayer;
class Light;
class LineRenderer;
class LocalizeText;
class ParticleSystem;
class SurvivalCampfire;
class SurvivalCraftingFacility;
class SurvivalResource;
class Text;

/// Small components for test scenes and test objects. No other code calls them.

/// A weapon whose every hit shows a muzzle flash, a shot line and a light.
class TestShootingWeapon : public AttackerComponent {
  REFLECTED(TestShootingWeapon, AttackerComponent)

 public:
  Handle<ParticleSystem> gunParticles;
  Handle<LineRenderer> gunLine;
  Handle<Light> gunLight;
  float effectsDisplayTime = 0.2f;

  AttackDamageInfo DealDamage(Handle<Entity> victim) override;
  void OnAttackSequenceStopped() override;
  void Shoot(Vec3 point);

 protected:
  void OnWake() override;

 private:
  Routine HideEffects(float delay);
  void HideShot();

  RoutineHandle hideRoutine_;
};

/// Words that float over `parent` and turn to the camera: a small canvas in the world.
Handle<Text> CreateFloatingText(Handle<SceneObject> parent);

/// Floating text with a campfire's temperature.
class TestCampfireHUD : public Component {
  REFLECTED(TestCampfireHUD, Component)

 public:
  Handle<Text> text;
  Handle<SurvivalCampfire> campfire;
  bool visible = true;
  bool createTextMesh = true;

 protected:
  void OnWake() override;
  void OnFrame() override;
};

/// Floating text with the row id of the entity it is on.
class TestResourceHUD : public Component {
  REFLECTED(TestResourceHUD, Component)

 public:
  Handle<Text> text;
  Handle<SurvivalResource> resource;
  bool visible = false;
  bool createTextMesh = false;

 protected:
  void OnEnable() override;
  void OnFrame() override;
};

/// Floating text with a crafting facility's progress.
class TestCraftingFacilityHUD : public Component {
  REFLECTED(TestCraftingFacilityHUD, Component)

 public:
  Handle<Text> text;
  Handle<SurvivalCraftingFacility> facility;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
};

/// Puts 400 copies of a template in rows of 15, one every hundredth of a second.
class GlassTest : public Component {
  REFLECTED(GlassTest, Component)

 public:
  Handle<SceneObject> glassTemplate;

 protected:
  void OnFirstFrame() override;

 private:
  Routine PlaceCopies();
};

/// Logs what the interface has under the first finger.
class UiRaycastTest : public Component {
  REFLECTED(UiRaycastTest, Component)

 protected:
  void OnFrame() override;
};

ENUM(AnimationPlayType, Play, CrossFade, CrossFadeQueued, Count);

/// Inspector buttons that play each clip of its model.
class AnimationTest : public Component {
  REFLECTED(AnimationTest, Component)

 public:
  Handle<ClipPlayer> anim;
  AnimationPlayType playType = AnimationPlayType::CrossFade;
  float fadeTime = 0.3f;

  void PlayClip(const std::string& clipName);

 protected:
  void OnFirstFrame() override;
};

/// Says whether its object is on one of the entities' layers.
class TestLayer : public Component {
  REFLECTED(TestLayer, Component)

 public:
  void Test();
};

/// Fills the format of the localized text beside it.
class LocalizeTextTest : public Component {
  REFLECTED(LocalizeTextTest, Component)

 protected:
  void OnFirstFrame() override;
};

/// Turns its object about its own axes.
class AutoRotate : public Component {
  REFLECTED(AutoRotate, Component)

 public:
  float Speed = 5;
  bool RotateOnX = true;
  bool RotateOnY = true;
  bool RotateOnZ = true;

 protected:
  void OnFrame() override;
};

/// Switches on the first of its cameras.
class CameraTest : public Component {
  REFLECTED(CameraTest, Component)

 public:
  List<Handle<SceneObject>> cams;

 protected:
  void OnFirstFrame() override;
};

/// Does nothing.
class TestCompression : public Component {
  REFLECTED(TestCompression, Component)
};

}  // namespace tide
