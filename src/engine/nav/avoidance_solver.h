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

  static constexpr int kMaxNeighbours = 8;

  /// Fills `neighbours_` and returns how many it found.
  int FindNeighbours(int index);
  void Solve(int index);

  double solveTime_ = 0;
  /// By x.
  List<Body> bodies_;
  /// Nearest first, with their squared distances; of two as near, the one found first.
  std::array<std::pair<float, const Body*>, kMaxNeighbours> neighbours_;
};

}  // namespace tide
