/*
 * Enters each light into the run's shared `RenderWorld` while it is enabled, and keeps the ambient
 * colour there too, so that a later `SetColor` replaces an earlier one.
 */
#include "engine/render/light.h"

#include "engine/render/render_world.h"

namespace tide {

REFLECT(Light) {
  FIELD(type);
  FIELD(color);
  FIELD(intensity);
  FIELD(range);
  FIELD(flicker);
  FIELD(shadowStrength);
  FIELD(cullingMask);
}

REFLECT(AmbientLight) { FIELD(color); }

void Light::OnEnable() { RunState<RenderWorld>().lights.Add(this); }

void Light::OnDisable() { RunState<RenderWorld>().lights.Remove(this); }

Color Ambient::color() { return RunState<RenderWorld>().ambient; }

void Ambient::SetColor(Color color) { RunState<RenderWorld>().ambient = color; }

}  // namespace tide
