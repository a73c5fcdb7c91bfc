#pragma once

#include "engine/engine.h"

namespace tide {

class LineRenderer;

/// Takes the position and rotation of another object whenever that has moved.
class TransformFollow : public Component {
  REFLECTED(TransformFollow, Component)

 public:
  Handle<SceneObject> target;

  void SetTarget(Handle<SceneObject> followed) { target = followed; }

 protected:
  void OnLateFrame() override;
};

/// Holds its object's rotation in the world. The other two locks have no effect.
class LockTransform : public Component {
  REFLECTED(LockTransform, Component)

 public:
  bool LockPosition = false;
  bool LockRotation = false;
  bool LockScale = false;
  Vec3 postion;
  Vec3 rotation;
  Vec3 scale;

 protected:
  void OnLateFrame() override;
};

/// Moves its object round and round the points of a line, which are offsets from where it started.
class LineRendererFollow : public Component {
  REFLECTED(LineRendererFollow, Component)

 public:
  float speed = 1;
  Handle<LineRenderer> lineRenderer;

 protected:
  void OnWake() override;
  void OnFrame() override;

 private:
  void NextDestination();

  int index_ = 0;
  Vec3 refPos_;
  Vec3 destination_;
};

}  // namespace tide
