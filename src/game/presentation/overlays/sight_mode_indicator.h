#pragma once

#include "game/world/entity/entity_listeners.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class LineRendererDrawer;

/// Outlines what a unit can see: green while it has no target, red while it has one.
class SightModeIndicator : public RTSEntityBehavior, public IEntityCreatedListener {
  REFLECTED(SightModeIndicator, RTSEntityBehavior)

 public:
  void OnEntityCreated() override;

  float length = 10;
  /// In degrees.
  float startAngle = -30;
  float endAngle = 30;
  /// How far ahead of the unit the sector's tip is.
  float offset = 0;
  float innerRadius = 0;
  Color lineColor = Color::white;

 protected:
  void OnFrame() override;

 private:
  Handle<LineRendererDrawer> lineRendererDrawer_;
};

}  // namespace tide
