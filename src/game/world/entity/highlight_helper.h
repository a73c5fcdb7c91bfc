#pragma once

#include "engine/engine.h"

namespace tide {

/// The selection marker under an entity: the child "Highlight", whose children are its corner pieces.
class HighlightHelper : public Component {
  REFLECTED(HighlightHelper, Component)

 public:
  /// None if the template has no marker; then there is nothing to show.
  Handle<SceneObject> HighlightGO();
  void Highlight(bool isActive);
  void SetHighlightColor(Color color);
  /// Moves the corners out to these half-extents, each in its own quadrant.
  void SetSize(Vec2 size);

 protected:
  void OnEnable() override { Highlight(false); }

 private:
  Handle<SceneObject> highlight_;
};

/// Marks the objects of a template that stand on the ground.
class Grounded : public Component {
  REFLECTED(Grounded, Component)
};

}  // namespace tide
