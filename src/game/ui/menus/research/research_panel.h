/*
 * Declares the research panel and the event it sends out. ResearchPanelEventArgs carries a request
 * to level a node or go to a stage. The panel holds handles to the parts it coordinates, plus a
 * little state of its own: the page, the drawer tween and where the listed stages came from.
 */
#pragma once

#include "engine/tween/tween.h"
#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class EventTrigger;
class GraphicSwitch;
class IconCellContainer;
class OptionCellContainer;
struct OptionCellInfo;
class RectTransform;
class ResearchCellContainer;
class ResearchConfig;
class ResearchDetailWindow;
class ScrollView;
class StageConfig;
class StageShortCutCellContainer;
struct PointerEvent;

ENUM(ResearchPanelActionEnum, LevelUp, GoEvent);

// action tells which Ref to read: LevelUp comes with researchConfig, GoEvent with stageConfig, and
// the panel leaves the other null.
class ResearchPanelEventArgs : public UIEventArgs {
 public:
  ResearchPanelActionEnum action = ResearchPanelActionEnum::LevelUp;
  Ref<ResearchConfig> researchConfig;
  Ref<StageConfig> stageConfig;
};

/// The research tree, a page at a time, with the drawer of research materials and the detail window of a node.
/// A missing material leads to the stages that drop it.
class ResearchPanel : public UIPanel {
  REFLECTED(ResearchPanel, UIPanel)

 public:
  // Has to stay above the 200 that TriggerResourcesWindow compares with, or an open drawer would
  // be taken for closed.
  static constexpr float kDrawerOpenX = 260;
  static constexpr float kDrawerClosedX = -800;
  static constexpr float kDrawerTime = 0.2f;

  Handle<ResearchCellContainer> researchCellContainer;
  Handle<ScrollView> researchCellScrollRect;
  Handle<EventTrigger> scrollRectEventTrigger;
  Handle<OptionCellContainer> optionCellContainer;
  Handle<ResearchDetailWindow> researchDetailWindow;
  Handle<Button> resButtom;
  Handle<RectTransform> resTweenTransform;
  Handle<GraphicSwitch> resButtomSwitch;
  Handle<IconCellContainer> resCellContainer;
  // Kept so that ShowContent can stop it and TriggerResourcesWindow can ignore presses while it
  // plays.
  Tween resTween;
  Handle<SceneObject> resStageShortCutContent;
  Handle<StageShortCutCellContainer> stageShortCutCellContainer;
  Handle<Button> closeShortCutButtom;
  // Cell index of the page option, also the bit number for the filter; ShowContent selects it
  // again, so the panel reopens on the same page.
  int selectedPage = 0;

  void ShowContent() override;
  bool HandleBackButton() override;
  void ReloadResearch();
  void ReloadResources();
  void ShowDetailWindow(const Ref<ResearchConfig>& researchConfig);
  void CoseShortCut();
  void HandleOnResCellButtonClicked(const std::string& resId);

 protected:
  void AddListener() override;
  void RemoveListener() override;

 private:
  void OnPageSelected(OptionCellContainer& container, Ref<OptionCellInfo> info);
  void OnResearchCellClicked(int cellIndex, int buttonIndex);
  void OnShortCutClicked(int cellIndex, int buttonIndex);
  void OnLevelUp(Ref<ResearchConfig> node);
  void OnScrollDrag(const PointerEvent& event);
  void CloseDetailWindow();
  void TriggerResourcesWindow();

  bool shortCutFromToday_ = false;
};

}  // namespace tide
