/*
 * Offers to revive a fallen hero through a rewarded video, for a limited time, from a button over
 * the corpse. OnEntityCreated traces the corpse's actor data to the hero and, if one is found,
 * adds the button and starts Countdown, which empties the ring and finally removes the display. A
 * click leads to RevivePlayerUnit, which gives the video flow a routine that holds the hero and
 * nothing of this display.
 */
#include "game/ui/stage/hud/player_corpse_hud_control.h"

#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/character_save_data.h"
#include "game/services/ads/ostrel_mediation_manager.h"
#include "game/services/ads/video_reward_manager.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/survival/actors/survival_actor_profile.h"
#include "game/survival/resources/survival_corpse.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/hud/entity_hud.h"
#include "game/ui/stage/hud/hud_action.h"
#include "game/ui/stage/hud/player_hud_control.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/hit_point.h"
#include "game/world/records/survival_records.h"
#include "game/world/units/unit.h"

namespace tide {

namespace {

// Share of the maximum hit points given back: a hero with 200 returns with 100.
constexpr float kReviveShare = 0.5f;

Ref<CharacterConfig> CharacterOf(const Unit& unit) {
  return GameConfigManager::Instance()->characterConfig[unit.entityConfigId()];
}

/// Runs whatever became of the display by then: the video may outlast it.
Routine ReviveUnit(Handle<Unit> unit) {
  // The hero may be gone by now; then nobody is revived, but the next ad is still loaded.
  if (unit) unit->Revive(unit->hitPoint()->maxValue() * kReviveShare);
  OstrelMediationManager::Instance()->ReloadAd(true);
  co_return;
}

// False for a missing hero or one without a display, which leaves the corpse's own button visible.
bool HeroOffersRevive(const Handle<Unit>& hero) {
  const Handle<PlayerHudControl> display = hero ? hero->object()->GetComponentInChildren<PlayerHudControl>() : nullptr;
  return display && display->OffersRevive();
}

/// Once the stage is won or lost there is nobody left to bring back.
bool StageGoesOn() { return StageDataManager::Instance()->gameState() == StageData::GameState::Normal; }

}  // namespace

REFLECT(PlayerCorpseHudControl) {
  FIELD(reviveIcon);
  FIELD(rewardedVideoButtonDuration);
}

void PlayerCorpseHudControl::OnEntityCreated() {
  // A pooled corpse made again starts its offer afresh.
  countdown_.Stop();
  Super::OnEntityCreated();
  // Cleared before the early returns below, so a corpse whose hero is not found keeps nothing from
  // an earlier use.
  targetUnit_ = nullptr;
  reviveAction_ = nullptr;
  if (!hud_ || !entity_) return;
  const Handle<SurvivalPlayerCorpse> corpse = entity_->GetComponentInChildren<SurvivalPlayerCorpse>();
  if (!corpse || !corpse->actorData() || !corpse->actorData()->actorProfile) return;
  targetUnit_ = CharacterControlManager::Instance()->FindCharacter(corpse->actorData()->actorProfile->characterId);
  if (!targetUnit_) return;
  reviveAction_ = hud_->AddAction(reviveIcon, {this, &Self::RevivePlayerUnit}, 0);
  reviveAction_->object()->SetName("Revive");
  hud_->ShowAntions(true);
  // Started last, since Countdown works with both the action and the hero set above.
  countdown_ = StartRoutine(Countdown());
}

Routine PlayerCorpseHudControl::Countdown() {
  // Read once, so the ring and the end of the loop go by the same length even if the field changes
  // meanwhile.
  const float duration = rewardedVideoButtonDuration;
  rewardedVideoCountdownTime_ = 0;
  if (reviveAction_) reviveAction_->StartProgress();
  do {
    rewardedVideoCountdownTime_ += Time::delta();
    if (reviveAction_) {
      // The ring runs from full to empty: with a duration of 10, 0.6 is left after 4 seconds.
      reviveAction_->UpdateProgress(1 - rewardedVideoCountdownTime_ / duration);
      // While the hero's own display offers the revive, the same button over the corpse would show twice.
      reviveAction_->object()->SetActive(!HeroOffersRevive(targetUnit_));
    }
    co_await NextFrame();
  } while (rewardedVideoCountdownTime_ <= duration && StageGoesOn());
  if (reviveAction_) reviveAction_->EndProgress();
  rewardedVideoCountdownTime_ = 0;
  // Either ending takes away the whole display, not just the button.
  RemoveHud();
}

void PlayerCorpseHudControl::RevivePlayerUnit() {
  const Ref<StageConfig> stage = StageStateManager::Instance()->currentStage;
  OstrelUtils::LogEvent("Rewarded Video Revive", {{"stage id", stage ? stage->id : ""}});
  // Stays empty when the hero or its config is missing; the video flow starts all the same.
  Ref<Sprite> icon;
  if (targetUnit_) {
    if (const Ref<CharacterConfig> character = CharacterOf(*targetUnit_)) {
      icon = UIResourceManager::Instance()->GetPlayerIcon(character->playerIcon);
    }
  }
  // The routine takes its own handle to the hero, so resetting targetUnit_ for a reused corpse
  // does not change who is revived.
  VideoRewardManager::Instance()->StartRewardedVideoAdFlow(
      OstrelMediationManager::PlacementID::REVIVE, ReviveUnit(targetUnit_), "ReviveCharacterPopup", true,
      "title_rewarded_video_revive", "msg_rewarded_video_revive", icon);
}

}  // namespace tide
