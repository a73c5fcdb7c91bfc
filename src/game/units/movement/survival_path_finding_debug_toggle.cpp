/*
 * Passes its flag on to the movement controller and the avoidance agent every frame, so switching
 * it off reaches them too, and draws the current path.
 */
#include "game/units/movement/survival_path_finding_debug_toggle.h"

#include "engine/nav/avoidance_agent.h"
#include "engine/render/debug_draw.h"
#include "game/units/movement/survival_movement_controller.h"

namespace tide {

REFLECT(SurvivalPathFindingDebugToggle) { FIELD(debug); }

void SurvivalPathFindingDebugToggle::OnWake() { controller_ = GetComponent<SurvivalMovementController>(); }

void SurvivalPathFindingDebugToggle::OnFrame() {
  controller_->debug = debug;
  if (controller_->avoidance()) controller_->avoidance()->debug = debug;
  if (!debug) return;
  const List<Vec3>& corners = controller_->path().corners;
  // Joins each corner to the one before, so fewer than two corners draw nothing.
  for (int i = 1; i < corners.count(); ++i) DebugDraw::Line(corners[i - 1], corners[i], Color::green);
}

}  // namespace tide
