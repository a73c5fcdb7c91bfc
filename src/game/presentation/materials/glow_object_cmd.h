#pragma once

#include "engine/scene/component.h"

namespace tide {

class Renderer;

/// Gives its object a halo, which eases on and off.
class GlowObjectCmd : public Component {
  REFLECTED(GlowObjectCmd, Component)

 public:
  void Glow(bool on);
  Color CurrentColor() const { return currentColor_; }

  Color GlowColor;
  float LerpFactor = 10;
  List<Handle<Renderer>> Renderers;
  bool isGlow = false;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  Color currentColor_ = Color::clear;
  Color targetColor_ = Color::clear;
};

}  // namespace tide
