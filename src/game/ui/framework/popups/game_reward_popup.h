#pragma once

#include "game/ui/framework/popups/message_popup.h"

namespace tide {

class IconCellContainer;

class GameRewardPopupInfo : public MessagePopupInfo {
 public:
  List<GameReward> rewards;
};

/// A message with a list of what the player has received.
class GameRewardPopup : public MessagePopup {
  REFLECTED(GameRewardPopup, MessagePopup)

 public:
  Handle<IconCellContainer> rewardsCellContainer;

  const List<GameReward>& rewards() const { return rewards_; }

 protected:
  void UpdatePopupUI(Ref<PopupInfo> info) override;
  void SetButtonActions(const MessagePopupInfo::Buttons& actions) override;

 private:
  void SetRewards(const List<GameReward>& rewards);

  List<GameReward> rewards_;
};

}  // namespace tide
