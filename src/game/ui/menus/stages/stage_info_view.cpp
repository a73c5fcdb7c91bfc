/*
 * Fills, opens and closes the card that describes one stage. The list overload of SetupStageInfo
 * picks a stage, passes it to the single-stage overload for texts, achievements, cost and rewards,
 * and then builds the difficulty cells. Clicks on start and on a difficulty are passed on as
 * events, and the listener decides what they do. Setup does not make the view visible; that is
 * left to Show and Hide, which look at the object's active state first.
 */
#include "game/ui/menus/stages/stage_info_view.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/data/stages/stage_config.h"
#include "game/data/stages/stage_settings.h"
#include "game/persistence/stage_progress_data.h"
#include "game/presentation/audio/audio_manager.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/cells/option_cell_container.h"
#include "game/ui/framework/game_ui_utils.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/switches/object_switches.h"
#include "game/ui/framework/tweens/ui_tween_utils.h"
#include "game/ui/framework/ui_resource_manager.h"

namespace tide {
namespace {

// Sprite indices for enIcon, so they must match the order of the sprites it is given.
constexpr int kTokenIcon = 0;
constexpr int kEnergyIcon = 1;

void PlaySound(GeneralUISoundsEnum sound) {
  if (const Handle<AudioManager> audio = AudioManager::Instance())
    audio->PlayUISound(sound, false, StageInfoView::kSoundVolume);
}

}  // namespace

REFLECT(StageInfoView) {
  FIELD(titleText);
  FIELD(stageThumbImage);
  FIELD(descText);
  FIELD(missionText);
  FIELD(achievementGO);
  FIELD(achievementStars);
  FIELD(achievementTexts);
  FIELD(enIcon);
  FIELD(enText);
  FIELD(startButtonText);
  FIELD(startButton);
  FIELD(firstTimeRewardCellContainer);
  FIELD(rewardCellContainer);
  FIELD(doubleRewardsGO);
  FIELD(newFlagGO);
  FIELD(lockSwitch);
  FIELD(difficultyCellContainer);
}

void StageInfoView::OnWake() {
  if (difficultyCellContainer)
    difficultyCellContainer->CellButtonClicked.Add(this, &StageInfoView::OnDifficultyClicked);
  startButton->onClick.Add(this, &StageInfoView::OnStartClicked);
}

void StageInfoView::OnTeardown() {
  // Mirrors OnWake, but tests both controls, which may already be gone at this point.
  if (difficultyCellContainer) {
    difficultyCellContainer->CellButtonClicked.Remove(this, &StageInfoView::OnDifficultyClicked);
  }
  if (startButton) startButton->onClick.Remove(this, &StageInfoView::OnStartClicked);
}

void StageInfoView::OnDifficultyClicked(int cellIndex, int /*buttonIndex*/) { onClickDifficulty.SafeInvoke(cellIndex); }

void StageInfoView::SetupStageInfo(const StageProgressData& stage, bool showDifficultyCells) {
  if (difficultyCellContainer) difficultyCellContainer->object()->SetActive(showDifficultyCells);
  const Ref<StageConfig> config = stage.stageConfig();
  if (!config) return;
  titleText->SetText(config->displayName());
  if (stageThumbImage) stageThumbImage->SetSprite(UIResourceManager::Instance()->GetStageThumb(stage.stageId));
  descText->SetText(config->desc());
  missionText->SetText(config->mission());

  // Static because achievements is bound by reference. It takes the place of the real list for a
  // stage without settings, for which GetAchievements is not called.
  static const List<Ref<StageAchievementSettings>> kNone;
  const List<Ref<StageAchievementSettings>>& achievements = config->stageSettings ? config->GetAchievements() : kNone;
  if (achievementGO) achievementGO->SetActive(!achievements.empty());
  // The longer list sets the count, as there may be more stars than texts or the reverse. Slots
  // beyond the achievements are hidden: with 3 slots and 2 achievements, slot 2 goes.
  for (int i = 0; i < std::max(achievementStars.count(), achievementTexts.count()); ++i) {
    const Ref<StageAchievementSettings> achievement = achievements.ElementAtSafe(i);
    if (const Handle<SpriteSwitch> star = achievementStars.ElementAtSafe(i)) {
      star->object()->SetActive(static_cast<bool>(achievement));
      star->Switch(achievement && stage.claimedAchievementIds.Contains(achievement->id));
    }
    if (const Handle<Text> text = achievementTexts.ElementAtSafe(i)) {
      // The row that holds the star and the text goes with them.
      const Handle<SceneObject> row = text->object()->parent() != achievementGO ? text->object()->parent() : nullptr;
      (row ? row : text->object())->SetActive(static_cast<bool>(achievement));
      if (achievement) text->SetText(achievement->desc);
    }
  }

  if (lockSwitch) lockSwitch->Switch(stage.unlocked);
  // Label, icon and number change together: a locked stage shows UNLOCK, the token and unlockCost,
  // an unlocked one BEGIN, the energy and playCost.
  startButtonText->SetText(stage.unlocked ? "BEGIN" : "UNLOCK");
  enIcon->Switch(stage.unlocked ? kEnergyIcon : kTokenIcon);
  enText->SetText(std::to_string(stage.unlocked ? config->playCost : config->unlockCost));

  // First-time rewards take the disabled look once the stage is cleared; the regular ones below
  // keep the normal look.
  if (firstTimeRewardCellContainer)
    SetRewards(config->GetFirstTimeRewards(), *firstTimeRewardCellContainer, stage.cleared);
  if (rewardCellContainer) SetRewards(config->GetRewards(), *rewardCellContainer, false);
}

void StageInfoView::SetupStageInfo(const List<Ref<StageProgressData>>& difficultyStageData, int selectedIdx) {
  if (difficultyStageData.empty()) return;
  selectedIdx = std::clamp(selectedIdx, 0, difficultyStageData.count() - 1);
  // A single variant leaves nothing to choose, so the difficulty cells are hidden for it.
  SetupStageInfo(*difficultyStageData[selectedIdx], difficultyStageData.count() > 1);
  if (!difficultyCellContainer) return;
  difficultyCellContainer->optionInfos = difficultyStageData.Select([](const Ref<StageProgressData>& stage) {
    const Ref<OptionCellInfo> option = MakeRef<OptionCellInfo>();
    const Ref<StageConfig> config = stage->stageConfig();
    static constexpr const char* kNames[] = {"easy", "normal", "hard"};
    // Rounded down and kept within kNames: 1.5 gives "normal", 4 gives "hard", and a missing
    // config gives "easy".
    const int difficulty = config ? std::clamp(FloorToInt(config->difficulty), 0, 2) : 0;
    option->text = kNames[difficulty];
    // No option is marked here; the Select call after the reload marks the chosen one.
    option->selected = false;
    option->isActive = stage->unlocked;
    return option;
  });
  // The count and optionInfos must both be set before the reload, or the cells would be built from
  // the previous list.
  difficultyCellContainer->numberOfCell = difficultyStageData.count();
  difficultyCellContainer->ReloadCell();
  difficultyCellContainer->Select(selectedIdx);
}

void StageInfoView::SetRewards(const std::optional<List<GameReward>>& stageReward, IconCellContainer& iconCellContainer,
                               bool disable) {
  if (!stageReward) return;
  // The count comes before the reload, and the cells are fetched after it. Reward i goes into cell
  // i, and a cell that is not there is passed over.
  iconCellContainer.numberOfCell = stageReward->count();
  iconCellContainer.ReloadCell();
  for (int i = 0; i < stageReward->count(); ++i) {
    const Handle<IconCell> cell = iconCellContainer.GetCell<IconCell>(i);
    if (!cell) continue;
    GameUIUtils::GetRewardIconAndValue((*stageReward)[i], *cell);
    if (const Handle<GraphicSwitchCombo> look = cell->GetComponent<GraphicSwitchCombo>()) look->Switch(disable);
  }
}

void StageInfoView::SetDoubleRewards(bool isDouble) {
  if (doubleRewardsGO) doubleRewardsGO->SetActive(isDouble);
}

void StageInfoView::SetNewStage(bool isNew) {
  if (newFlagGO) newFlagGO->SetActive(isNew);
}

void StageInfoView::Show() {
  // On a view that is already open, as after a change of difficulty, this keeps the tween and the
  // sound from playing again.
  if (object()->activeSelf()) return;
  object()->SetActive(true);
  UITweenUtils::CreatePanelOpenTween(object());
  PlaySound(GeneralUISoundsEnum::PopupShow);
}

void StageInfoView::Hide() {
  if (!object()->activeSelf()) return;
  // The mark does not outlast the view, so SetDoubleRewards has to be called again for the next
  // showing.
  if (doubleRewardsGO) doubleRewardsGO->SetActive(false);
  PlaySound(GeneralUISoundsEnum::PopupHide);
  // The object must stay active while the close tween runs, so the tween's callback switches it
  // off, through a handle of its own.
  const Handle<SceneObject> self = object();
  UITweenUtils::CreatePanelCloseTween(object(), {this, [self] { self->SetActive(false); }});
}

}  // namespace tide
