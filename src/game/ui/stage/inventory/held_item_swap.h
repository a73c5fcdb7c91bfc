#pragma once

#include "engine/engine.h"

namespace tide {

class SurvivalActorBehaviour;
class SurvivalWeaponData;

/// A hero holds one item at a time. Taking a weapon in place of a held tool stops the gathering that needs the tool,
/// and a tool in place of a weapon, or of the hero's own weapon when nothing is held, changes how the hero fights;
/// either is said first, and `equip` runs only once the player agrees. Anything else, or an item the hero cannot hold,
/// goes on at once.
void EquipAfterAsking(SurvivalActorBehaviour& hero, const Ref<SurvivalWeaponData>& item, Action<> equip);

}  // namespace tide
