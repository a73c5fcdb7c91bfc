// The state actions that choose a clip from a unit's weapon, target or command, and those that hold a model still.

#include "game/combat/attacker_component.h"
#include "game/combat/weapons/collider_weapon.h"
#include "game/data/combat/weapon_config.h"
#include "game/survival/facilities/survival_base_station.h"
#include "game/survival/resources/survival_resource.h"
#include "game/units/animation/fsm_play_animation.h"
#include "game/units/commands/unit_command_args.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

// Null without an active weapon. The attack actions below then give an empty clip name, while the
// walk falls back to its usual clip.
Ref<WeaponConfig> ActiveWeaponRow(const Unit& unit) {
  return unit.activeWeapon() ? unit.activeWeapon()->weaponConfig : nullptr;
}

// Draws anew at each call, so two calls in a row may give different names.
std::string PickOne(const List<std::string>& clipNames) {
  return clipNames.ElementAtSafe(Random::Range(0, clipNames.count()));
}

}  // namespace

class FsmPlayAttackIdleAnimation : public FsmPlayAnimation {
  REFLECTED(FsmPlayAttackIdleAnimation, FsmPlayAnimation)

  void OnEnter() override {
    // The base class plays the clip inside its own OnEnter and asks GetAnimName for it there, so
    // the row must be read first. It is kept for the whole state: a weapon changed meanwhile
    // counts only at the next entry.
    weaponConfig_ = ActiveWeaponRow(*unit());
    Super::OnEnter();
  }
  // An empty name makes DoPlayAnimation log a warning and finish the action. While the state
  // loops, each repeat draws from the list again.
  std::string GetAnimName() override { return weaponConfig_ ? PickOne(weaponConfig_->attackIdleAnim) : ""; }

  Ref<WeaponConfig> weaponConfig_;
};
REFLECT(FsmPlayAttackIdleAnimation) {}

class FsmPlayAttackingAnimation : public FsmPlayAnimation {
  REFLECTED(FsmPlayAttackingAnimation, FsmPlayAnimation)

  void OnEnter() override {
    // The row and the culling type must both be set before Super::OnEnter, which copies the
    // culling type to the player and starts the clip.
    weaponConfig_ = ActiveWeaponRow(*unit());
    // Such a weapon hits with the model's parts, which must therefore move even unseen.
    cullingType = unit()->activeWeapon().Is<ColliderWeapon>() ? AnimationCullingType::AlwaysAnimate
                                                              : AnimationCullingType::BasedOnRenderers;
    Super::OnEnter();
  }
  std::string GetAnimName() override { return weaponConfig_ ? PickOne(weaponConfig_->attackAnim) : ""; }

  Ref<WeaponConfig> weaponConfig_;
};
REFLECT(FsmPlayAttackingAnimation) {}

/// For what is attached to the base station, while that packs or unpacks.
class FsmPlayBaseAddonTransformAnimation : public FsmPlayAnimation {
  REFLECTED(FsmPlayBaseAddonTransformAnimation, FsmPlayAnimation)

 public:
  std::string transformToCarAnim;
  std::string transformToBaseAnim;

 protected:
  // Only a station that is turning into a base gives the unpacking clip. No base, no station on
  // it, or any other transforming state gives transformToCarAnim.
  std::string GetAnimName() override {
    const Handle<Entity> base = EntityManager::Instance()->BaseStation();
    const Handle<SurvivalBaseStation> station = base ? base->GetComponentInChildren<SurvivalBaseStation>() : nullptr;
    const bool unpacking =
        station && station->transformingState() == SurvivalBaseStation::TransformingState::TransformingToBase;
    return unpacking ? transformToBaseAnim : transformToCarAnim;
  }
};
REFLECT(FsmPlayBaseAddonTransformAnimation) {
  FIELD(transformToCarAnim);
  FIELD(transformToBaseAnim);
}

class FsmPlayCollectingAnimation : public FsmPlayAnimation {
  REFLECTED(FsmPlayCollectingAnimation, FsmPlayAnimation)

  void OnEnter() override {
    // A target that is missing or is no resource gives an empty name here, and so may a resource
    // itself; GetAnimName answers both with "collect". The target is read once, so a loop keeps
    // its clip even if the target changes.
    const auto resource = unit()->currentTargetEntity().As<SurvivalResource>();
    collectAnim_ = resource ? resource->collectAnim() : "";
    Super::OnEnter();
  }
  std::string GetAnimName() override { return collectAnim_.empty() ? "collect" : collectAnim_; }
  // Asked each time the clip is started, so a changed collecting speed shows from the next loop
  // on.
  float GetAnimSpeed(const std::string&) const override { return unit()->collectingAnimationSpeed; }

