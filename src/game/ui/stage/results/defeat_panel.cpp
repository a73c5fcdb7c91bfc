/*
 * Fills and runs the screen of a lost stage. Init picks the text keys and their parameters from
 * the stage, the reason and the day, and shows or hides the close button; the back key then goes
 * by that button's state. Retry only raises RetryChosen, so the new try is up to its listeners.
 */
#include "game/ui/stage/results/defeat_panel.h"

#include "engine/ui/controls/button.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/ui/framework/text/localize_text.h"

namespace tide {
namespace {

const char* ReasonKey(StageLossReason reason) {
  switch (reason) {
    case StageLossReason::BaseDestroyed: return "defeat_reason_camp";
    case StageLossReason::SquadLost: return "defeat_reason_squad";
    default: return "defeat_reason_task";
  }
}

}  // namespace

REFLECT(DefeatPanel) {
  FIELD(stageNameText);
  FIELD(reasonText);
  FIELD(heldOutText);
  FIELD(lossText);
  FIELD(retryBtn);
}

void DefeatPanel::Init(const StageConfig& stage, StageLossReason reason, int day, bool canLeave) {
  // Without a display id the key names the stage alone; the name stays the second parameter for
  // both keys.
  stageNameText->SetText(stage.stageDisplayId.empty() ? "stageflow_stage_name_only" : "stageflow_stage_name");
  stageNameText->SetParameters({stage.stageDisplayId, LocalizationManager::Localize(stage.displayName())});
  reasonText->SetText(ReasonKey(reason));
  heldOutText->SetText("defeat_held_out");
  heldOutText->SetParameters({std::to_string(day)});
  // A cost of 5 is passed on as "5"; a cost of 0 takes the text without an amount.
  if (stage.playCost > 0) {
    lossText->SetText("defeat_loss_energy");
    lossText->SetParameters({std::to_string(stage.playCost)});
  } else {
    lossText->SetText("defeat_loss");
  }
  closeButton->object()->SetActive(canLeave);
}

/// The back key leaves only where the close button does.
bool DefeatPanel::HandleBackButton() { return !closeButton->object()->activeSelf(); }

void DefeatPanel::ShowContent() {
  pause_.Take();
  Super::ShowContent();
}

void DefeatPanel::HideContent() {
  pause_.Release();
  Super::HideContent();
}

void DefeatPanel::AddListener() {
  Super::AddListener();
  retryBtn->onClick.Add(this, &Self::Retry);
}

void DefeatPanel::RemoveListener() {
  Super::RemoveListener();
  retryBtn->onClick.RemoveAll(this);
}

}  // namespace tide
