/*
 * Reports the start and end of a stage as analytics events. Amounts such as levels, times and
 * counts go through SegmentValueEven first, so events carry its result in place of the raw number.
 * The end of a stage gives one summary event, then one event per entry of each statistics table,
 * and for a victory the attribution events that fit the stage. Only the start changes the save, by
 * clearing the first-login flag.
 */
#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/stage/stage_data_manager.h"

namespace tide {
namespace {

using OstrelUtils::LogAttributionEvent;
using OstrelUtils::LogEvent;
using OstrelUtils::SegmentValueEven;

constexpr const char* kStageId = "Stage id";

/// One of the stage's tables, reported as an event for each entry.
struct TableReport {
  const char* event;
  const char* keyName;
  const char* valueName;
  float interval;
};

template <class Amount>
void LogTable(const std::string& stageId, const TableReport& report, const Map<std::string, Amount>& table) {
  // An empty table sends nothing, and a table of three entries sends three events.
  for (const auto& [key, amount] : table) {
    const std::string range = SegmentValueEven(static_cast<float>(amount), report.interval);
    LogEvent(report.event, {{kStageId, stageId}, {report.keyName, key}, {report.valueName, range}});
  }
}

void LogVictoryAttribution(const StageConfig& stage) {
  // Orders 1 to 10 and 16 have an event of their own: order 3 gives "Completed Stage 3", while
  // order 12 gives none.
  if (stage.stageOrder >= 1 && stage.stageOrder <= 10) {
    LogAttributionEvent(fmt::format("Completed Stage {0}", stage.stageOrder));
  }
  if (stage.stageOrder == 16) LogAttributionEvent("Completed Stage 16");
  // Tested apart from the order, so an event stage of order 3 reports both events.
  if (stage.category == StageCategory::Event) LogAttributionEvent("Completed Event Stage");
}

}  // namespace

void PlayerSaveManager::LogStageStart(const EnterStageArgs& args) {
  OstrelUtils::EventArgs parameters{{kStageId, args.stageId}};
  for (const std::string& id : args.selectedCharacters.value_or(List<std::string>())) {
    // A character the player doesn't own is reported with the level of its dummy data, and is left
    // out if there is none.
    const Ref<CharacterSaveData> character =
        characterData().Contains(id) ? characterData().At(id) : CreateDummyCharacterSaveData(id);
    if (character) parameters["Characters level: " + id] = SegmentValueEven(static_cast<float>(character->level), 5);
  }
  LogEvent("Stage Start: " + args.stageId, parameters);

  // What follows runs once per raised flag: it is cleared and saved right after the event, so
  // later starts return here.
  if (!playerSave_->firstLogin) return;
  LogAttributionEvent("Tourist Login");
  playerSave_->firstLogin = false;
  Save();
}

void PlayerSaveManager::LogStageEnd(const std::string& stageId, bool victory) const {
  // The figures come from the manager's current state and stageId merely labels them, so this has
  // to run while the ended stage's data is still there.
  const Handle<StageDataManager> stage = StageDataManager::Instance();
  LogEvent("Stage End: " + stageId, {{kStageId, stageId},
                                     {"Elapsed real time", SegmentValueEven(stage->ElapsedUnscaledRealTime() / 60, 5)},
                                     {"Day count", std::to_string(stage->DayCount())},
                                     {"Food produced", SegmentValueEven(stage->FoodProduced(), 100)},
                                     {"Victory", victory ? "Victory" : "Defeat"},
                                     {"Last trigger desc", stage->GetStageData()->lastTriggerDesc}});
  // Comes before the victory test because the tables are reported for defeats too.
  LogStageEndData(stageId);
  if (!victory) return;
  if (const Ref<StageConfig> row = GameConfigManager::Instance()->stageConfig[stageId]) LogVictoryAttribution(*row);
}

void PlayerSaveManager::LogStageEndData(const std::string& stageId) const {
  const Handle<StageDataManager> stage = StageDataManager::Instance();
  LogTable(stageId, {"Stage End Craft", "Item id", "Item crafted", 5}, stage->ItemCraftedCount());
  LogTable(stageId, {"Stage End Gather", "Resource id", "Resource gathered", 25}, stage->ResourceGatheredCount());
  LogTable(stageId, {"Stage End Kill", "Enemy id", "Quantity", 5}, stage->PlayerKillCount());
  LogTable(stageId, {"Stage End Damage", "Damage source", "Amount", 50}, stage->DamageRecords());
  LogTable(stageId, {"Stage End Shop Item Used", "Item id", "Amount", 5}, stage->ShopItemUsedCount());
}

}  // namespace tide
