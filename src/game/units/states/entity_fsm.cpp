/*
 * Holds the table of unit states and decides which state may replace another. The rows are copied
 * into a lookup that belongs to the run, and `GetStateProperty` completes them on first use. The
 * transition tests then compare the priorities and groups of two rows.
 */
#include "game/units/states/entity_fsm.h"

namespace tide {

namespace {

namespace State = EntityFsmStateName;
using EntityFsm::ATTACKING_STATE_GROUP;
using enum EntityCommandEligibility;

const EntityFsmStateProperty unitFsmStates[] = {
    {.stateName = State::Default},
    {.stateName = State::Move, .updateTarget = true, .isMoving = true},
    {.stateName = State::Wander, .isMoving = true},
    {.stateName = State::Attack,
     .group = ATTACKING_STATE_GROUP,
     .isUninterruptableAttackingState = true,
     .updateTarget = true},
    {.stateName = State::AttackRotate, .group = ATTACKING_STATE_GROUP},
    {.stateName = State::AttackIdle, .group = ATTACKING_STATE_GROUP},
    {.stateName = State::AttackReady, .group = ATTACKING_STATE_GROUP},
    {.stateName = State::CastSkill, .priority = 1, .commandEligibility = Disable},
    {.stateName = State::Deploy, .priority = 1, .commandEligibility = Disable},
    {.stateName = State::Pushback, .priority = 2},
    {.stateName = State::Stun, .priority = 3, .commandEligibility = Disable, .canPause = false},
    {.stateName = State::Transforming, .priority = 4, .commandEligibility = Disable},
    {.stateName = State::Constructing, .priority = 4, .commandEligibility = Disable},
    {.stateName = State::Upgrading, .priority = 4, .commandEligibility = Partial},
    {.stateName = State::Death, .priority = 999, .commandEligibility = Disable, .canPause = false},
};

struct StateTable {
  StateTable() {
    for (const EntityFsmStateProperty& row : unitFsmStates) unitFsmStatePropertyLookup[row.stateName] = row;
  }
  Map<std::string, EntityFsmStateProperty> unitFsmStatePropertyLookup;
};

}  // namespace

const EntityFsmStateProperty& EntityFsm::GetStateProperty(const std::string& stateName) {
  // The lookup inserts a default row for an unknown name, which is how such a state gets priority
  // 0.
  EntityFsmStateProperty& row = RunState<StateTable>().unitFsmStatePropertyLookup[stateName];
  // A row without a group gets its own name as one. This also keeps a state from replacing itself,
  // since its group then equals the current one.
  if (row.group.empty()) row.stateName = row.group = stateName;
  return row;
}

bool EntityFsmStateProperty::CanTransitFrom(const std::string& currentState, int priorityModifier) const {
  return CanTransitFrom(EntityFsm::GetStateProperty(currentState), priorityModifier);
}

bool EntityFsmStateProperty::CanTransitFrom(const EntityFsmStateProperty& current, int priorityModifier) const {
  // Equal priority is enough, so Move may replace Attack at modifier 0. Stun (3) may replace
  // Pushback (2) at modifier 1 but not at 2. AttackIdle never replaces Attack, as both are in the
  // attacking group.
  return current.group != group && priority >= current.priority + priorityModifier;
}

bool EntityFsmStateProperty::IsSameStateOrSameGroup(const std::string& currentState) const {
  // Two empty groups do not count as a match, which matters for a row that `GetStateProperty` has
  // not completed.
  return currentState == stateName || (!group.empty() && group == EntityFsm::GetStateProperty(currentState).group);
}

// A row's name is the state's own (see GetStateProperty), so the current state's name is `current.stateName`.
bool EntityFsmStateProperty::IsSameStateOrSameGroup(const EntityFsmStateProperty& current) const {
  return current.stateName == stateName || (!group.empty() && group == current.group);
}

}  // namespace tide
