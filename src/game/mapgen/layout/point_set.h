#pragma once

#include <unordered_map>

#include "engine/engine.h"

namespace tide {

/// A point of the layout grid, and one of its ground plane, whose y is the grid's z.
using GridPoint = Vec3Int;
using GridPoint2 = Vec2Int;

constexpr GridPoint2 GroundOf(GridPoint point) { return {point.x, point.z}; }
constexpr GridPoint OnGround(GridPoint2 point) { return {point.x, 0, point.y}; }
constexpr GridPoint Halved(GridPoint size) { return {size.x / 2, size.y / 2, size.z / 2}; }
constexpr Vec3 ToVec3(GridPoint point) { return Vec3(point.x, point.y, point.z); }

/// Distinct points in the order of insertion, except that a new point takes the place of the one removed last.
/// Draws index into that order, so every island depends on it.
template <class Point>
class OrderedPoints {
  using Slots = std::vector<std::optional<Point>>;

 public:
  struct Iterator {
    const Point& operator*() const { return **slot; }
    Iterator& operator++() {
      slot = std::find_if(slot + 1, end, IsTaken);
      return *this;
    }
    bool operator==(const Iterator&) const = default;

    typename Slots::const_iterator slot, end;
  };

  OrderedPoints() = default;
  OrderedPoints(std::initializer_list<Point> points) { AddRange(points); }
  explicit OrderedPoints(const List<Point>& points) { AddRange(points); }

  Iterator begin() const { return {std::find_if(slots_.begin(), slots_.end(), IsTaken), slots_.end()}; }
  Iterator end() const { return {slots_.end(), slots_.end()}; }
  int count() const { return static_cast<int>(slotOf_.size()); }
  bool empty() const { return slotOf_.empty(); }
  bool Contains(Point point) const { return slotOf_.contains(point); }

  /// False if the point was there already.
  bool Add(Point point) {
    const size_t slot = freed_.empty() ? slots_.size() : freed_.back();
    if (!slotOf_.try_emplace(point, slot).second) return false;
    if (freed_.empty()) {
      slots_.emplace_back();
    } else {
      freed_.pop_back();
    }
    slots_[slot] = point;
    return true;
  }

  void Remove(Point point) {
    const auto found = slotOf_.find(point);
    if (found == slotOf_.end()) return;
    slots_[found->second].reset();
    freed_.push_back(found->second);
    slotOf_.erase(found);
  }

  template <class Range>
  void AddRange(const Range& points) {
    for (Point point : points) Add(point);
  }
  template <class Range>
  void RemoveRange(const Range& points) {
    for (Point point : points) Remove(point);
  }

  List<Point> ToList() const {
    List<Point> points;
    points.AddRange(*this);
    return points;
  }

 private:
  static bool IsTaken(const std::optional<Point>& slot) { return slot.has_value(); }

  Slots slots_;
  std::vector<size_t> freed_;
  std::unordered_map<Point, size_t> slotOf_;
};

using PointSet = OrderedPoints<GridPoint>;
using GroundPointSet = OrderedPoints<GridPoint2>;

}  // namespace tide
