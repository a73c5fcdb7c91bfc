#pragma once

#include "engine/engine.h"

namespace tide {

class Entity;

/// Swaps the entity's model and collider for copies of those of another entity's template. Answers the new model.
Handle<SceneObject> ReplaceModel(Entity& entity, const std::string& templatePath);

}  // namespace tide
