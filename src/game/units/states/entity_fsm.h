#pragma once

#include "engine/engine.h"

namespace tide {

ENUM(EntityCommandEligibility, Default, Disable, Partial);

/// The names of the states of the machine "1StateFSM".
namespace EntityFsmStateName {
inline constexpr char Default[] = "Default";
inline constexpr char Idle[] = "Idle";
inline constexpr char Move[] = "Move";
inline constexpr char Wander[] = "Wander";
inline constexpr char Attack[] = "Attack";
inline constexpr char AttackRotate[] = "AttackRotate";
inline constexpr char AttackIdle[] = "AttackIdle";
inline constexpr char AttackReady[] = "AttackReady";
inline constexpr char Deploy[] = "Deploy";
inline constexpr char Stun[] = "Stun";
inline constexpr char Pushback[] = "Pushback";
inline constexpr char Death[] = "Death";
inline constexpr char CastSkill[] = "CastSkill";
inline constexpr char Transforming[] = "Transforming";
inline constexpr char Upgrading[] = "BaseUpgrading";
inline constexpr char Constructing[] = "Constructing";
inline constexpr char All[] = "All";
}  // namespace EntityFsmStateName

/// What a state may replace, and what it allows meanwhile.
struct EntityFsmStateProperty {
  bool CanTransitFrom(const std::string& currentState, int priorityModifier) const;
  bool IsSameStateOrSameGroup(const std::string& currentState) const;
  /// The same, with the current state's own row.
  bool CanTransitFrom(const EntityFsmStateProperty& current, int priorityModifier) const;
  bool IsSameStateOrSameGroup(const EntityFsmStateProperty& current) const;

  std::string stateName;
  int priority = 0;
  /// States of one group do not replace each other.
  std::string group;
  EntityCommandEligibility commandEligibility = EntityCommandEligibility::Default;
  bool canPause = true;
  bool isUninterruptableAttackingState = false;
  /// An event into the same state or group refreshes the unit's target.
  bool updateTarget = false;
  bool isMoving = false;
};

namespace EntityFsm {

inline constexpr char ATTACKING_STATE_GROUP[] = "Attacking";

/// A state that the table lacks has the lowest priority and a group of its own. Valid for the run.
const EntityFsmStateProperty& GetStateProperty(const std::string& stateName);
inline std::string StateNameToEventName(const std::string& stateName) { return "To" + stateName; }
inline std::string EventNameToStateName(const std::string& eventName) { return eventName.substr(2); }

}  // namespace EntityFsm

}  // namespace tide
