#include "game/meta/events/game_event_manager.h"

#include "game/core/timing/device_time_manager.h"
#include "game/data/game_config_manager.h"
#include "game/data/missions/event_config.h"

namespace tide {

REFLECT(GameEventManager) {}

bool GameEventManager::IsEventAvailable(const std::string& eventId) const {
  const Ref<EventConfig> event = GameConfigManager::Instance()->eventConfig[eventId];
  if (!event) return false;
  const DateTime now = ToDateTime(DeviceTimeManager::Instance()->QueryDeviceTimeInSecond());
  return event->startDate.dateTime() <= now && now <= event->endDate.dateTime();
}

}  // namespace tide
