#pragma once

#include "game/units/control/camera_gesture_control.h"

namespace tide {

class Renderer;
class Unit;

/// On a hero's collider in the hub: a tap makes the hero show off.
class RecruitIslandSelectableCharAnim : public Component, public ICameraGestureControlSelectable {
  REFLECTED(RecruitIslandSelectableCharAnim, Component)

 public:
  std::string animName = "gacha1";

  bool running() const { return running_; }
  bool IsSelectable() const override { return true; }
  void OnTouch() override;

 protected:
  /// The hero's object is pooled, and may leave in mid-show.
  void OnDisable() override { EndShowcase(); }

 private:
  Routine ReturnToIdle(Handle<Unit> unit, float delay);
  void EndShowcase();

  Handle<SceneObject> weaponModel_;
  bool running_ = false;
  RoutineHandle resetAnimRoutine_;
};

/// A decoration that a tap switches on and off.
class RecruitIslandSelectableMon : public Component, public ICameraGestureControlSelectable {
  REFLECTED(RecruitIslandSelectableMon, Component)

 public:
  bool isOn() const;
  bool IsSelectable() const override { return true; }
  void OnTouch() override;

 protected:
  void OnWake() override;

 private:
  Handle<Renderer> mr_;
};

/// Puts a message on the hologram table once every decoration is on.
class RecruitIslandEasterEgg : public Component {
  REFLECTED(RecruitIslandEasterEgg, Component)

 public:
  static Handle<RecruitIslandEasterEgg> instance() { return RunState<Handle<RecruitIslandEasterEgg>>(); }

  void CheckCondition();

 protected:
  void OnWake() override { RunState<Handle<RecruitIslandEasterEgg>>() = this; }
  void OnFirstFrame() override { mons_ = FindComponents<RecruitIslandSelectableMon>(); }

 private:
  List<Handle<RecruitIslandSelectableMon>> mons_;
};

}  // namespace tide
