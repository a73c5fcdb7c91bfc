/*
 * Drives the season map: it passes one season's stages to the cell container, shows arrows only
 * where a neighbouring season has data, and reports a tapped stage as the panel's response.
 * UpdateUI fills the panel and decides whether an unlock animation is due; ShowContent later acts
 * on that decision, so UpdateUI has to come first. The stage dictionary lives in the container
 * after UpdateUI, and season changes read it back from there. A touch block raised on waking stays
 * up until the opening animation or scroll has finished.
 */
#include "game/ui/menus/stages/stage_select_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/stage_progress_data.h"
#include "game/stage/stage_data_manager.h"
#include "game/ui/menus/stages/stage_cell_container.h"
#include "game/ui/menus/stages/stage_select_event_args.h"

namespace tide {

REFLECT(StageSelectPanel) {
  FIELD(seasonTitleText);
  FIELD(nextStageButton);
  FIELD(prevStageButton);
  FIELD(stageCellContainer);
  FIELD(touchBlockGO);
  METHOD(NextSeason);
  METHOD(PrevSeason);
}

void StageSelectPanel::OnWake() {
  Super::OnWake();
  stageCellContainer->StageCellSelected.Add(this, &StageSelectPanel::OnStageCellSelected);
  nextStageButton->onClick.Add(this, &StageSelectPanel::NextSeason);
  prevStageButton->onClick.Add(this, &StageSelectPanel::PrevSeason);
  if (touchBlockGO) touchBlockGO->SetActive(true);
}

// Undoes the subscriptions of OnWake. Each handle is tested first, since a control may already be
// gone when the panel is torn down.
void StageSelectPanel::OnTeardown() {
  if (stageCellContainer) stageCellContainer->StageCellSelected.Remove(this, &StageSelectPanel::OnStageCellSelected);
  if (nextStageButton) nextStageButton->onClick.Remove(this, &StageSelectPanel::NextSeason);
  if (prevStageButton) prevStageButton->onClick.Remove(this, &StageSelectPanel::PrevSeason);
  Super::OnTeardown();
}

void StageSelectPanel::UpdateUI(const std::string& lastSeason, Ref<StageProgressData> lastStage,
                                StageDataDict stageDataDict, bool /*showRandom*/, int token) {
  currentSelectedSeason = lastSeason;
  // The latest season may have no revealed stage yet, and then there is nothing to unlock.
  const Ref<StageConfig> lastConfig = lastStage ? lastStage->stageConfig() : nullptr;
  // A non-null lastConfig implies a non-null lastStage, so the later tests may dereference it. The
  // cost is inclusive: with an unlockCost of 5, a token count of 5 plays the animation and 4 does
  // not.
  shouldPlayUnlockLastAnimation = lastConfig && !lastStage->unlocked && token >= lastConfig->unlockCost;
  // Must come before the container is filled, because the next call moves stageDataDict away.
  ShowSeasonTitle(lastSeason, stageDataDict);
  stageCellContainer->SetStageDataDict(lastSeason, std::move(lastStage), std::move(stageDataDict));
  stageCellContainer->ReloadCell();
}

// The arrows depend on the keys of the dictionary: for a season of order 2, the next arrow shows
// only if the group id of order 3 is a key, and the previous one only if that of order 1 is.
void StageSelectPanel::ShowSeasonTitle(const std::string& season, const StageDataDict& dict) {
  seasonTitleText->SetText(ToLower(season));
  const int order = StageDataManager::GetSeasonOrder(season);
  nextStageButton->object()->SetActive(dict.Contains(StageDataManager::GetSeasonGroupId(order + 1)));
  prevStageButton->object()->SetActive(dict.Contains(StageDataManager::GetSeasonGroupId(order - 1)));
}

void StageSelectPanel::ChangeSeason(const std::string& season) {
  currentSelectedSeason = season;
  if (stageCellContainer->StageDataDict()) ShowSeasonTitle(season, *stageCellContainer->StageDataDict());
  stageCellContainer->UpdateSeason(season);
}

void StageSelectPanel::NextSeason() { StepSeason(1); }

void StageSelectPanel::PrevSeason() { StepSeason(-1); }

// Looks the neighbour up again rather than relying on the arrows being hidden, so a step past
// either end, or before any data is set, changes nothing.
void StageSelectPanel::StepSeason(int step) {
  const std::string season =
      StageDataManager::GetSeasonGroupId(StageDataManager::GetSeasonOrder(currentSelectedSeason) + step);
  const auto& dict = stageCellContainer->StageDataDict();
  if (dict && dict->Contains(season)) ChangeSeason(season);
}

void StageSelectPanel::DiselectCurrent() { stageCellContainer->DiselectCurrent(); }

void StageSelectPanel::ShowContent() {
  Super::ShowContent();
  // An unlock takes precedence over scrolling to the selected stage. Each branch has to end in
  // ReleaseTouchBlock, or the panel would stay closed to touch.
  if (shouldPlayUnlockLastAnimation) {
    stageCellContainer->PlayUnlockLastAnimation({this, [this] {
                                                   // Cleared only when the animation reports back, so
                                                   // that a later ShowContent does not play the same
                                                   // unlock again.
                                                   shouldPlayUnlockLastAnimation = false;
                                                   ReleaseTouchBlock();
                                                 }});
  } else if (stageCellContainer->CurrentSelectStage()) {
    stageCellContainer->SnapToLast({this, &StageSelectPanel::ReleaseTouchBlock});
  } else {
    ReleaseTouchBlock();
  }
}

void StageSelectPanel::ReleaseTouchBlock() {
  if (touchBlockGO) touchBlockGO->SetActive(false);
}

bool StageSelectPanel::HandleBackButton() { return stageCellContainer->IsPlayingSelectAnimation(); }

void StageSelectPanel::OnStageCellSelected(const Ref<StageProgressData>& stage) {
  SendRespond(StageSelectEventArgs(stage));
}

}  // namespace tide
