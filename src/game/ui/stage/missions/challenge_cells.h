#pragma once

#include "game/ui/framework/cells/ui_cell.h"
#include "game/ui/framework/cells/ui_cell_container.h"

namespace tide {

class GraphicSwitch;
class GraphicSwitchCombo;
class Image;
class SpriteSwitch;
class StageAchievementData;
class Text;
class Tween;
struct StageAchievementSettings;

/// A stage's challenges. Its owner sets both lists and then reloads it.
class ChallageCellContainer : public UICellContainer {
  REFLECTED(ChallageCellContainer, UICellContainer)

 public:
  /// The id of the placeholder that a stage without challenges lists.
  static constexpr const char* kNoAchievement = "no_achievement";

  List<Ref<StageAchievementData>> StageAchievementDatas;
  List<Ref<tide::StageAchievementSettings>> StageAchievementSettings;

  int GetNumberOfCell() override { return StageAchievementSettings.count(); }
  Ref<tide::StageAchievementSettings> GetChallageSettings(int index) const {
    return StageAchievementSettings.ElementAtSafe(index);
  }
  /// The first record with that id, or none.
  Ref<StageAchievementData> GetChallageData(const std::string& id) const;
};

/// A challenge with its cleared mark, and a gem until its reward is claimed.
class ChallengeCell : public UICell {
  REFLECTED(ChallengeCell, UICell)

 public:
  Handle<SpriteSwitch> clearedSwitch;
  Handle<Text> descText;
  /// May be none.
  Handle<SpriteSwitch> clearedGems;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override {}
};

/// A challenge on the result screen, whose star and gem pop in as it is counted.
class ResultChallengeCell : public UICell {
  REFLECTED(ResultChallengeCell, UICell)

 public:
  Handle<GraphicSwitch> clearedSwitch;
  Handle<Text> descText;
  Handle<GraphicSwitchCombo> claimedGemSwitch;
  Handle<Image> ClaimedImage;
  Handle<GraphicSwitchCombo> clearedStarSwitch;
  Handle<Image> ClearedImage;
  Handle<Text> gemText;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override;
  void MarkCleared();
  void MarkClaimed();
  Tween MarkClearedTween(float time);
  Tween MarkClaimedTween(float time);
};

}  // namespace tide
