#include "engine/physics/bounds_tree.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"

namespace tide {
namespace {

btDbvtVolume VolumeOf(const Bounds& bounds) {
  const Vec3 min = bounds.min(), max = bounds.max();
  return btDbvtVolume::FromMM({min.x, min.y, min.z}, {max.x, max.y, max.z});
}

/// The plain recursive walk, depth first and the first child before the second, as a reference. `waiting` counts
/// the second children left for later on the way down, as many as a walk without recursion has to hold.
template <class Test>
void Reference(const btDbvtNode* node, const Test& test, List<int>& visited, int waiting, int& mostWaiting) {
  if (!node || !test(node->volume)) return;
  mostWaiting = std::max(mostWaiting, waiting);
  if (node->isleaf()) return visited.Add(node->dataAsInt);
  Reference(node->childs[0], test, visited, waiting + 1, mostWaiting);
  Reference(node->childs[1], test, visited, waiting, mostWaiting);
}

/// A query visits the leaves in the order of the plain walk, which callers see as the order of their results,
/// also in trees deeper than the walk keeps in its own stack.
TEST(BoundsTreeWalk, VisitsLeavesInTheOrderOfThePlainWalk) {
  enum class Layout { Line, Nested, Scattered };
  const struct {
    const char* name;
    Layout layout;
    bool balanced;
    /// More second children wait at once than the walk's own stack holds.
    bool pastItsStack;
  } cases[] = {
      {"boxes in a line", Layout::Line, false, false},
      {"boxes each nearer the first", Layout::Nested, false, true},
      {"scattered boxes", Layout::Scattered, false, false},
      {"scattered boxes, balanced", Layout::Scattered, true, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    RandomGenerator random{11};
    BoundsTree tree;
    btDbvt reference;
    const int count = each.layout == Layout::Nested ? 90 : 300;
    for (int i = 0; i < count; ++i) {
      Bounds bounds{random.InsideUnitSphere() * 50, Vec3::one * random.Range(0.5f, 4.0f)};
      if (each.layout == Layout::Line) bounds.center = {float(i), 0, 0};
      // Each new box is nearer the first than the one before, so it goes down the first children.
      if (each.layout == Layout::Nested) {
        const float x = i ? 1000 * std::pow(2.5f, -float(i)) : 0;
        bounds = {{x, 0, 0}, Vec3::one * x / 20};
      }
      tree.Insert(bounds, nullptr)->dataAsInt = i;
      reference.insert(VolumeOf(bounds), nullptr)->dataAsInt = i;
    }
    if (each.balanced) {
      tree.Balance();
      reference.optimizeTopDown(8);
    }

    const Bounds everything{{}, Vec3::one * 1000};
    const btDbvtVolume all = VolumeOf(everything);
    List<int> expected, visited;
    int mostWaiting = 0;
    Reference(
        reference.m_root, [&](const btDbvtVolume& node) { return Intersect(node, all); }, expected, 0, mostWaiting);
    tree.Query(everything, [&](const btDbvtNode& leaf) { visited.Add(leaf.dataAsInt); });
    EXPECT_EQ(visited.count(), count);
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(mostWaiting > 64, each.pastItsStack) << mostWaiting;

    for (int i = 0; i < 50; ++i) {
      const Bounds region{
          each.layout == Layout::Line ? Vec3(random.Range(0.0f, 300.0f), 0, 0) : random.InsideUnitSphere() * 50,
          Vec3::one * random.Range(0.0f, 60.0f)};
      const btDbvtVolume volume = VolumeOf(region);
      expected.clear();
      visited.clear();
      Reference(
          reference.m_root, [&](const btDbvtVolume& node) { return Intersect(node, volume); }, expected, 0,
          mostWaiting);
      tree.Query(region, [&](const btDbvtNode& leaf) { visited.Add(leaf.dataAsInt); });
      EXPECT_EQ(visited, expected) << "region " << i;

      const Vec3 direction = random.InsideUnitSphere().normalized();
      expected.clear();
      visited.clear();
      const auto passes = [&](const btDbvtVolume& node) {
        const Bounds bounds = Bounds::MinMax({node.Mins().x(), node.Mins().y(), node.Mins().z()},
                                             {node.Maxs().x(), node.Maxs().y(), node.Maxs().z()});
        return BoundsTree::Passage(region, direction, 40, bounds).has_value();
      };
      Reference(reference.m_root, passes, expected, 0, mostWaiting);
      tree.Query(region, direction, 40, [&](const btDbvtNode& leaf) { visited.Add(leaf.dataAsInt); });
      EXPECT_EQ(visited, expected) << "sweep " << i;
    }
  }
}

/// A region meets a box that it only touches, on any axis, and none that lies a hair away; a region
/// that is not a number meets nothing.
TEST(BoundsTreeWalk, ARegionMeetsTheBoxesItTouchesAndNoOther) {
  BoundsTree tree;
  tree.Insert(Bounds::MinMax({0, 0, 0}, {1, 1, 1}), nullptr)->dataAsInt = 7;
  // A second leaf, so that the walk goes through a node above the box.
  tree.Insert(Bounds::MinMax({50, 50, 50}, {51, 51, 51}), nullptr)->dataAsInt = 8;
  // Written as a centre and a size, a box keeps these ends exactly.
  const float after = 1 + 1 / 1024.0f, before = -1 / 1024.0f;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    Vec3 min, max;
    bool meets;
  } cases[] = {
      {{1, 0, 0}, {2, 1, 1}, true},      {{0, 1, 0}, {1, 2, 1}, true},          {{0, 0, 1}, {1, 1, 2}, true},
      {{-1, -1, -1}, {0, 0, 0}, true},   {{after, 0, 0}, {2, 1, 1}, false},     {{0, after, 0}, {1, 2, 1}, false},
      {{0, 0, after}, {1, 1, 2}, false}, {{-1, -1, -1}, {1, 1, before}, false}, {{nan, 0, 0}, {1, 1, 1}, false},
  };
  for (int i = 0; i < std::ssize(cases); ++i) {
    List<int> found;
    tree.Query(Bounds::MinMax(cases[i].min, cases[i].max), [&](const btDbvtNode& leaf) { found.Add(leaf.dataAsInt); });
    EXPECT_EQ(found, cases[i].meets ? List<int>{7} : List<int>{}) << "case " << i;
  }
}

}  // namespace
}  // namespace tide
