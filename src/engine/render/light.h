#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace tide {

ENUM(LightType, Point, Directional);

/// The brightest enabled directional light is the sun, and shines along its object's forward axis. Of the point
/// lights, those nearest to the middle of the view are used. A light counts for the cameras that see a layer
/// of its `cullingMask`.
class Light : public Component {
  REFLECTED(Light, Component)

 public:
  LightType type = LightType::Point;
  Color color = Color::white;
  float intensity = 1;
  /// Where a point light has faded out.
  float range = 8;
  /// The share by which a point light wavers, as a fire does.
  float flicker = 0;
  /// How dark the sun's shadows are; 0 for none.
  float shadowStrength = 1;
  LayerMask cullingMask = LayerMask::all;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// The light that comes from the whole sky.
namespace Ambient {
Color color();
void SetColor(Color color);
}  // namespace Ambient

/// Sets the ambient colour when it is enabled: the way for a scene to state it.
class AmbientLight : public Component {
  REFLECTED(AmbientLight, Component)

 public:
  Color color = Color::gray;

 protected:
  void OnEnable() override { Ambient::SetColor(color); }
};

}  // namespace tide