  std::string collectAnim_;
};
REFLECT(FsmPlayCollectingAnimation) {}

/// Plays another clip while the unit's target is an entity.
class FsmPlayEngagingAnimation : public FsmPlayAnimation {
  REFLECTED(FsmPlayEngagingAnimation, FsmPlayAnimation)

 public:
  std::string engagingAnimationName;

 protected:
  void OnEnter() override {
    Super::OnEnter();
    // The clip that was just started, for OnUpdate to compare with.
    playingAnimName_ = GetAnimName();
  }
  void OnUpdate() override {
    // Switches in the middle of a clip instead of at its end. When a target appears, the name
    // changes from animName to engagingAnimationName, the new clip is started and its name
    // remembered, so the next frame finds them equal and leaves it alone. Losing the target does
    // the same in reverse.
    if (GetAnimName() != playingAnimName_) {
      StopAnimation();
      DoPlayAnimation();
      playingAnimName_ = GetAnimName();
    }
    Super::OnUpdate();
  }
  std::string GetAnimName() override { return unit()->currentTargetEntity() ? engagingAnimationName : animName; }

 private:
  std::string playingAnimName_;
};
REFLECT(FsmPlayEngagingAnimation) { FIELD(engagingAnimationName); }

/// Plays what a `PlayAnim` command names.
class FsmPlaySpecificAnimation : public FsmPlayAnimation {
  REFLECTED(FsmPlaySpecificAnimation, FsmPlayAnimation)

  void OnEnter() override {
    if (const auto command = unit()->currentCommand().As<PlayAnimCommandArgs>()) {
      // The name must be stored before Super::OnEnter, which asks for it at once. The command's
      // loop flag replaces the action's own, and OnUpdate reads it at the clip's end to choose
      // between repeating and reporting.
      specificAnimName_ = command->playAnimName;
      loop = command->loop;
    } else {
      Finish();
    }
    Super::OnEnter();
  }
  std::string GetAnimName() override { return specificAnimName_; }

  std::string specificAnimName_;
};
REFLECT(FsmPlaySpecificAnimation) {}

class FsmPlayWalkAnimation : public FsmPlayAnimation {
  REFLECTED(FsmPlayWalkAnimation, FsmPlayAnimation)

  std::string GetAnimName() override {
    // Looked up at each start, so another weapon's walk comes in with the next loop. No weapon, no
    // special parameters and an empty walk name all lead to "walk".
    const Ref<WeaponConfig> weapon = ActiveWeaponRow(*unit());
    const auto special = weapon ? weapon->GetParameters<WeaponConfig::SpecialAnimParams>() : nullptr;
    return special && !special->walk.empty() ? special->walk : "walk";
  }
};
REFLECT(FsmPlayWalkAnimation) {}

/// Plays its clip from a given moment.
class FsmSetAnimationTime : public FsmPlayAnimation {
  REFLECTED(FsmSetAnimationTime, FsmPlayAnimation)

 public:
  /// As a share of the clip's length.
  float time = 0;

 protected:
  void OnEnter() override {
    Super::OnEnter();
    // The base class has already started the clip at its beginning, so the moment is set after
    // that: 0.5 jumps to the middle. Without a player, or if the clip cannot be played, nothing is
    // moved.
    if (player() && player()->Play(animName)) player()->GetState(animName)->SetNormalizedTime(time);
  }
  // Replaces the base update, so the action ends at its first update without looping or sending
  // finishEvent.
  void OnUpdate() override { Finish(); }
};
REFLECT(FsmSetAnimationTime) { FIELD(time); }

/// Holds the model in the pose that it has one frame into the state.
class FsmFreezeAnimation : public UnitStateAction {
  REFLECTED(FsmFreezeAnimation, UnitStateAction)

  void OnEnter() override {
    target_ = entity()->modelAnimation;
    firstFrame_ = true;
  }
  void OnUpdate() override {
    // True only in the first update after entering, which is let pass; the freeze comes with the
    // second.
    if (std::exchange(firstFrame_, false)) return;
    SetSpeed(0);
    if (target_) target_->Stop();
    Finish();
  }
  // Sets each clip to 1, whatever its speed was before. FsmPlayAnimation sets the speed of its own
  // clip again whenever it starts one.
  void OnExit() override { SetSpeed(1); }

  void SetSpeed(float speed) {
    if (!target_) return;
    for (const Ref<AnimationState>& clip : target_->states()) clip->speed = speed;
  }

  Handle<ClipPlayer> target_;
  bool firstFrame_ = true;
};
REFLECT(FsmFreezeAnimation) {}

}  // namespace tide
