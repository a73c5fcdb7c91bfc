#pragma once

#include "engine/engine.h"

namespace tide {

/// The part of a template that is only to be looked at: an entity's model without its logic, or else all of it.
Handle<SceneObject> FigureOf(Handle<SceneObject> original);

/// Puts a copy of the template at `weaponModelPath` into the figure's hand. None if either is missing.
Handle<SceneObject> GiveWeaponModel(Handle<SceneObject> figure, const std::string& weaponModelPath);

}  // namespace tide
