/*
 * Rebuilds the display when its entity is created and carries one revive action on it from start
 * through progress to end, with reviveAction_ as the state those steps share.
 */
#include "game/ui/stage/hud/player_hud_control.h"

#include "engine/ui/graphics/image.h"
#include "game/ui/stage/hud/entity_hud.h"
#include "game/ui/stage/hud/hud_action.h"

namespace tide {

REFLECT(PlayerHudControl) { FIELD(reviveIcon); }

void PlayerHudControl::OnEntityCreated() {
  RemoveHud();
  CreateHud();
}

void PlayerHudControl::StartReviveAction(const Action<>& callback) {
  if (!hud_) return;
  reviveAction_ = hud_->AddAction(reviveIcon, callback, 0);
  reviveAction_->object()->SetName("Revive");
  reviveAction_->StartProgress();
}

void PlayerHudControl::UpdateReviveProgress(float progress) {
  if (reviveAction_) reviveAction_->UpdateProgress(progress);
}

void PlayerHudControl::EndReviveAction() {
  // Ending without a start, or twice, does nothing.
  if (!reviveAction_) return;
  reviveAction_->EndProgress();
  if (hud_) hud_->RemoveAction(reviveAction_);
  reviveAction_ = nullptr;
}

}  // namespace tide
