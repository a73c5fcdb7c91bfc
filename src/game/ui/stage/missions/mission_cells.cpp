/*
 * Shows objectives as rows whose text can contain live values. Initialize copies what a row needs
 * from its objective, and SetVariableText then rebuilds the text from those copies every frame and
 * on each language change, reading the variables anew. Objectives without variables are written
 * once, by Initialize.
 */
#include "game/ui/stage/missions/mission_cells.h"

#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text.h"
#include "game/data/localization/localization_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_mission_data.h"
#include "game/ui/framework/switches/graphic_switch.h"

namespace tide {

REFLECT(MissionCellContainer) {}

void MissionCellContainer::InitializeCell(int index) {
  Super::InitializeCell(index);
  // Cells initialized as 0, 1, 2 therefore end up in sibling order 2, 1, 0.
  cells_[index]->SetAsFirstSibling();
}

REFLECT(MissionCell) {
  FIELD(objectiveText);
  FIELD(clearedSwitches);
  FIELD(quickLook);
}

void MissionCell::OnWake() { LocalizationManager::Instance()->onLocalize.Add(this, &Self::SetVariableText); }

void MissionCell::Initialize(Handle<UICellContainer> container, int index) {
  const Ref<StageMissionObjectiveData> objective = container.As<MissionCellContainer>()->GetObjectiveData(index);
  if (!quickLook) SwitchAll(clearedSwitches, objective->cleared);
  desc_ = objective->desc;
  useRichText_ = !objective->cleared;
  variables_ = objective->variables;
  useVariable() ? SetVariableText() : objectiveText->SetText(desc_);
}

void MissionCell::SetVariableText() {
  if (!useVariable()) return;
  List<FormatArg> values;
  // The order counts: with variables_ {4, 9}, the first argument is the value of variable 4 and
  // the second that of variable 9.
  for (int variable : variables_) values.Add(StageDataManager::Instance()->Variables().Get(variable));
  try {
    const std::string text = HandleRichText(FormatList(LocalizationManager::Localize(desc_), values));
    // This runs every frame, so an unchanged text is not set again.
    if (text != objectiveText->text()) objectiveText->SetText(text);
  } catch (const std::exception&) {
    Log::Error("Mission objective desc error: {}", desc_);
  }
}

std::string MissionCell::HandleRichText(const std::string& text) const {
  return useRichText_ ? text : RichText::Strip(text);
}

}  // namespace tide
