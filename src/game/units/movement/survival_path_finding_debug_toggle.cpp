#include "engine/nav/avoidance_agent.h"
#include "engine/render/debug_draw.h"
#include "game/units/movement/survival_movement_controller.h"

namespace tide {

/// Shows the destination, the avoidance agent and the path of the controller beside it.
class SurvivalPathFindingDebugToggle : public Component {
  REFLECTED(SurvivalPathFindingDebugToggle, Component)

 public:
  bool debug = false;

 protected:
  void OnWake() override { controller_ = GetComponent<SurvivalMovementController>(); }
  void OnFrame() override {
    controller_->debug = debug;
    if (controller_->avoidance()) controller_->avoidance()->debug = debug;
    if (!debug) return;
    const List<Vec3>& corners = controller_->path().corners;
    for (int i = 1; i < corners.count(); ++i) DebugDraw::Line(corners[i - 1], corners[i], Color::green);
  }

 private:
  Handle<SurvivalMovementController> controller_;
};
REFLECT(SurvivalPathFindingDebugToggle) { FIELD(debug); }

}  // namespace tide
