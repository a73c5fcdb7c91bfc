#pragma once

#include "game/ui/framework/cells/button_ui_cell_container.h"

namespace tide {

class GraphicSwitch;
class IconCellContainer;
class StageConfig;
class Text;

/// Stage cards that lead to where a material drops. Only the stages of today's events are open.
class StageShortCutCellContainer : public ButtonUICellContainer {
  REFLECTED(StageShortCutCellContainer, ButtonUICellContainer)

 public:
  std::optional<List<Ref<StageConfig>>> StageConfigs;
  bool TodayEvent = false;

  int GetNumberOfCell() override { return StageConfigs ? StageConfigs->count() : 0; }
  Ref<StageConfig> GetStageConfig(int index) const;
  bool IsStageUnlocked(int index) const;

 protected:
  void OnFirstFrame() override {}
};

/// A card: the stage's kind and difficulty, whether it is open, and the power-ups it drops.
class StageShortCutCell : public ButtonUICell {
  REFLECTED(StageShortCutCell, ButtonUICell)

 public:
  Handle<Text> stageTitle;
  Handle<IconCellContainer> matCellContainer;
  Handle<GraphicSwitch> unlockSwitch;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override {}
};

}  // namespace tide
