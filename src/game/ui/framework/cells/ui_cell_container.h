#pragma once

#include "game/ui/framework/cells/ui_cell.h"

namespace tide {

/// A list: keeps as many cells as `GetNumberOfCell` says, and has each show its row.
class UICellContainer : public Component {
  REFLECTED(UICellContainer, Component)

 public:
  /// The parent of the cells; the container's own object unless set.
  Handle<SceneObject> containerTransform;
  /// Copied for each cell: an inactive object, or a template.
  Handle<UICell> cellTemplate;
  /// The cells are placed by hand, and only switched on and off.
  bool usePresetCells = false;
  /// Left empty, every cell below `containerTransform`.
  List<Handle<UICell>> presetCells;

  Handle<SceneObject> ContainerTransform() const { return containerTransform ? containerTransform : object(); }
  const List<Handle<SceneObject>>& cells() const { return cells_; }

  /// When it returns, every cell has been reset and initialised.
  virtual void ReloadCell() { SetupCells(); }
  /// Removes every cell.
  virtual void ResetCell();
  virtual int GetNumberOfCell() = 0;

  /// None outside the range.
  template <class T = UICell>
  Handle<T> GetCell(int index) const {
    const Handle<SceneObject> cell = cells_.ElementAtSafe(index);
    return cell ? cell->GetComponent<T>() : nullptr;
  }

 protected:
  /// A list that is only to be built by `ReloadCell` overrides this with nothing.
  void OnFirstFrame() override { SetupCells(); }
  virtual void SetupCells();
  virtual void InitializeCell(int index);

  List<Handle<SceneObject>> cells_;

 private:
  void FindPresetCells() { presetCells = ContainerTransform()->GetComponentsInChildren<UICell>(); }
  void SwitchPresetCells();
  /// False without a template to copy.
  bool MatchCopiesToCount();
  void Discard(Handle<SceneObject> cell) const;
};

}  // namespace tide
