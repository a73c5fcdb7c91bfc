#pragma once

#include "game/stage/stage_loss_reason.h"
#include "game/survival/clock/stage_pause.h"
#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class LocalizeText;
class StageConfig;

/// The screen after a lost stage: why it was lost, how long the squad held out and what the try cost, and the ways on:
/// another try, or back to the hub where the hub is open. The close button is the way back. It pauses the stage while
/// it is shown.
class DefeatPanel : public UIPanel {
  REFLECTED(DefeatPanel, UIPanel)

 public:
  Handle<LocalizeText> stageNameText;
  Handle<LocalizeText> reasonText;
  Handle<LocalizeText> heldOutText;
  Handle<LocalizeText> lossText;
  Handle<Button> retryBtn;
  /// The player asked for another try.
  Event<DefeatPanel&> RetryChosen;

  using UIPanel::Init;
  /// `canLeave`: the hub is open to go back to; without it another try is the only way on.
  void Init(const StageConfig& stage, StageLossReason reason, int day, bool canLeave);

  void ShowContent() override;
  void HideContent() override;
  bool HandleBackButton() override;

 protected:
  void AddListener() override;
  void RemoveListener() override;

 private:
  void Retry() { RetryChosen.SafeInvoke(*this); }

  /// Held while it is shown.
  StagePause pause_;
};

}  // namespace tide
