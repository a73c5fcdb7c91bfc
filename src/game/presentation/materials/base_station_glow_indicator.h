#pragma once

#include "engine/scene/component.h"

namespace tide {

class Entity;
class GlowObjectCmd;

/// Lights up the part of the base station that the player's target stands for.
class BaseStationGlowIndicator : public Component {
  REFLECTED(BaseStationGlowIndicator, Component)

 public:
  Handle<GlowObjectCmd> craftingGlowCmd;
  Handle<GlowObjectCmd> cookingGlowCmd;
  Handle<GlowObjectCmd> resourceBoxGlowCmd;
  Handle<GlowObjectCmd> transformationGlowCmd;

 protected:
  void OnWake() override;
  void OnDisable() override { GlowOnly(nullptr); }

 private:
  Handle<GlowObjectCmd> PartFor(Handle<Entity> target) const;
  void GlowOnly(Handle<GlowObjectCmd> part);

  Handle<GlowObjectCmd> lastGlow_;
};

}  // namespace tide
