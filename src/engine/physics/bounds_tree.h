#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/base/geometry.h"

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace tide {

/// Boxes that can be found by place. Each leaf carries a pointer or a number of its owner's choosing.
class BoundsTree {
#if defined(__SSE__)
  /// The fourth number is not compared.
  static __m128 Load(const btVector3& corner) { return _mm_loadu_ps(&corner.x()); }
#endif

  static btDbvtVolume VolumeOf(const Bounds& bounds) {
    const Vec3 min = bounds.min(), max = bounds.max();
    return btDbvtVolume::FromMM({min.x, min.y, min.z}, {max.x, max.y, max.z});
  }

  /// Whether a node's box reaches into `region`.
  static auto ReachTest(const Bounds& region) {
    const btDbvtVolume volume = VolumeOf(region);
#if defined(__SSE__)
    // The library's test (each of the three axes, a comparison with each end), made on all the axes at once.
    const __m128 min = Load(volume.Mins()), max = Load(volume.Maxs());
    return [min, max](const btDbvtVolume& node) {
      const __m128 meets = _mm_and_ps(_mm_cmple_ps(Load(node.Mins()), max), _mm_cmpge_ps(Load(node.Maxs()), min));
      return (_mm_movemask_ps(meets) & 7) == 7;
    };
#else
    return [volume](const btDbvtVolume& node) { return Intersect(node, volume); };
#endif
  }

 public:
  BoundsTree() = default;
  BoundsTree(const BoundsTree&) = delete;

  btDbvtNode* Insert(const Bounds& bounds, void* data) { return tree_.insert(VolumeOf(bounds), data); }
  /// With the box, slack included, of a leaf taken from another tree.
  btDbvtNode* Insert(const btDbvtVolume& box, void* data) { return tree_.insert(box, data); }
  void Remove(btDbvtNode* leaf) { tree_.remove(leaf); }
  /// A leaf that moves is given slack, so that most moves change nothing.
  void Move(btDbvtNode* leaf, const Bounds& bounds) {
    btDbvtVolume volume = VolumeOf(bounds);
    // The library's own first test, made here without a call: a box still inside its leaf's changes nothing.
    if (leaf->volume.Contain(volume)) return;
    tree_.update(leaf, volume, kSlack);
  }
  /// Worth it after many insertions.
  void Balance() { tree_.optimizeTopDown(8); }
  int count() const { return tree_.m_leaves; }

  /// Calls `visit(leaf)` for at least the leaves that reach into `region`.
  template <class Visit>
  void Query(const Bounds& region, const Visit& visit) const {
    Walk(tree_.m_root, ReachTest(region), visit);
  }
  /// Whether the box around all the leaves reaches into `region`, as a query tests first: if not, it visits none.
  bool Reaches(const Bounds& region) const { return tree_.m_root && ReachTest(region)(tree_.m_root->volume); }

  /// The same for what a box passes as it moves.
  template <class Visit>
  void Query(const Bounds& start, Vec3 direction, float distance, const Visit& visit) const {
    const auto passes = [&](const btDbvtVolume& node) {
      const Bounds bounds = Bounds::MinMax({node.Mins().x(), node.Mins().y(), node.Mins().z()},
                                           {node.Maxs().x(), node.Maxs().y(), node.Maxs().z()});
      return Passage(start, direction, distance, bounds).has_value();
    };
    Walk(tree_.m_root, passes, visit);
  }

  /// The distances between which a moving box may touch `target`.
  static std::optional<Vec2> Passage(const Bounds& start, Vec3 direction, float distance, const Bounds& target) {
    Vec2 passage(0, distance);
    for (int i = 0; i < 3; ++i) {
      const float offset = target.center[i] - start.center[i];
      const float reach = (target.size[i] + start.size[i]) / 2 + 0.001f;
      if (direction[i] == 0) {
        if (std::abs(offset) > reach) return std::nullopt;
        continue;
      }
      const float a = (offset - reach) / direction[i], b = (offset + reach) / direction[i];
      passage = {std::max(passage.x, std::min(a, b)), std::min(passage.y, std::max(a, b))};
    }
    return passage.x <= passage.y ? std::optional(passage) : std::nullopt;
  }

 private:
  static constexpr float kSlack = 0.5f;

  /// Depth first, the first child before the second. The children of a node that reaches are both tested before
  /// the walk goes down, so that a child that does not reach is never put aside and taken back, and a first child
  /// that is a leaf is visited at once; a test reads nothing but the node's box, so the leaves are visited in the
  /// order of the plain walk. The nodes still to be seen wait on a stack of its own, which is cheaper than a call for
  /// each; a tree deeper than that stack goes on by recursion.
  template <class Test, class Visit>
  static void Walk(const btDbvtNode* node, const Test& test, const Visit& visit) {
    constexpr int kStackSize = 64;
    const btDbvtNode* waiting[kStackSize];
    int count = 0;
    // Only an empty tree has no root; a node that is no leaf always has both children.
    if (!node || !test(node->volume)) return;
    while (true) {
      // Here `node` reaches.
      if (node->isleaf()) {
        visit(*node);
      } else {
        const btDbvtNode* first = node->childs[0];
        const btDbvtNode* second = node->childs[1];
        const bool firstReaches = test(first->volume), secondReaches = test(second->volume);
        if (firstReaches) {
          if (first->isleaf()) {
            visit(*first);
          } else {
            if (secondReaches) {
              if (count == kStackSize) {
                Walk(first, test, visit);
                node = second;
                continue;
              }
              waiting[count++] = second;
            }
            node = first;
            continue;
          }
        }
        if (secondReaches) {
          node = second;
          continue;
        }
      }
      if (count == 0) return;
      node = waiting[--count];
    }
  }

  btDbvt tree_;
};

}  // namespace tide
