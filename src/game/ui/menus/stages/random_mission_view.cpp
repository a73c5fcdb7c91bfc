/*
 * Fills one mission row from a StageConfig and reports a press of its start button through
 * onClickStart, with missionIndex. The reward cells take their icon and text from stageReward
 * through getters set on waking.
 */
#include "game/ui/menus/stages/random_mission_view.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "game/data/stages/stage_config.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/ui_resource_manager.h"

namespace tide {

REFLECT(RandomMissionView) {
  FIELD(missionIndex);
  FIELD(missionTitleText);
  FIELD(missionDescText);
  FIELD(playCostText);
  FIELD(rewardCellContainer);
  FIELD(startButton);
}

void RandomMissionView::OnWake() {
  const Handle<RandomMissionView> self = this;
  rewardCellContainer->iconSpriteGetter = [self](int idx) {
    // A vanished row gives a default reward instead of a read through an empty handle.
    const GameReward reward = self ? self->stageReward.ElementAtSafe(idx) : GameReward();
    return UIResourceManager::Instance()->GetCurrencyIcon(reward.currency.currencyType);
  };
  rewardCellContainer->valueTextGetter = [self](int idx) {
    const GameReward reward = self ? self->stageReward.ElementAtSafe(idx) : GameReward();
    return "+" + std::to_string(reward.currency.value);
  };
  startButton->onClick.Add(this, &RandomMissionView::OnStartClicked);
}

void RandomMissionView::OnTeardown() {
  // The button may already be gone during teardown, hence the check.
  if (startButton) startButton->onClick.Remove(this, &RandomMissionView::OnStartClicked);
}

void RandomMissionView::UpdateUI(const StageConfig& config) {
  // Stored before the reload, since the getters read this list by index and its count sets the
  // number of cells.
  stageReward = config.GetRewards();
  missionTitleText->SetText(config.displayName());
  missionDescText->SetText(config.desc());
  playCostText->SetText(std::to_string(config.playCost));
  rewardCellContainer->numberOfCell = stageReward.count();
  rewardCellContainer->ReloadCell();
}

}  // namespace tide
