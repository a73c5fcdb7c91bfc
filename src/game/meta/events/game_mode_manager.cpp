/*
 * Draws the daily event stages of a whole week in one go and keeps them in the player save. A
 * weekday's config row names stage types; each type gives one random group out of those with an
 * available stage, and one of the day's picks gets the double reward. The weekly refresh of
 * GameTimerManager brings a new draw, while the queries for today only read the stored schedule.
 */
#include "game/meta/events/game_mode_manager.h"

#include "game/core/random_util.h"
#include "game/data/game_config_manager.h"
#include "game/data/missions/daily_event_schedule_config.h"
#include "game/data/stages/stage_config.h"
#include "game/meta/game_timer_manager.h"
#include "game/persistence/player_save_manager.h"

namespace tide {

REFLECT(GameModeManager) {}

void GameModeManager::SingletonInitialize() {
  // A new profile's first weekly refresh is due at once, and would pick a second time.
  if (!dailyEventStageSchedule()) return PickWholeWeekDailyEventStages();
  GameTimerManager::Instance()->NewWeekDailyEvent.Add(this, &GameModeManager::PickWholeWeekDailyEventStages);
}

int GameModeManager::todayDayOfWeek() const {
  return static_cast<int>(ToDateTime(GameTimerManager::Now()).dayOfWeek());
}

List<Ref<DailyEventStageData>> GameModeManager::todayDailyEventStages() const {
  // Before the first pick, an empty schedule stands in for the missing one.
  return dailyEventStageSchedule().value_or(DailyEventSchedule{}).Get(todayDayOfWeek());
}

const std::optional<DailyEventSchedule>& GameModeManager::dailyEventStageSchedule() const {
  return PlayerSaveManager::Instance()->playerSave()->pickedDailyEventSchedule;
}

double GameModeManager::nextDailyEventRefreshTime() const {
  return GameTimerManager::Instance()->nextDailyRefreshTime();
}

double GameModeManager::nextDailyEventWeeklyRefreshTime() const {
  return GameTimerManager::Instance()->nextDailyEventWeeklyRefreshTime();
}

bool GameModeManager::IsStageAvailableAsDailyGameModeStage(const StageConfig& stage) const {
  return stage.category == StageCategory::Event && PlayerSaveManager::Instance()->IsStageUnlocked(stage.id) &&
         stage.available;
}

void GameModeManager::PickWholeWeekDailyEventStages() {
  const auto rows = GameConfigManager::Instance()->dailyEventScheduleConfig.GetValues();
  DailyEventSchedule schedule;
  for (int day = 0; day < 7; ++day) {
    const auto row = rows.Find([&](const Ref<DailyEventScheduleConfig>& candidate) { return candidate->day == day; });
    // A weekday without a row gets an empty list, so the schedule has an entry for each day from 0
    // to 6.
    schedule[day] = row ? PickDay(*row) : List<Ref<DailyEventStageData>>{};
  }
  PlayerSaveManager::Instance()->SetNewPickedSpecialGameModeStages(schedule);
  PlayerSaveManager::Instance()->Save();
  // Comes last, so that listeners who ask for today's stages get the new schedule.
  EventRefreshed.SafeInvoke(*this, {});
}

List<Ref<DailyEventStageData>> GameModeManager::PickDay(const DailyEventScheduleConfig& day) const {
  List<Ref<DailyEventStageData>> picks;
  for (const StageType type : day.availableStageTypes) {
    // As a set, it holds a group once however many of its stages qualify: a group with five has no
    // better chance than a group with one.
    Set<std::string> groups;
    for (const auto& [id, stage] : GameConfigManager::Instance()->stageConfig.GetDict()) {
      if (stage->type == type && IsStageAvailableAsDailyGameModeStage(*stage)) groups.Add(stage->groupId);
    }
    // A type without a qualifying stage is passed over, so a day can end up with fewer picks than
    // types, or with none.
    if (groups.empty()) {
      Log::Error("Cannot pick daily event for {0} : No stage with stage type [{1}] is unlocked.", day.id, type);
      continue;
    }
    picks.Add(MakeRef<DailyEventStageData>());
    picks.back()->groupId = RandomUtil::GetRandomElement(groups.ToList());
  }
  // Drawn from the picks made, not from the types, so a type passed over does not cost the day its
  // double reward.
  if (!picks.empty()) RandomUtil::GetRandomElement(picks)->isDoubleReward = true;
  return picks;
}

}  // namespace tide
