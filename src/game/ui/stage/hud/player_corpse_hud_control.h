#pragma once

#include "game/ui/stage/hud/entity_hud_control.h"

namespace tide {

class HUDAction;
class Sprite;
class Unit;

/// Offers, for a while, to bring a fallen hero back at half health after a rewarded video.
class PlayerCorpseHudControl : public EntityHudControl {
  REFLECTED(PlayerCorpseHudControl, EntityHudControl)

 public:
  Ref<Sprite> reviveIcon;
  /// How long the button is offered, in game seconds.
  float rewardedVideoButtonDuration = 10;

  void OnEntityCreated() override;
  /// The "Revive" button's action.
  void RevivePlayerUnit();
  float rewardedVideoCountdownTime() const { return rewardedVideoCountdownTime_; }

 private:
  Routine Countdown();

  Handle<HUDAction> reviveAction_;
  Handle<Unit> targetUnit_;
  float rewardedVideoCountdownTime_ = 0;
  RoutineHandle countdown_;
};

}  // namespace tide
