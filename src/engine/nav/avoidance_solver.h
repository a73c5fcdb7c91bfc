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
    /// Its place among `agents`, which settles the order of two at the same x.
    int order;
  };

  static constexpr int kMaxNeighbours = 8;

  /// Fills `neighbours_` and returns how many it found.
  int FindNeighbours(int index);
  void Solve(int index);

  /// Puts `bodies_` in order of x, and of `order` at the same x.
  void SortBodies();

  double solveTime_ = 0;
  /// In the order of `agents`, as read.
  List<Body> read_;
  /// By x.
  List<Body> bodies_;
  /// The positions of `bodies_` side by side, for the search of neighbours, which reads little else.
  List<float> xs_, zs_;
  /// For the sort.
  List<int> scratch_;
  /// Nearest first, with their squared distances; of two as near, the one found first.
  std::array<std::pair<float, const Body*>, kMaxNeighbours> neighbours_;
};

}  // namespace tide
