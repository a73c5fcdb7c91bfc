#pragma once

#include "game/ui/framework/switches/graphic_switch.h"

namespace tide {

class Graphic;
class Image;
class RectTransform;
class Sprite;
class Text;

// The switches that change a graphic or its placement. A target that is not set is on the switch's own object.

class GraphicAlphaSwitch : public GraphicSwitch {
  REFLECTED(GraphicAlphaSwitch, GraphicSwitch)

 public:
  List<float> alphaValues;

  int NumOfOptions() const override { return alphaValues.count(); }

 protected:
  void Apply(int idx) override;
};

class GraphicColorSwitch : public GraphicSwitch {
  REFLECTED(GraphicColorSwitch, GraphicSwitch)

 public:
  List<Color> colors;
  /// The target keeps its alpha.
  bool ignoreAlpha = false;
  Handle<Graphic> targetGraphic;

  int NumOfOptions() const override { return colors.count(); }
  void AddColorToList();
  void ReverseList();

 protected:
  void Apply(int idx) override;
};

/// Whether the target takes touches.
class GraphicRaycastEnableSwitch : public GraphicSwitch {
  REFLECTED(GraphicRaycastEnableSwitch, GraphicSwitch)

 public:
  List<bool> stats;
  Handle<Graphic> targetGraphic;

  int NumOfOptions() const override { return stats.count(); }

 protected:
  void Apply(int idx) override;
};

class GraphicScaleSwitch : public GraphicSwitch {
  REFLECTED(GraphicScaleSwitch, GraphicSwitch)

 public:
  List<Vec3> scale;
  Handle<SceneObject> targetTransform;

  int NumOfOptions() const override { return scale.count(); }

 protected:
  void Apply(int idx) override { (targetTransform ? targetTransform : object())->SetLocalScale(scale[idx]); }
};

/// A scale that is the same on every axis.
class TransformSizeSwitch : public GraphicSwitch {
  REFLECTED(TransformSizeSwitch, GraphicSwitch)

 public:
  List<float> sizeFactors;
  Handle<SceneObject> targetTransform;

  int NumOfOptions() const override { return sizeFactors.count(); }

 protected:
  void Apply(int idx) override;
};

class GraphicSizeSwitch : public GraphicSwitch {
  REFLECTED(GraphicSizeSwitch, GraphicSwitch)

 public:
  List<Vec2> sizes;
  Handle<RectTransform> targetTransform;

  int NumOfOptions() const override { return sizes.count(); }

 protected:
  void Apply(int idx) override;
};

/// An option without a sprite hides the image.
class SpriteSwitch : public GraphicSwitch {
  REFLECTED(SpriteSwitch, GraphicSwitch)

 public:
  List<Ref<Sprite>> sprites;
  Handle<tide::Image> targetImage;

  int NumOfOptions() const override { return sprites.count(); }
  Handle<tide::Image> Image();

 protected:
  void Apply(int idx) override;
};

class TextSwitch : public GraphicSwitch {
  REFLECTED(TextSwitch, GraphicSwitch)

 public:
  List<std::string> textValues;
  Handle<Text> targetText;

  int NumOfOptions() const override { return textValues.count(); }

 protected:
  void Apply(int idx) override;
};

/// Of a text that shrinks to fit, it sets the largest size.
class TextSizeSwitch : public GraphicSwitch {
  REFLECTED(TextSizeSwitch, GraphicSwitch)

 public:
  List<int> sizes;
  Handle<Text> targetText;

  int NumOfOptions() const override { return sizes.count(); }

 protected:
  void Apply(int idx) override;
};

}  // namespace tide
