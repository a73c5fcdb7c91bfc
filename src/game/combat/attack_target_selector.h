#pragma once

#include "game/world/entity/rts_entity_behavior.h"
#include "game/world/game_utils.h"

namespace tide {

class EntityScanner;

/// Picks whom a unit attacks when left to itself. It stays on a recent attacker unless another scores as high.
class AttackTargetSelector : public RTSEntityBehavior {
  REFLECTED(AttackTargetSelector, RTSEntityBehavior)

 public:
  MEMBER_ENUM(SelectTargetMode, None = -1, Nearest, NearestUnit, LowestHpAlly);
  MEMBER_ENUM(SightMode, None = -1, NotRequire, Require);
  using Entities = List<Handle<Entity>>;

  Handle<Entity> SelectBestTarget();
  float SelectTargetScore(Handle<Entity> target) const;
  float GetTargetDistance(Handle<Entity> target) const;
  /// Removes those that the unit may not or cannot attack.
  void FilterCandidates(Entities& candidates) const;
  /// The earliest of the highest.
  static Handle<Entity> GetBestTargetByScore(const Entities& candidates,
                                             const std::function<float(Handle<Entity>)>& score);
  bool IsLastHitByValid(Handle<Unit> owner) const;

  Handle<EntityScanner> scanner();

  SelectTargetMode selectTargetMode = SelectTargetMode::Nearest;
  SightMode sightMode = SightMode::NotRequire;
  /// Half the field of view, in degrees.
  float sightAngle = 0;

 private:
  /// What a candidate must pass to be scored; what depends only on the unit is worked out once a scan.
  struct Admission {
    Handle<Unit> self;
    /// Whom the unit's weapon may target, when it takes the same weapon whatever the candidate; decided when the
    /// first candidate gets that far, which is when the unit's weapons would be asked first without it.
    std::optional<std::optional<GameUtils::TargetingRule>> targeting;
    /// No field of view applies: the mode does not ask for one, or the unit already has a behaviour target.
    bool sightFree = true;
    /// The unit's team may attack into complete fog.
    bool fogFree = true;
    float sightAngle = 0;

    bool operator()(Handle<Entity> candidate);
    /// The side that the unit's weapon turns away whoever the candidate, if any; decides the weapon's rule, as the
    /// first candidate would.
    std::optional<int> RefusedSide();
    void DecideTargeting();
    /// `team` is the candidate's, read once for all the tests.
    bool CanTarget(Handle<Entity> candidate, int team);
    bool InSight(const Entity& candidate) const;
  };

  Admission Admit() const;
  float GetCurrentTargetBonus(Handle<Entity> target) const;

  Handle<EntityScanner> scanner_;
};

}  // namespace tide
