/*
 * Tells from the dates in the event table which events are running, and announces when that may
 * have changed. CheckRefreshEvent finds the nearest start or end still to come, sets a timer that
 * calls it again then, and notifies the listeners. Once every event is over, no further timer is
 * set.
 */
#include "game/meta/events/game_event_manager.h"

#include "game/data/game_config_manager.h"
#include "game/data/missions/event_config.h"
#include "game/meta/game_timer_manager.h"

namespace tide {

REFLECT(GameEventManager) {}

namespace {

const Map<std::string, Ref<EventConfig>>& Events() { return GameConfigManager::Instance()->eventConfig.GetDict(); }

}  // namespace

bool GameEventManager::IsEventAvailable(const std::string& eventId) const {
  const Ref<EventConfig> event = Events().Get(eventId);
  if (!event) return false;
  const DateTime now = ToDateTime(GameTimerManager::Now());
  return event->startDate.dateTime() <= now && now <= event->endDate.dateTime();
}

bool GameEventManager::IsFeatureAvailable(const std::string& eventId, const std::string& featureId) const {
  // The first test also makes sure that `At` finds the event.
  return IsEventAvailable(eventId) && Events().At(eventId)->featureList.Contains(featureId);
}

std::string GameEventManager::currentEventId() const {
  return Events().Keys().Find([this](const std::string& id) { return IsEventAvailable(id); });
}

void GameEventManager::CheckRefreshEvent() {
  // Drops a wait still pending from an earlier call, so that only one is left running.
  disposable_.Stop();
  const DateTime now = ToDateTime(GameTimerManager::Now());
  double wait = kInfinity;
  for (const auto& [id, event] : Events()) {
    if (event->endDate.dateTime() < now) continue;
    // An event to come counts with its start, a running one with its end. If one starts in 60
    // seconds and another ends in 600, the wait is 60.
    const DateTime boundary = event->startDate.dateTime() > now ? event->startDate : event->endDate;
    wait = std::fmin(wait, (boundary - now).totalSeconds());
  }
  // An event still runs during its last second, on which the clock, moving in whole seconds, is apt to land.
  if (std::isfinite(wait)) {
    disposable_ = CallLaterRealtime(wait > 0 ? wait : 1, {this, &GameEventManager::CheckRefreshEvent});
  }
  gameEventRefreshed.SafeInvoke(*this, {});
}

}  // namespace tide
