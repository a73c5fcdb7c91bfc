#pragma once

#include "engine/ui/canvas.h"

namespace tide {

class Image;

/// A graphic that is on show, with what it inherits from the objects above it. Not to be kept across calls out.
struct CanvasItem {
  Graphic* graphic = nullptr;
  Canvas* root = nullptr;
  int order = 0;
  float alpha = 1;
  bool blocksRaycasts = true;
  /// False for an image that only gives a mask its shape.
  bool drawn = true;
  /// In pixels.
  std::optional<Rect> clip;
  Image* shape = nullptr;
};

/// Without width or height if the two do not meet.
Rect Intersection(Rect a, Rect b);

/// Knows the root canvases, and lays them out once a frame.
class CanvasSystem : public System {
 public:
  void OnPhase(Phase phase) override;

  void AddRoot(Canvas& canvas);
  void FitCanvases();
  bool HasCanvasFor(const Camera& camera) const;
  /// From the back to the front.
  List<CanvasItem> CollectItems() const;

 private:
  List<Handle<Canvas>> roots_;
};

}  // namespace tide
