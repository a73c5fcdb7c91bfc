/*
 * Fills the stage cards: the container holds the stage list and the event flag, and each card asks
 * it by index for its stage and lock state. A card then builds its title from localized parts and
 * loads a nested row of icons with the power-ups among the stage's rewards. StageConfigs and
 * TodayEvent must be set before the cards are loaded, since a card reads them only in Initialize.
 */
#include "game/ui/menus/stages/stage_short_cut_cell_container.h"

#include "engine/ui/text/text.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/game_ui_utils.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/framework/text/localize_text.h"

namespace tide {
namespace {

constexpr const char* kDifficultyNames[] = {"easy", "normal", "hard"};

}  // namespace

REFLECT(StageShortCutCellContainer) {}

REFLECT(StageShortCutCell) {
  FIELD(stageTitle);
  FIELD(matCellContainer);
  FIELD(unlockSwitch);
}

Ref<StageConfig> StageShortCutCellContainer::GetStageConfig(int index) const {
  return StageConfigs ? StageConfigs->ElementAtSafe(index) : nullptr;
}

// TodayEvent applies to the whole list: while it is false every card is locked, whatever the save
// says. Otherwise the stage must exist and be unlocked in the player's save.
bool StageShortCutCellContainer::IsStageUnlocked(int index) const {
  if (!TodayEvent) return false;
  const Ref<StageConfig> stage = GetStageConfig(index);
  return stage && PlayerSaveManager::Instance()->IsStageUnlocked(stage->id);
}

void StageShortCutCell::Initialize(Handle<UICellContainer> container, int index) {
  Super::Initialize(container, index);
  const Handle<StageShortCutCellContainer> cards = container.As<StageShortCutCellContainer>();
  const Ref<StageConfig> stage = cards->GetStageConfig(index);
  if (!stage) return;
  // Rounds down, then clamps to the name table: 1.7 gives 1, "normal", while 5 gives 2, "hard",
  // and a negative value gives 0, "easy".
  const int difficulty =
      std::clamp(FloorToInt(stage->difficulty), 0, static_cast<int>(std::size(kDifficultyNames)) - 1);
  LocalizedTextExtensions::SetParameters(stageTitle,
                                         {LocalizationManager::Localize(ToLower(GetName(stage->type)) + "_title"),
                                          LocalizationManager::Localize(kDifficultyNames[difficulty])});
  if (unlockSwitch) unlockSwitch->Switch(cards->IsStageUnlocked(index));
  // Filtering first keeps reward and icon indexes in step: of three rewards where the first and
  // third are power-ups, two cells are made, and cell 1 shows the third reward.
  const List<GameReward> materials =
      stage->GetRewards().Where([](const GameReward& reward) { return reward.type == GameRewardType::Powerup; });
  // The count has to be set before ReloadCell, which builds the cells that the loop below fetches.
  matCellContainer->numberOfCell = materials.count();
  matCellContainer->ReloadCell();
  for (int i = 0; i < materials.count(); ++i) {
    if (const Handle<IconCell> cell = matCellContainer->GetCell<IconCell>(i)) {
      GameUIUtils::GetRewardIconAndValue(materials[i], *cell);
    }
  }
}

}  // namespace tide
