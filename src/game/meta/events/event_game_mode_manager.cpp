/*
 * Offers each stage group of the running timed event and marks a random unlocked one for the
 * double reward. CheckRefreshGameMode drives this: it picks if the event has no pick yet or a
 * daily refresh has passed, then sets a timer that calls it again at the next refresh. The picks
 * and their time are kept in the player save under the event's id, so one event's picks do not
 * touch another's.
 */
#include "game/meta/events/event_game_mode_manager.h"

#include "game/core/random_util.h"
#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/meta/events/game_event_manager.h"
#include "game/meta/game_timer_manager.h"
#include "game/persistence/player_save_manager.h"

namespace tide {

REFLECT(EventGameModeManager) {}

namespace {

Map<std::string, GameEventData>& Records() { return PlayerSaveManager::Instance()->playerSave()->gameEventData; }

EventGameModeManager::Picks GroupsOf(const std::string& eventId) {
  EventGameModeManager::Picks picks;
  Set<std::string> groups;
  for (const auto& [id, stage] : GameConfigManager::Instance()->stageConfig.GetDict()) {
    if (stage->category != StageCategory::TimedEvent || stage->eventId != eventId) continue;
    // Stages can share a group; `Add` refuses one seen before, so three stages of the same group
    // still make a single entry.
    if (!groups.Add(stage->groupId)) continue;
    picks.Add(MakeRef<DailyEventStageData>());
    picks.back()->groupId = stage->groupId;
    picks.back()->eventId = eventId;
  }
  return picks;
}

}  // namespace

std::string EventGameModeManager::eventId() const { return GameEventManager::Instance()->currentEventId(); }

std::optional<EventGameModeManager::Picks> EventGameModeManager::pickedSpecialGameModeStages() const {
  return Records().Get(eventId()).pickedEvents;
}

double EventGameModeManager::lastEventRotationTime() const { return Records().Get(eventId()).lastEventPickedTime; }

double EventGameModeManager::nextEventRotationTime() const {
  return GameTimerManager::FirstRefreshAfter(lastEventRotationTime());
}

void EventGameModeManager::CheckRefreshGameMode() {
  // Leaves without setting a timer, so the daily round stops here until the method is called
  // again.
  if (!GameEventManager::Instance()->IsFeatureAvailable(eventId(), "TimedEvent")) return;
  // Has to come before the timer: a pick moves the last rotation time to now, and with it the
  // timer's target to the next refresh.
  if (!pickedSpecialGameModeStages() || GameTimerManager::Now() >= nextEventRotationTime()) PickTimedEventGameMode();
  GameTimerManager::Instance()->AddTimer("EventGameMode", nextEventRotationTime(),
                                         {this, &EventGameModeManager::CheckRefreshGameMode}, true);
}

EventGameModeManager::Picks EventGameModeManager::PickTimedEventGameMode() {
  const std::string id = eventId();
  if (id.empty()) return {};
  const Picks picks = GroupsOf(id);
  const Picks unlocked = picks.Where([](const Ref<DailyEventStageData>& pick) {
    return PlayerSaveManager::Instance()->IsStageGroupUnlocked(pick->groupId);
  });
  // The lists share their entries, so the mark set through `unlocked` is also in `picks`. With no
  // group unlocked, all are offered and none pays double.
  if (!unlocked.empty()) RandomUtil::GetRandomElement(unlocked)->isDoubleReward = true;

  Records()[id].pickedEvents = picks;
  Records()[id].lastEventPickedTime = GameTimerManager::Now();
  PlayerSaveManager::Instance()->Save();
  EventRefreshed.SafeInvoke(*this, {});
  return picks;
}

EventGameModeManager::Picks EventGameModeManager::GetPickedTimedEventGameMode() {
  const std::string id = eventId();
  return id.empty() ? Picks{} : Records()[id].pickedEvents.value_or(Picks{});
}

}  // namespace tide
