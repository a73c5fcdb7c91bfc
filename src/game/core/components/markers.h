#pragma once

#include "game/core/serializable_dictionary.h"

namespace tide {

/// Marks a sphere around its object, for tools.
class GizmosSphere : public Component {
  REFLECTED(GizmosSphere, Component)

 public:
  float radius = 0;

  /// For one frame.
  void DrawGizmos() const;
};

/// Marks an object that is attached to a model.
class ModelAttachment : public Component {
  REFLECTED(ModelAttachment, Component)
};

/// What is attached to which part of a model.
struct ModelAttachmentData {
  REFLECTED_STRUCT(ModelAttachmentData)

  Handle<SceneObject> attachment;
  std::string targetTransformName;
  Vec3 offset;
};

/// Marks an object whose parts are paired with those of another.
class TransformPositionPairing : public Component {
  REFLECTED(TransformPositionPairing, Component)

 public:
  using DictTransform = SerializableDictionary<Handle<SceneObject>, Handle<SceneObject>>;
};

}  // namespace tide
