/*
 * Spreads flying units that rest on the same spot. Entering the idle state starts a routine that
 * finds a free spot, glides there and checks again until the unit is no longer stacked. The units
 * signal each other through flockingPosition: it is finite while one is gliding away, and the
 * stacking test skips such units.
 */
#include "game/core/geometry/collider_extensions.h"
#include "game/units/states/entity_fsm.h"
#include "game/world/entity/rts_entity_behavior.h"
#include "game/world/game_utils.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

constexpr float kSameSpot = 0.1f;
/// In glides a second.
constexpr float kGlideSpeed = 1;
constexpr int kSearchRings = 10;

}  // namespace

/// Moves an idle flying unit aside when it has come to rest on the same spot as another.
class AirUnitSpreading : public RTSEntityBehavior, public IEntityCreatedListener {
  REFLECTED(AirUnitSpreading, RTSEntityBehavior)

 public:
  void OnEntityCreated() override { entity()->EntityStateChanged.AddOnce(this, &AirUnitSpreading::OnStateChanged); }

 private:
  void OnStateChanged(const EntityStateChangedEventArgs& change);
  Routine Spread();
  Routine GlideTo(Vec3 spot);
  bool IsStacked() const;
  Vec3 FindFreeSpot() const;
};
REFLECT(AirUnitSpreading) {}

void AirUnitSpreading::OnStateChanged(const EntityStateChangedEventArgs& change) {
  if (change.from == change.to) return;
  // This can cut a glide off before Spread reaches its last line, which is why the branch below
  // resets flockingPosition itself.
  StopAllRoutines();
  if (change.to == EntityFsmStateName::Idle) {
    StartRoutine(Spread());
  } else {
    unit()->unitData->flockingPosition = Vec3::infinity;
  }
}

Routine AirUnitSpreading::Spread() {
  while (IsStacked()) {
    // Published before the glide starts: of two stacked units, the second then no longer counts
    // the first and can stay put.
    const Vec3 spot = unit()->unitData->flockingPosition = FindFreeSpot();
    co_await GlideTo(spot);
    // Gives way for a frame even when the spot is so near that GlideTo returns at once.
    co_await NextFrame();
  }
  unit()->unitData->flockingPosition = Vec3::infinity;
}

Routine AirUnitSpreading::GlideTo(Vec3 spot) {
  const Handle<SceneObject> body = unit()->object();
  const Vec3 origin = body->position();
  float elapsed = 0;
  while (Distance(body->position(), spot) > kSameSpot) {
    elapsed += Time::delta();
    // Measured from the start, so a glide takes about a second whatever its length: of 4 units, 2
    // are covered after half a second.
    body->SetPosition(Lerp(origin, spot, kGlideSpeed * elapsed));
    if (const Handle<Entity> target = unit()->commandTargetEntity()) {
      // Looks at the target at the body's own height, so the unit turns without tilting.
      body->LookAt(target->object()->position().WithY(body->position().y));
    }
    co_await NextFrame();
  }
}

/// One that is gliding away already does not count.
bool AirUnitSpreading::IsStacked() const {
  return GameUtils::GetOverlappedEntities(entity()).Any([this](Handle<Entity> overlapped) {
    const Handle<Unit> other = overlapped.As<Unit>();
    return other && !other->unitData->flockingPosition.isFinite() &&
           Distance(other->object()->position(), unit()->object()->position()) < kSameSpot;
  });
}

Vec3 AirUnitSpreading::FindFreeSpot() const {
  const float radius = GetRadius(unit()->entityCollider());
  if (const Handle<Entity> target = unit()->commandTargetEntity()) {
    return GameUtils::GetNonOccupiedTargetingPosition(unit(), target->object()->position(),
                                                      GetRadius(target->entityCollider()), radius, kSearchRings);
  }
  const Vec3 point = unit()->commandTargetPosition();
  // An infinite position means no commanded place, so the search runs round the unit itself.
  if (!point.isFinite()) return GameUtils::GetNonOccupiedPosition(unit()->object()->position(), radius, kSearchRings);
  // A point has no size of its own, so the unit's radius also serves as the target's.
  return GameUtils::GetNonOccupiedTargetingPosition(unit(), point, radius, radius, kSearchRings);
}

}  // namespace tide
