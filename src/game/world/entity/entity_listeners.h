#pragma once

namespace tide {

/// A component of an entity that is told each time the entity is created, reused or revived.
class IEntityCreatedListener {
 public:
  virtual ~IEntityCreatedListener() = default;
  virtual void OnEntityCreated() = 0;
};

/// A component of an entity that is told when the entity starts to leave the stage.
class IEntityDisappearingListener {
 public:
  virtual ~IEntityDisappearingListener() = default;
  virtual void OnEntityDisappearing() = 0;
};

}  // namespace tide
