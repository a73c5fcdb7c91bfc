#pragma once

#include "engine/engine.h"

namespace tide {

class Entity;

struct EntityDeathEventArgs {
  Handle<Entity> entity;
};

struct EntityDisappearEventArgs {
  Handle<Entity> entity;
};

struct EntityMorphEventArgs {
  Handle<Entity> from;
  /// None when the entity only took a new id.
  Handle<Entity> to;
};

struct EntityStateChangedEventArgs {
  /// None at the first change.
  std::optional<std::string> from;
  std::string to;
};

struct EntityStatModifierChangedEventArgs {
  Handle<Entity> entity;
};

struct HpModifiedEventArgs {
  float value = 0;
  Handle<SceneObject> sceneObject;
};

/// What the registry's events carry.
struct EntityEventArgs {
  explicit EntityEventArgs(Handle<Entity> entity);

  Handle<Entity> entity;
  Handle<SceneObject> obj;
};

}  // namespace tide
