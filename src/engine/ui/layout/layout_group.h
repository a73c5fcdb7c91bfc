#pragma once

#include "engine/ui/alignment.h"
#include "engine/ui/layout/layout_element.h"

namespace tide {

/// Places its object's active children, other than those that ignore layout.
class LayoutGroup : public LayoutComponent, public ILayoutElement {
  REFLECTED(LayoutGroup, LayoutComponent)

 public:
  Padding padding() const { return padding_; }
  void SetPadding(Padding padding) { Set(padding_, padding); }
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment) { Set(childAlignment_, alignment); }

  /// What `Gather` last found.
  LayoutSize Measure(int axis) override { return measured_[axis]; }

  // The two steps of a rebuild.
  void Gather(int axis) { measured_[axis] = MeasureChildren(axis, LaidOutChildren()); }
  void Arrange(int axis) { PlaceChildren(axis, LaidOutChildren()); }

 protected:
  using Children = List<Handle<RectTransform>>;

  void OnRectSizeChanged() override { MarkDirty(); }
  void OnChildrenChanged() override { MarkDirty(); }

  virtual LayoutSize MeasureChildren(int axis, const Children& children) const = 0;
  virtual void PlaceChildren(int axis, const Children& children) = 0;
  /// The length inside the padding, and where something of `length` starts when it is aligned there.
  float InnerLength(int axis) const { return rectTransform()->size()[axis] - padding_.Total(axis); }
  float AlignedStart(int axis, float length) const;

 private:
  Children LaidOutChildren() const;

  Padding padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  LayoutSize measured_[2];
};

/// Children side by side or one above another. A child keeps its own size on an axis unless the group controls
/// that axis, or the child has a `LayoutElement` that speaks of it.
class LinearLayoutGroup : public LayoutGroup {
  REFLECTED(LinearLayoutGroup, LayoutGroup)

 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { Set(spacing_, spacing); }
  /// Children get the size they ask for; and then, with expand, equal shares of the rest.
  bool controlWidth() const { return control_[0]; }
  bool controlHeight() const { return control_[1]; }
  bool expandWidth() const { return expand_[0]; }
  bool expandHeight() const { return expand_[1]; }
  void SetControlWidth(bool control) { Set(control_[0], control); }
  void SetControlHeight(bool control) { Set(control_[1], control); }
  void SetExpandWidth(bool expand) { Set(expand_[0], expand); }
  void SetExpandHeight(bool expand) { Set(expand_[1], expand); }

 protected:
  virtual int mainAxis() const = 0;
  LayoutSize MeasureChildren(int axis, const Children& children) const override;
  void PlaceChildren(int axis, const Children& children) override;

 private:
  LayoutSize SizeOf(const RectTransform& child, int axis) const;
  void PlaceInLine(int axis, const Children& children);
  void PlaceAcross(int axis, const Children& children);

  float spacing_ = 0;
  bool control_[2] = {};
  bool expand_[2] = {};
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
  REFLECTED(HorizontalLayoutGroup, LinearLayoutGroup)

 protected:
  int mainAxis() const override { return 0; }
};

class VerticalLayoutGroup : public LinearLayoutGroup {
  REFLECTED(VerticalLayoutGroup, LinearLayoutGroup)

 protected:
  int mainAxis() const override { return 1; }
};

/// `Flexible` fits as many columns as the width holds; `FlexibleRows` as many rows as the height holds, for a grid
/// that scrolls sideways, and fills them row by row.
ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount, FlexibleRows);

/// Children in cells of one size, row by row from the top left; with a fixed row count, column by column.
class GridLayoutGroup : public LayoutGroup {
  REFLECTED(GridLayoutGroup, LayoutGroup)

 public:
  Vec2 cellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size) { Set(cellSize_, size); }
  Vec2 spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing) { Set(spacing_, spacing); }
  GridConstraint constraint() const { return constraint_; }
  void SetConstraint(GridConstraint constraint) { Set(constraint_, constraint); }
  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int count) { Set(constraintCount_, std::max(count, 1)); }
  /// With a fixed column count, the cells narrow where the width does not hold the columns at their size, so that
  /// none stands past the edge. They never grow past `cellSize`.
  bool narrowCells() const { return narrowCells_; }
  void SetNarrowCells(bool narrow) { Set(narrowCells_, narrow); }

  /// How many whole cells, at least one, fit into `length` with the padding and spacing.
  int CellsThatFit(int axis, float length) const;

 protected:
  LayoutSize MeasureChildren(int axis, const Children& children) const override;
  void PlaceChildren(int axis, const Children& children) override;

 private:
  /// Columns and rows.
  std::array<int, 2> ShapeFor(int childCount) const;
  float LengthOf(int axis, int cells, float cellLength) const;
  /// The length of one cell along the axis, in a grid of that many columns.
  float CellLength(int axis, int columns) const;

  Vec2 cellSize_{100, 100};
  Vec2 spacing_;
  GridConstraint constraint_ = GridConstraint::Flexible;
  int constraintCount_ = 2;
  bool narrowCells_ = false;
};

}  // namespace tide
