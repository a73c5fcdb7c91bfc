#include "game/core/quality/custom_update_interval.h"

#include "engine/behavior/behavior_tree.h"
#include "engine/fog/fog_of_war.h"
#include "game/core/global_var.h"
#include "game/core/timing/timer.h"
#include "game/persistence/stage_save_manager.h"
#include "game/world/game_utils.h"

namespace tide {
namespace {

constexpr float kInterval = 0.1f;

}  // namespace

REFLECT(CustomUpdateInterval) {}

void CustomUpdateInterval::OnWake() {
  StageSaveManager::Instance()->AddSaveRestoreRoutine<&CustomUpdateInterval::StartTimers>(
      this, GlobalVar::SaveRestoreExecuteOrder::Entity);
}

void CustomUpdateInterval::StartTimers() {
  UpdateFog();
  Timer::StartSimpleTimerForever({this, &CustomUpdateInterval::UpdateFog}, kInterval);
  Timer::StartSimpleTimerForever({this, &CustomUpdateInterval::TickBehaviorTrees}, kInterval)->SetDelay(kInterval / 2);
}

void CustomUpdateInterval::UpdateFog() {
  if (const Handle<FogOfWar> fog = GameUtils::GetFogOfWar()) fog->ManualUpdate(kInterval);
}

void CustomUpdateInterval::TickBehaviorTrees() {
  // The trees that ran when the tick began, each once in the order in which they started: one that another stops
  // before its turn does nothing, and one started meanwhile first thinks at the next tick.
  BehaviorTree::CopyRunningTrees(ticking_);
  for (const Handle<BehaviorTree>& tree : ticking_) {
    if (tree) tree->Tick();
  }
}

}  // namespace tide
