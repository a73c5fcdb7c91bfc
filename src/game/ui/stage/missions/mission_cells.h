#pragma once

#include "game/ui/framework/cells/ui_cell.h"
#include "game/ui/framework/cells/ui_cell_container.h"

namespace tide {

class GraphicSwitch;
class StageMissionObjectiveData;
class Text;

/// Shows objectives in reverse order, the last one on top.
class MissionCellContainer : public UICellContainer {
  REFLECTED(MissionCellContainer, UICellContainer)

 public:
  using Objectives = List<Ref<StageMissionObjectiveData>>;

  Objectives StageMissionObjectiveDatas;

  int GetNumberOfCell() override { return StageMissionObjectiveDatas.count(); }
  Ref<StageMissionObjectiveData> GetObjectiveData(int index) const {
    return StageMissionObjectiveDatas.ElementAtSafe(index);
  }
  static std::string GetNumLable(int index) { return std::to_string(index + 1); }

 protected:
  void InitializeCell(int index) override;
};

/// An objective, whose placeholders follow the stage's trigger variables.
class MissionCell : public UICell {
  REFLECTED(MissionCell, UICell)

 public:
  Handle<Text> objectiveText;
  List<Handle<GraphicSwitch>> clearedSwitches;
  /// The compact form, which leaves the switches alone.
  bool quickLook = false;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override {}
  void SetVariableText();
  std::string HandleRichText(const std::string& text) const;

 protected:
  void OnWake() override;
  void OnFrame() override { SetVariableText(); }

 private:
  bool useVariable() const { return !variables_.empty(); }

  std::string desc_;
  List<int> variables_;
  bool useRichText_ = true;
};

}  // namespace tide
