#pragma once

#include "engine/engine.h"

namespace tide {

/// What counts as in the way of a new object.
ENUM(CollisionTest, RendererBounds, ColliderBounds, IgnoreCollision);

namespace WorldBuilding {

/// The settings of a brush that places templates.
class InstancePainter : public Component {
  REFLECTED(InstancePainter, Component)

 public:
  /// None for an empty palette. An index past its end goes back to 0.
  Handle<SceneObject> SelectedTemplate();
  void DeleteChildren();

  LayerMask layerMask;
  Handle<SceneObject> rootTransform;
  float brushRadius = 5;
  float brushHeight = 10;
  float brushDensity = 0.25f;
  float maxRandomRotation = 360;
  float rotationStep = 90;
  CollisionTest collisionTest = CollisionTest::RendererBounds;
  float maxIntersectionVolume = 0;
  float maxSlope = 45;
  bool randomizeAfterStamp = true;
  bool alignToNormal = true;
  bool followOnSurface = true;
  int selectedTemplateIndex = 0;
  List<Handle<SceneObject>> templatePalette;
  std::string templatePaletteSavePath = "content/random_map/EditorVariations";

 protected:
  void OnWake() override;
};

/// Keeps its children in a ring around it, facing outwards and standing on the ground.
class SmartObject : public Component {
  REFLECTED(SmartObject, Component)

 public:
  /// The up vector of the ground under the corners of the child's box, and where the child should stand.
  static Vec3 Ground(SceneObject& child, Vec3& center);

  float distance = 10;
  float rotationOffset = 0;
  Handle<SceneObject> childTemplate;

 protected:
  void OnFrame() override;
};

/// Alternatives for one object of a palette.
class Variations : public Component {
  REFLECTED(Variations, Component)

 public:
  float minScale = 1;
  float maxScale = 1;
  List<Handle<SceneObject>> sceneObjects;
};

}  // namespace WorldBuilding

}  // namespace tide
