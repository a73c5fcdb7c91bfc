/*
 * Declares the row that shows the stages of one season and the cell that shows one of them. The
 * container owns the stage data and the selection, and a cell asks it by index through
 * stageCellContainer. Set the data before the cells are built, since they read their stages from
 * it. The container's animation flag covers the whole row, the cell's flag just that cell.
 */
#pragma once

#include "game/ui/framework/cells/button_ui_cell_container.h"

namespace tide {

class Image;
class RectTransform;
class ScrollView;
class SpriteSwitch;
class StageCell;
class StageProgressData;
class Text;
class TweensToSequence;

/// The row of one season's stages.
class StageCellContainer : public ButtonUICellContainer {
  REFLECTED(StageCellContainer, ButtonUICellContainer)

 public:
  using SeasonStages = Map<std::string, List<Ref<StageProgressData>>>;
  static constexpr float kSnapTime = 0.2f;

  // Raised once the select animation is over, with the newly selected stage.
  Event<const Ref<StageProgressData>&> StageCellSelected;

  Handle<ScrollView> scrollRect;
  /// Closes the row once the season's last stage is cleared.
  Handle<StageCell> comingSoonCell;
  std::string currentSeason;
  // Picks the list that is shown. PlayUnlockLastAnimation compares it with currentSeason and
  // animates when the two agree.
  std::string currentSelectedSeason;
  int lastSelectedStageIdx = -1;
  // -1 while no cell is selected, which is also the start value.
  int currentSelectedStageIdx = -1;
  Ref<StageProgressData> currentSelectedStage;
  bool isPlayingSelectAnimation = false;
  // Without a value until SetStageDataDict is called; the row counts 0 cells until then.
  std::optional<SeasonStages> stageDataDict;
  // While true, IsSelected gives false even for the stage in currentSelectedStage.
  bool deselected = false;

  void SetStageDataDict(const std::string& lastSeason, Ref<StageProgressData> lastStage, SeasonStages dict);
  void UpdateSeason(const std::string& lastSeason);
  int GetNumberOfCell() override;
  void OnCellButtonClicked(int cellIndex, int buttonIndex) override;
  void DiselectCurrent();
  void PlayUnlockLastAnimation(Action<> callback);
  void SnapToLast(Action<> callback);
  void SnapTo(int idx, Action<> callback);
  void SnapTo(Handle<RectTransform> target, Action<> callback);

  /// None outside the shown season's list.
  Ref<StageProgressData> GetStageProgressData(int idx) const;
  bool IsLastStage(int idx) const;
  bool InNewStage(int index) const;
  bool IsSelected(int idx);
  const Ref<StageProgressData>& CurrentSelectStage() const { return currentSelectedStage; }
  const std::optional<SeasonStages>& StageDataDict() const { return stageDataDict; }
  bool IsPlayingSelectAnimation() const { return isPlayingSelectAnimation; }
  void StartSelectAnimation(StageCell& /*cell*/) { isPlayingSelectAnimation = true; }
  void EndSelectAnimation(StageCell& /*cell*/) { isPlayingSelectAnimation = false; }

 protected:
  void OnFirstFrame() override {}
  void SetupCells() override;

 private:
  const List<Ref<StageProgressData>>* ShownStages() const;
};

/// One stage of the row. Its first button selects it.
class StageCell : public ButtonUICell {
  REFLECTED(StageCell, ButtonUICell)

 public:
  // Multiplied by an image's index in selectAnimationImages, so the third one rises by 56.
  static constexpr float kRiseStep = 28;
  static constexpr float kSelectTime = 0.2f;

  Handle<Text> stageIdText;
  Handle<SceneObject> pathGO;
  Handle<SceneObject> starsGO;
  List<Handle<SpriteSwitch>> stars;
  Handle<SceneObject> tokenGO;
  Handle<Text> tokenText;
  Handle<SceneObject> newFlagGO;
  Handle<SceneObject> gemFlagGO;
  List<Handle<Image>> selectAnimationImages;
  Handle<Image> pathImage;
  Handle<Image> pathPointImage;
  Color selectColor = Color::white;
  /// By season order, from 1.
  List<Color> cellColor;
  Color lastStageColor = Color::white;
  bool isSelected = false;
  bool unlocked = false;
  // Index into cellColor, one less than the season order.
  int seasonIdx = 0;
  // The color the select images return to: lastStageColor for an end stage, otherwise the season's
  // color.
  Color stageColor = Color::white;
  Handle<StageCellContainer> stageCellContainer;
  bool isPlayingAnimation = false;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Select(bool isSelect, Action<> callback = nullptr);
  void Lock(int storyToken, int unlockCost);
  void PlayUnlockAnimation(Action<> callback);
  void PlaySelectAnimation(bool backwards, Action<> callback);
  void OnCellButtonClicked(int buttonIndex) override;
  void Reset() override;

 private:
  void ShowTokens(int storyToken, int unlockCost);
  Color SeasonColor() const;
};

}  // namespace tide
