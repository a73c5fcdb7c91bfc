#pragma once

#include "game/ui/framework/popups/ui_popup.h"

namespace tide {

class SurvivalActorProfile;
class UISkillValueBar;

class ActorStatPopupInfo : public PopupInfo {
 public:
  Ref<SurvivalActorProfile> actorProfile;
};

/// A hero's cooking, crafting and combat, as three bars.
class ActorStatPopup : public UIPopup {
  REFLECTED(ActorStatPopup, UIPopup)

 public:
  /// Each may be none.
  Handle<UISkillValueBar> gatheringValue;
  Handle<UISkillValueBar> craftingValue;
  Handle<UISkillValueBar> combatValue;

  void HandlePopupInfo(Ref<PopupInfo> info) override;
  void UpdateActorStat(const SurvivalActorProfile& profile);
};

}  // namespace tide
