#pragma once

#include "game/ui/framework/popups/ui_popup.h"

namespace tide {

class StageConfig;
class StageMissionData;
class StageProgressData;

class MissionPopupInfo : public PopupInfo {
 public:
  Ref<StageConfig> stageConfig;
  Ref<StageMissionData> missionData;
  /// May be none.
  Ref<StageProgressData> progressData;
};

/// Lists the running stage's objectives and challenges.
class MissionPopup : public UIPopup {
  REFLECTED(MissionPopup, UIPopup)
};

}  // namespace tide
