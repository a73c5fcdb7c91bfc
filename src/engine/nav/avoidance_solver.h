#pragma once

#include "engine/nav/avoidance_agent.h"
#include "engine/scene/runtime.h"

namespace tide {

/// Reciprocal velocity obstacles: each near neighbour rules out a half-plane of velocities, and an agent takes
/// the one that remains closest to its wish.
class AvoidanceSolver : public System {
 public:
  void OnPhase(Phase phase) override;

  Set<AvoidanceAgent*> agents;

 private:
  /// An agent as it stood before this solve, so that the order of solving changes nothing.
  struct Body {
    AvoidanceAgent* agent;
    Vec2 position;
    Vec2 velocity;
    float middle;
    bool yields;
  };

  void FindNeighbours(int index);
  void Solve(int index);

  double solveTime_ = 0;
  /// By x.
  List<Body> bodies_;
  /// Nearest first, with their squared distances.
  List<std::pair<float, const Body*>> neighbours_;
};

}  // namespace tide
