/*
 * Keeps an idle clip going and chooses which. For a hero the order is the weapon's special idle,
 * the plain one before a pause, cold, hunger, and last a weighted draw. GetAnimName picks the clip
 * together with its start time, the base class plays them, and DoPlayAnimation then forgets both
 * for the next round. While a hero's action runs, listeners on cold and food start this again
 * without waiting for the loop.
 */
#include "game/combat/attacker_component.h"
#include "game/core/property_changing_notifier.h"
#include "game/core/random_util.h"
#include "game/data/combat/weapon_config.h"
#include "game/meta/hub/recruit_island.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/actors/survival_consumption_behaviour.h"
#include "game/survival/clock/survival_upkeep.h"
#include "game/units/animation/fsm_play_animation.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

constexpr const char* kIdle = "idle";

/// Nobody eats in the hub, which has no food either.
bool IsHungry() {
  // Food equal to the ration counts as hunger: with a ration of 10, a value of 10 is hungry and 11
  // is not. Exists is asked first, so that Instance is used only when there is one.
  return !RecruitIsland::instance() && SurvivalUpkeep::Exists() &&
         SurvivalUpkeep::Instance()->upkeepValue() <= SurvivalUpkeep::Instance()->upkeepConsumption();
}

}  // namespace

/// Chooses anew at each loop. A hero shows cold and hunger at once, and otherwise fidgets now and then; other units
/// start at a random moment, so that a group does not move in step.
class FsmPlayIdleAnimation : public FsmPlayAnimation {
  REFLECTED(FsmPlayIdleAnimation, FsmPlayAnimation)

  void OnEnter() override;
  void OnExit() override;
  void FinishPlayAnimation() override;
  void DoPlayAnimation() override;
  std::string GetAnimName() override;
  // The base class reads this after GetAnimName, which sets it, in the same DoPlayAnimation.
  float GetStartTime() const override { return startTimePicked_; }

  void Listen(bool listen);
  void OnFoodChanging(const PropertyChangingExtendedEventArgs<float>& change);
  std::string SpecialIdleOfWeapon() const;
  std::string PickByWeight();

  Handle<SurvivalConsumptionBehaviour> consumption_;
  std::string animNamePicked_;
  float startTimePicked_ = 0;
  bool listening_ = false;
};
REFLECT(FsmPlayIdleAnimation) {}

void FsmPlayIdleAnimation::OnEnter() {
  const bool hero = entity()->IsHero();
  // Needed before Super::OnEnter, whose GetAnimName asks it for cold. Once found it is kept for
  // later entries.
  if (hero && !consumption_) consumption_ = entity()->GetComponentInChildren<SurvivalConsumptionBehaviour>();
  Super::OnEnter();
  // If nothing could be played the action is already finished, and listening would start clips for
  // an action that is over.
  if (hero && !finished()) Listen(true);
}

void FsmPlayIdleAnimation::OnExit() {
  Super::OnExit();
  Listen(false);
}

void FsmPlayIdleAnimation::FinishPlayAnimation() {
  Super::FinishPlayAnimation();
  // Finishing and leaving both end up here or in OnExit; the second call changes nothing.
  Listen(false);
}

void FsmPlayIdleAnimation::Listen(bool listen) {
  // Returns when the state is already as wanted, so the listeners are neither added nor removed
  // twice.
  if (std::exchange(listening_, listen) == listen) return;
  const Handle<PropertyChangingNotifier> notifier = PropertyChangingNotifier::Instance();
  // The same calls add or remove, depending on the flag, so both directions must name the same
  // properties and methods.
  if (consumption_) notifier->ListenToProperty<bool>(consumption_, "cold", {this, &Self::DoPlayAnimation}, listen);
  if (!SurvivalUpkeep::Exists()) return;
  notifier->ListenToProperty<float>(StageDataManager::Instance(), "Food", {this, &Self::OnFoodChanging}, listen);
}

void FsmPlayIdleAnimation::OnFoodChanging(const PropertyChangingExtendedEventArgs<float>& change) {
  const float ration = SurvivalUpkeep::Instance()->upkeepConsumption();
  // The product is negative when the food passed from one side of the ration to the other. With a
  // ration of 10, going from 12 to 9 gives -1 * 2 = -2 and plays anew; from 12 to 11 gives 1 * 2 =
  // 2 and does not.
  if ((change.newValue - ration) * (change.oldValue - ration) < 0) DoPlayAnimation();
}

void FsmPlayIdleAnimation::DoPlayAnimation() {
  Super::DoPlayAnimation();
  // Cleared only after the base class has used them, so that the next play draws again.
  animNamePicked_.clear();
  startTimePicked_ = 0;
  // Must follow the base call, which sets the wrap mode itself.
  if (anim_ && unit() && unit()->willPauseAnimation) anim_->wrapMode = WrapMode::Loop;
}

std::string FsmPlayIdleAnimation::GetAnimName() {
  if (!entity()->IsHero()) {
    startTimePicked_ = Random::Value();
    return kIdle;
  }
  if (const std::string special = SpecialIdleOfWeapon(); !special.empty()) return special;
  if (unit()->willPauseAnimation) return kIdle;
  if (consumption_ && consumption_->cold()) return "idle_cold";
  if (IsHungry()) return Random::Range(0, 2) == 0 ? "idle_hungry" : "idle_hungry2";
  // The draw is kept until DoPlayAnimation clears it, so asking again before then gives the same
  // clip. A fidget starts at its beginning, the plain idle anywhere.
  if (animNamePicked_.empty()) {
    animNamePicked_ = PickByWeight();
    startTimePicked_ = animNamePicked_ == kIdle ? Random::Value() : 0;
  }
  return animNamePicked_;
}

std::string FsmPlayIdleAnimation::SpecialIdleOfWeapon() const {
  const Handle<AttackerComponent> weapon = unit()->activeWeapon();
  const auto special = weapon ? weapon->weaponConfig->GetParameters<WeaponConfig::SpecialAnimParams>() : nullptr;
  return special ? special->idle : "";
}

std::string FsmPlayIdleAnimation::PickByWeight() {
  // With all three clips on the model, the plain idle has 1 / 1.2, about 83 percent, and each
  // fidget about 8. Without "idle2" it has 1 / 1.1, about 91.
  Map<std::string, float> usual{{kIdle, 1.0f}, {"idle1", 0.1f}, {"idle2", 0.1f}};
  Map<std::string, float>& weights = unit()->overridedIdleAnimations.empty() ? usual : unit()->overridedIdleAnimations;
  for (const std::string& clipName : weights.Keys()) {
    // A clip that the model lacks must not be drawn, since DoPlayAnimation would find no state for
    // it and finish.
    if (!player()->GetState(clipName)) weights.Remove(clipName);
  }
  return RandomUtil::GetRandomElementWeighted(weights);
}

}  // namespace tide
