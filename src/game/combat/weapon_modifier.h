#pragma once

#include "engine/engine.h"

namespace tide {

class AttackerComponent;
class Unit;

/// A change that a unit applies to whichever of its weapons is active and passes the predicate.
struct WeaponModifier {
  std::function<bool(AttackerComponent&)> predicate;
  Action<Unit&, AttackerComponent&> modifierApplyAction;
  Action<Unit&, AttackerComponent&> modifierExitAction;
};

}  // namespace tide
