/*
 * Keeps the set of enabled vision sources: switching a unit on or off updates it, and the fog
 * reads a copy on each update.
 */
#include "engine/fog/fog_of_war_unit.h"

namespace tide {
namespace {

struct EnabledUnits {
  Set<Handle<FogOfWarUnit>> units;
};

}  // namespace

REFLECT(FogOfWarUnit) { FIELD(radius); }

List<Handle<FogOfWarUnit>> FogOfWarUnit::Registered() { return RunState<EnabledUnits>().units.ToList(); }

void FogOfWarUnit::OnEnable() { RunState<EnabledUnits>().units.Add(this); }

void FogOfWarUnit::OnDisable() { RunState<EnabledUnits>().units.Remove(this); }

}  // namespace tide
