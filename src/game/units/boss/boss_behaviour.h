#pragma once

#include "game/world/entity/entity_listeners.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class BehaviorTree;
class BossData;
class BossPhaseConfig;
class BossPhaseData;
class Timer;
struct BossRoutine;

/// Where a boss stands within one of its phases.
struct BossPhase {
  Ref<BossPhaseConfig> config() const;
  /// The name of the tree that is to run now; empty for none.
  std::string currentRoutineState() const;

  Ref<BossPhaseData> data;
  Ref<BossRoutine> currentRoutine;
  Handle<BehaviorTree> behaviourTree;
  int stateIndex = -1;
};

/// Picks a boss's phase from its hit points, draws routines for it, and runs their behaviour trees in turn.
class BossBehaviour : public RTSEntityBehavior, public IEntityCreatedListener, public IEntityDisappearingListener {
  REFLECTED(BossBehaviour, RTSEntityBehavior)

 public:
  void OnEntityCreated() override;
  void OnEntityDisappearing() override;

  /// A restored boss keeps its saved phases, unless one of them has no row any more.
  void SetBossPhases(const List<Ref<BossPhaseConfig>>& phaseConfigs);
  /// The first whose band holds the share of hit points; else the first of all.
  Ref<BossPhase> GetNextPhase() const;
  void StartPhase(const Ref<BossPhase>& phase);
  void StopCurrentPhaseRoutine();
  void NextRoutineState();
  void StartBehaviorTree(const std::string& behaviourTreeName);

  Ref<BossData>& bossData() const;
  Ref<BossPhase> currentPhase() const;

 private:
  void OnHpModified();
  void StopTimer();

  List<Ref<BossPhase>> bossPhases_;
  Ref<Timer> nextRountineTimer_;
};

}  // namespace tide
