#pragma once

#include "game/ui/framework/panels/ui_event_args.h"

namespace tide {

class StageProgressData;

/// The stage chosen on the stage select or stage info panel; none is no choice.
class StageSelectEventArgs : public UIEventArgs {
 public:
  StageSelectEventArgs() = default;
  explicit StageSelectEventArgs(Ref<StageProgressData> stageData) : stageData(std::move(stageData)) {}

  Ref<StageProgressData> stageData;
};

}  // namespace tide
