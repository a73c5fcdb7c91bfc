#pragma once

#include "game/meta/daily_mission_data.h"
#include "game/ui/framework/cells/button_ui_cell_container.h"

namespace tide {

class GraphicSwitch;
class IconCellContainer;
class Image;
class ShopPackageConfig;
class Slider;
class Sprite;
class Text;

/// What a reward package shows: one icon and amount for each thing it grants.
struct RewardIcons {
  List<Ref<Sprite>> icons;
  List<std::string> amounts;
};

/// Adds what `count` of the package grant; a bundle adds its contents.
void SetRewardConfig(const Ref<ShopPackageConfig>& package, int count, RewardIcons& into);

/// Today's missions.
class DailyMissionCellContainer : public ButtonUICellContainer {
  REFLECTED(DailyMissionCellContainer, ButtonUICellContainer)

 public:
  /// One per picked mission, never more than the day's count.
  int GetNumberOfCell() override;
  Ref<DailyMissionData> GetDailyMissionData(int index) const;
  int GetDailyMissionScore(int index) const;
  Ref<ShopPackageConfig> GetDailyMissionReward(int index) const;
  DateTime GetRefreshTime() const;

 protected:
  void OnFirstFrame() override {}
  void InitializeCell(int index) override { Super::InitializeCell(index); }
};

class DailyMissionCell : public ButtonUICell {
  REFLECTED(DailyMissionCell, ButtonUICell)

 public:
  Handle<Text> objectiveDescText;
  Handle<Text> amountText;
  Handle<IconCellContainer> rewardItems;
  Handle<Text> buttonText;
  /// In progress, claimable, claimed.
  Handle<GraphicSwitch> buttonSwitch;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override;
};

/// The week's milestones as a track: cell 0 is its start, cell i milestone i - 1, and the bar after cell i leads to
/// milestone i.
class WeeklyMissionCellContainer : public ButtonUICellContainer {
  REFLECTED(WeeklyMissionCellContainer, ButtonUICellContainer)

 public:
  Handle<Text> currentPointText;
  /// The marker of the player's count.
  Handle<SceneObject> currentPointTransform;

  /// None without milestones.
  int GetNumberOfCell() override;
  int CompletedCount() const;
  MissionStatus GetMissionDataStatus(int index) const;
  Ref<ShopPackageConfig> GetMissionReward(int index) const;
  int GetMissionTargetCount(int index) const;

 protected:
  void OnFirstFrame() override {}
  void SetupCells() override;
};

class WeeklyMissionCell : public ButtonUICell {
  REFLECTED(WeeklyMissionCell, ButtonUICell)

 public:
  Handle<SceneObject> rewardContent;
  Handle<Image> rewardIconImage;
  Handle<Text> amountText;
  Handle<GraphicSwitch> statusSwitch;
  Handle<SceneObject> progressContent;
  Handle<Slider> progressSlider;
  Handle<SceneObject> currentPointTransform;

  Vec3 GetPointPosition() const;
  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override;
  void SetRewardConfig(const Ref<ShopPackageConfig>& config);
};

}  // namespace tide
