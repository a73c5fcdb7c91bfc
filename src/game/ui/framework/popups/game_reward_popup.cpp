/*
 * Fills the reward dialog from its info: the texts and buttons as in a message popup, plus a list
 * with one icon and value for each reward.
 */
#include "game/ui/framework/popups/game_reward_popup.h"

#include "engine/ui/text/text.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/game_ui_utils.h"

namespace tide {

REFLECT(GameRewardPopup) { FIELD(rewardsCellContainer); }

void GameRewardPopup::UpdatePopupUI(Ref<PopupInfo> info) {
  animationContent->SetActive(true);
  // Without info the content is switched on and keeps what it last held.
  if (!info) return;
  const Ref<GameRewardPopupInfo> shown = info.As<GameRewardPopupInfo>();
  SetTapBgToClose(shown->tapBgToClose);
  titleText->SetText(shown->title);
  messageText->SetText(shown->message);
  SetRewards(shown->rewards);
  SetButtonActions(shown->buttonActions);
}

void GameRewardPopup::SetRewards(const List<GameReward>& rewards) {
  rewards_ = rewards;
  IconCellContainer& list = *rewardsCellContainer;
  list.numberOfCell = rewards.count();
  // The slots must exist before the loop writes into them by index, and the cells are reloaded
  // only once they are filled.
  list.iconSprites.resize(rewards.size());
  list.valueTexts.resize(rewards.size());
  for (int i = 0; i < rewards.count(); ++i) {
    GameUIUtils::GetRewardIconAndValue(rewards[i], list.iconSprites[i], list.valueTexts[i]);
  }
  list.ReloadCell();
}

void GameRewardPopup::SetButtonActions(const MessagePopupInfo::Buttons& actions) {
  // The base class would hide a row without preset cells when there are no actions; here the row
  // is left as it is.
  if (!actions.empty()) Super::SetButtonActions(actions);
}

}  // namespace tide
