#pragma once

#include "engine/engine.h"

namespace tide {

class Entity;
class Unit;

/// The base of every component that works for the entity on or above its object.
class RTSEntityBehavior : public Component {
  REFLECTED(RTSEntityBehavior, Component)

 public:
  Handle<Entity> entity() const { return entity_ ? entity_ : FindEntity(); }
  /// None if the entity is no unit.
  Handle<Unit> unit() const { return unit_ ? unit_ : FindUnit(); }

 protected:
  /// A pooled component may go on to serve another entity.
  void OnParentChanged() override;

 private:
  Handle<Entity> FindEntity() const;
  Handle<Unit> FindUnit() const;

  mutable Handle<Entity> entity_;
  mutable Handle<Unit> unit_;
};

}  // namespace tide
