/*
 * Presents a stage before it is entered and answers with StageSelectEventArgs when the player
 * starts it. The story and event entry points hold a stage through HoldStage, which captures the
 * squad; SetTargetStageData then fits the squad and its limits in the player's profile to that
 * stage. HideContent releases the stage, and the same path with null puts the captured values
 * back. Random missions use a list of their own and leave the squad alone. The view reports clicks
 * through events, bound in OnWake and released in OnTeardown.
 */
#include "game/ui/menus/stages/stage_info_panel.h"

#include "game/data/stages/stage_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_progress_data.h"
#include "game/presentation/audio/audio_manager.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/tweens/ui_tween_utils.h"
#include "game/ui/menus/characters/selected_character_panel.h"
#include "game/ui/menus/stages/random_mission_view.h"
#include "game/ui/menus/stages/stage_info_view.h"
#include "game/ui/menus/stages/stage_select_event_args.h"

namespace tide {
namespace {

void PlaySound(GeneralUISoundsEnum sound) {
  if (const Handle<AudioManager> audio = AudioManager::Instance()) {
    audio->PlayUISound(sound, false, StageInfoPanel::kSoundVolume);
  }
}

Handle<SelectedCharacterPanel> SquadPanel() {
  const Handle<UIPanelManager> panels = UIPanelManager::Instance();
  return panels ? panels->GetPanel<SelectedCharacterPanel>() : nullptr;
}

}  // namespace

REFLECT(StageInfoPanel) {
  FIELD(glassBG);
  FIELD(stageInfoView);
  FIELD(randomMissionsGO);
  FIELD(randomMissions);
}

void StageInfoPanel::OnWake() {
  Super::OnWake();
  stageInfoView->onClickStart.Add(this, &StageInfoPanel::OnClickStart);
  stageInfoView->onClickDifficulty.Add(this, &StageInfoPanel::ChangeDifficulty);
  for (Handle<RandomMissionView> row : randomMissions) row->onClickStart.Add(this, &StageInfoPanel::OnClickRandomStart);
  // Starts inactive because Show does nothing on an active view; the first Show then opens it with
  // its tween and sound.
  stageInfoView->object()->SetActive(false);
}

void StageInfoPanel::OnTeardown() {
  // Handles are tested here, unlike in OnWake, as the view or a row may be destroyed before this
  // panel.
  if (stageInfoView) {
    stageInfoView->onClickStart.Remove(this, &StageInfoPanel::OnClickStart);
    stageInfoView->onClickDifficulty.Remove(this, &StageInfoPanel::ChangeDifficulty);
  }
  for (Handle<RandomMissionView> row : randomMissions) {
    if (row) row->onClickStart.Remove(this, &StageInfoPanel::OnClickRandomStart);
  }
  Super::OnTeardown();
}

void StageInfoPanel::SetTargetStageData(Ref<StageProgressData> stage) {
  // The same stage again is ignored, so the squad is not fitted twice. Null counts as a change
  // too: it makes HandleStageSelectedCharacters restore the captured squad.
  if (stage == targetStageData_) return;
  targetStageData_ = std::move(stage);
  HandleStageSelectedCharacters(targetStageData_);
}

// Must run while no stage is held, otherwise it would record a squad and limits already fitted to
// a stage.
void StageInfoPanel::CaptureSelectedCharacterState() {
  const PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  capturedSavedSquad_ = !profile.TemporarySelectList();
  selectedCharacters_ = profile.SelectedCharacters();
  limit_ = profile.MaxSelectedCharacters;
  locked_ = profile.NumOfLockedCharacters;
}

void StageInfoPanel::HandleStageSelectedCharacters(const Ref<StageProgressData>& stage) {
  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  const Handle<SelectedCharacterPanel> squadPanel = SquadPanel();
  const Ref<StageConfig> config = stage ? stage->stageConfig() : nullptr;
  // A stage of default team size without presets needs no fitting, so it is handled like no stage:
  // the captured values go back.
  if (!config || (config->characterSlot == PlayerSaveManager::kDefaultTeamSize && config->presetCharacters.empty())) {
    if (squadPanel) squadPanel->RemoveSlotLimit();
    // The limits go back before the squad, since they affect whether the profile is on its
    // temporary list, which is asked right after.
    profile.NumOfLockedCharacters = locked_;
    profile.MaxSelectedCharacters = limit_;
    profile.SetSelectedCharacters(capturedSavedSquad_ && !profile.TemporarySelectList() ? profile.SelectedCharacters()
                                                                                        : selectedCharacters_);
    if (squadPanel) squadPanel->RemoveSlotLimit();
    return;
  }
  // The squad is read before the limits switch the profile over to its temporary list.
  const List<std::string> squad = profile.SelectedCharacters();
  if (squadPanel) squadPanel->SetSlotLimit(*config);
  profile.NumOfLockedCharacters = config->presetCharacters.count();
  profile.MaxSelectedCharacters = config->characterSlot;
  // Presets replace the player's squad altogether, and all of them count as locked. Without
  // presets the squad is cut from the end: with 3 slots and a squad of 5, the first three stay.
  List<std::string> fitted = config->presetCharacters;
  if (fitted.empty()) {
    for (int i = 0; i < std::min(config->characterSlot, squad.count()); ++i) fitted.Add(squad[i]);
  }
  profile.SetSelectedCharacters(fitted);
}

void StageInfoPanel::HoldStage(Ref<StageProgressData> stage) {
  // Going from stage A to B passes through null, so the squad from before A is put back and then
  // captured anew. Without this step the capture would be skipped, and B would be fitted from the
  // squad already cut for A.
  if (targetStageData_ && stage != targetStageData_) SetTargetStageData(nullptr);
  if (!targetStageData_) CaptureSelectedCharacterState();
  SetTargetStageData(std::move(stage));
}

void StageInfoPanel::ShowStoryStageInfo(Ref<StageProgressData> stageData, bool isNew) {
  newStage = isNew;
  HoldStage(stageData);
  const Ref<StageConfig> config = stageData ? stageData->stageConfig() : nullptr;
  // For other types the stage is still held and the squad fitted; just the view is left as it is.
  if (config && config->type == StageType::Normal) {
    stageInfoView->SetupStageInfo(*stageData, false);
    stageInfoView->Show();
  }
  UIPanelManager::Instance()->MoveToTop(this);
  ShowContent();
}

void StageInfoPanel::ShowEventStageInfo(List<Ref<StageProgressData>> stageProgressDatas, int selectedIdx,
                                        bool showDoubleRewards, bool isNew) {
  if (stageProgressDatas.empty()) return;
  // With 3 variants, 7 becomes 2 and -1 becomes 0. The empty list is turned away first, because it
  // has no valid range to clamp to.
  selectedIdx = std::clamp(selectedIdx, 0, stageProgressDatas.count() - 1);
  doubleRewards = showDoubleRewards;
  newStage = isNew;
  difficultyStageData = std::move(stageProgressDatas);
  HoldStage(difficultyStageData[selectedIdx]);
  stageInfoView->SetupStageInfo(difficultyStageData, selectedIdx);
  stageInfoView->SetDoubleRewards(doubleRewards);
  stageInfoView->Show();
  UIPanelManager::Instance()->MoveToTop(this);
  ShowContent();
}

void StageInfoPanel::ChangeDifficulty(int index) {
  const auto difficultyOf = [](const Ref<StageProgressData>& stage) {
    const Ref<StageConfig> config = stage ? stage->stageConfig() : nullptr;
    // -1 stands for a variant without a config, so it matches no cell index.
    return config ? FloorToInt(config->difficulty) : -1;
  };
  Ref<StageProgressData> entry = difficultyStageData.ElementAtSafe(index);
  if (!entry || difficultyOf(entry) != index) {
    entry = difficultyStageData.Find([&](const Ref<StageProgressData>& stage) { return difficultyOf(stage) == index; });
  }
  // With no variant of that difficulty, the held stage and the view stay as they are.
  if (!entry) return;
  SetTargetStageData(entry);
  stageInfoView->SetupStageInfo(*entry, difficultyStageData.count() > 1);
  stageInfoView->SetDoubleRewards(doubleRewards);
  stageInfoView->Show();
}

void StageInfoPanel::ShowRandomMaps(List<Ref<StageProgressData>> randomStageData) {
  randomStageProgressData = std::move(randomStageData);
  if (randomStageProgressData.empty()) return;
  if (glassBG) glassBG->SetActive(true);
  stageInfoView->Hide();
  // Rows without a mission are switched off: with 4 rows and 2 missions, rows 2 and 3 are hidden.
  for (int i = 0; i < randomMissions.count(); ++i) {
    const Ref<StageProgressData> stage = randomStageProgressData.ElementAtSafe(i);
    const Ref<StageConfig> config = stage ? stage->stageConfig() : nullptr;
    if (config) randomMissions[i]->UpdateUI(*config);
    randomMissions[i]->object()->SetActive(static_cast<bool>(config));
  }
  randomMissionsGO->SetActive(true);
  PlaySound(GeneralUISoundsEnum::PopupShow);
  UITweenUtils::CreatePanelOpenTween(randomMissionsGO);
  ShowContent();
}

void StageInfoPanel::ShowContent() {
  Super::ShowContent();
  if (glassBG) glassBG->SetActive(true);
}

void StageInfoPanel::HideContent() {
  if (randomMissionsGO && randomMissionsGO->activeSelf()) {
    PlaySound(GeneralUISoundsEnum::PopupHide);
    // The list stays active until the close tween ends; the lambda keeps its own handle to switch
    // it off then.
    const Handle<SceneObject> list = randomMissionsGO;
    UITweenUtils::CreatePanelCloseTween(randomMissionsGO, {this, [list] { list->SetActive(false); }});
  }
  stageInfoView->Hide();
  if (glassBG) glassBG->SetActive(false);
  // Puts the squad back. From here on OnClickStart sends nothing, as no stage is held.
  if (targetStageData_) SetTargetStageData(nullptr);
  Super::HideContent();
}

void StageInfoPanel::OnClickStart() {
  // Sends the held stage, so after ChangeDifficulty it is the chosen variant.
  if (targetStageData_) SendRespond(StageSelectEventArgs(targetStageData_));
}

void StageInfoPanel::OnClickRandomStart(int missionIndex) {
  if (const Ref<StageProgressData> stage = randomStageProgressData.ElementAtSafe(missionIndex)) {
    SendRespond(StageSelectEventArgs(stage));
  }
}

}  // namespace tide
