/*
 * Measures and places the children of linear and grid groups, one axis at a time. `Gather` stores
 * what `MeasureChildren` returns, and `PlaceChildren` later divides the group's actual size by it,
 * so gathering an axis has to come before arranging it. Both steps list the children afresh,
 * leaving out inactive ones and those that ignore layout. Positions count from the top left
 * corner, as `PlaceAlong` expects.
 */
#include "engine/ui/layout/layout_group.h"

namespace tide {
namespace {

LayoutElement* ElementOf(const SceneObject& object) {
  const Handle<LayoutElement> element = object.GetComponent<LayoutElement>();
  return element && element->enabled() ? element.get() : nullptr;
}

}  // namespace

REFLECT(LayoutGroup) {
  PROPERTY(padding, SetPadding);
  PROPERTY(childAlignment, SetChildAlignment);
}

LayoutGroup::Children LayoutGroup::LaidOutChildren() const {
  Children children;
  for (const SceneObject* child : object()->rawChildren()) {
    RectTransform* rect = child->activeSelf() ? RectTransform::Of(*child) : nullptr;
    const LayoutElement* element = ElementOf(*child);
    if (rect && !(element && element->ignoreLayout())) children.Add(rect);
  }
  return children;
}

// With 10 of padding before, an inner length of 100, content of 40 and an alignment share of 0.5,
// the start is 10 + 60 * 0.5 = 40. Content longer than the room makes the spare part negative, so
// it overhangs on the side or sides that the alignment leaves open.
float LayoutGroup::AlignedStart(int axis, float length) const {
  return padding_.Before(axis) + (InnerLength(axis) - length) * SpareRoomBefore(childAlignment_)[axis];
}

REFLECT(LinearLayoutGroup) {
  PROPERTY(spacing, SetSpacing);
  PROPERTY(controlWidth, SetControlWidth);
  PROPERTY(controlHeight, SetControlHeight);
  PROPERTY(expandWidth, SetExpandWidth);
  PROPERTY(expandHeight, SetExpandHeight);
}
REFLECT(HorizontalLayoutGroup) {}
REFLECT(VerticalLayoutGroup) {}

LayoutSize LinearLayoutGroup::SizeOf(const RectTransform& child, int axis) const {
  LayoutElement* element = ElementOf(*child.object());
  // Asks the `LayoutElement` alone, so that a text or image on the child does not by itself make
  // an uncontrolled axis follow its content.
  const LayoutSize own = element ? element->Measure(axis) : LayoutSize();
  if (!control_[axis] && !expand_[axis] && own.min < 0 && own.preferred < 0 && own.flexible < 0) {
    return {child.size()[axis], child.size()[axis], 0};
  }
  LayoutSize size = Layout::Measure(child, axis);
  if (expand_[axis]) size.flexible = std::max(size.flexible, 1.0f);
  return size;
}

LayoutSize LinearLayoutGroup::MeasureChildren(int axis, const Children& children) const {
  const bool inLine = axis == mainAxis();
  // Lengths add up along the main axis; across it the largest child decides.
  const auto combine = [inLine](float total, float part) { return inLine ? total + part : std::max(total, part); };
  LayoutSize total{0, 0, 0};
  for (const Handle<RectTransform>& child : children) {
    const LayoutSize size = SizeOf(*child, axis);
    total = {combine(total.min, size.min), combine(total.preferred, size.preferred),
             combine(total.flexible, size.flexible)};
  }
  // Spacing lies between children only: three children with a spacing of 5 add 10. Shares are not
  // lengths, so flexible gets no extra.
  const float extra = padding().Total(axis) + (inLine ? spacing_ * std::max(children.count() - 1, 0) : 0);
  return {total.min + extra, total.preferred + extra, total.flexible};
}

void LinearLayoutGroup::PlaceChildren(int axis, const Children& children) {
  if (axis == mainAxis()) {
    PlaceInLine(axis, children);
  } else {
    PlaceAcross(axis, children);
  }
}

// Between min and preferred, all children grow by the same fraction. Two children with min 20 and
// preferred 50 in a length of 70 get 35 each, without padding or spacing. In a length of 130 with
// one share each, the spare 30 gives both 65.
void LinearLayoutGroup::PlaceInLine(int axis, const Children& children) {
  const LayoutSize total = Measure(axis);
  const float length = rectTransform()->size()[axis];
  const float towardsPreferred = InverseLerp(total.min, total.preferred, length);
  const float perShare = total.flexible > 0 ? std::max(length - total.preferred, 0.0f) / total.flexible : 0;
  const float used = Lerp(total.min, total.preferred, towardsPreferred) + perShare * total.flexible;
  // The measured totals include the padding, which `AlignedStart` adds itself, so it is taken off
  // here.
  float start = AlignedStart(axis, used - padding().Total(axis));
  for (const Handle<RectTransform>& child : children) {
    const LayoutSize size = SizeOf(*child, axis);
    const float childLength = Lerp(size.min, size.preferred, towardsPreferred) + size.flexible * perShare;
    child->PlaceAlong(axis, start, childLength);
    start += childLength + spacing_;
  }
}

void LinearLayoutGroup::PlaceAcross(int axis, const Children& children) {
  const float room = InnerLength(axis);
  for (const Handle<RectTransform>& child : children) {
    const LayoutSize size = SizeOf(*child, axis);
    // In a room of 100, a child with min 20 and preferred 60 gets 60, or 100 if it is flexible. A
    // min above the room wins, and the child overflows.
    const float length = Clamp(room, size.min, size.flexible > 0 ? kInfinity : size.preferred);
    child->PlaceAlong(axis, AlignedStart(axis, length), length);
  }
}

REFLECT(GridLayoutGroup) {
  PROPERTY(cellSize, SetCellSize);
  PROPERTY(spacing, SetSpacing);
  PROPERTY(constraint, SetConstraint);
  PROPERTY(constraintCount, SetConstraintCount);
  PROPERTY(narrowCells, SetNarrowCells);
}

int GridLayoutGroup::CellsThatFit(int axis, float length) const {
  constexpr float kTolerance = 0.01f;
  // A row of n cells has n - 1 gaps, so one more spacing is added to the room: 320 holds three
  // cells of 100 spaced by 10, as 330 / 110 = 3. The tolerance keeps rounding from losing a cell.
  const float room = length - padding().Total(axis) + spacing_[axis] + kTolerance;
  return std::max(FloorToInt(room / (cellSize_[axis] + spacing_[axis])), 1);
}

// Seven children with a fixed count of 2 give {2, 4} for columns and {4, 2} for rows. The fixed
// side shrinks to the child count, so that two children in a five-column grid are aligned as two
// columns.
std::array<int, 2> GridLayoutGroup::ShapeFor(int childCount) const {
  if (constraint_ == GridConstraint::FlexibleRows) {
    const int rows = std::min(CellsThatFit(1, rectTransform()->size().y), std::max(childCount, 1));
    return {CeilToInt(static_cast<double>(childCount) / rows), std::min(rows, childCount)};
  }
  const int fixed =
      constraint_ == GridConstraint::Flexible ? CellsThatFit(0, rectTransform()->size().x) : constraintCount_;
  const int other = CeilToInt(static_cast<double>(childCount) / fixed), filled = std::min(fixed, childCount);
  return constraint_ == GridConstraint::FixedRowCount ? std::array{other, filled} : std::array{filled, other};
}

float GridLayoutGroup::LengthOf(int axis, int cells, float cellLength) const {
  return cells * cellLength + std::max(cells - 1, 0) * spacing_[axis];
}

float GridLayoutGroup::CellLength(int axis, int columns) const {
  if (axis != 0 || !narrowCells_ || constraint_ != GridConstraint::FixedColumnCount || columns < 1) {
    return cellSize_[axis];
  }
  // With an inner width of 290, three columns and a spacing of 10, each cell gets 270 / 3 = 90.
  const float room = (InnerLength(0) - static_cast<float>(columns - 1) * spacing_.x) / static_cast<float>(columns);
  return Clamp(room, 0.0f, cellSize_.x);
}

LayoutSize GridLayoutGroup::MeasureChildren(int axis, const Children& children) const {
  const float length = padding().Total(axis) + LengthOf(axis, ShapeFor(children.count())[axis], cellSize_[axis]);
  const bool narrows = axis == 0 && narrowCells_ && constraint_ == GridConstraint::FixedColumnCount;
  if (narrows) return {padding().Total(0), length, -1};
  // Fewer columns can still hold the children, so the least width is a single cell. The height
  // then follows from the width, which must be settled first.
  const bool canNarrow = axis == 0 && constraint_ == GridConstraint::Flexible;
  return {canNarrow ? padding().Total(0) + cellSize_.x : length, length, -1};
}

void GridLayoutGroup::PlaceChildren(int axis, const Children& children) {
  const std::array<int, 2> shape = ShapeFor(children.count());
  const int firstAxis = constraint_ == GridConstraint::FixedRowCount ? 1 : 0;
  const float cellLength = CellLength(axis, shape[0]);
  const float start = AlignedStart(axis, LengthOf(axis, shape[axis], cellLength));
  for (int i = 0; i < children.count(); ++i) {
    // With three columns, the child at index 4 lands in column 1 of row 1. An empty grid has a
    // zero in its shape, but never reaches this division.
    const int cell = axis == firstAxis ? i % shape[firstAxis] : i / shape[firstAxis];
    children[i]->PlaceAlong(axis, start + cell * (cellLength + spacing_[axis]), cellLength);
  }
}

}  // namespace tide
