#pragma once

#include "game/core/singleton.h"
#include "platform/notifications.h"

namespace tide {

/// As the player leaves, schedules the notifications that call them back: the login reward, full stamina and new
/// daily deals. Times are seconds since 1970. No notification shows its subtitle.
class NotificationManager : public Singleton<NotificationManager> {
  REFLECTED(NotificationManager, Singleton<NotificationManager>)

 public:
  void ScheduleNotifications();
  void RemoveAlllNotifications();
  void CreateNotificationChannel(const std::string& channel_id, const std::string& name, const std::string& desc,
                                 NotificationImportance importance);
  void ScheduleDailyNotification(double fireTime, const std::string& title, const std::string& subtitle,
                                 const std::string& text, const std::string& channel_id);
  /// These two schedule nothing for the past.
  void ScheduleNotification(TimeSpan fireInterval, const std::string& title, const std::string& subtitle,
                            const std::string& text, const std::string& channel_id);
  void ScheduleNotification(double fireTime, const std::string& title, const std::string& subtitle,
                            const std::string& text, const std::string& channel_id);

 protected:
  void OnApplicationPause(bool paused) override;
};

}  // namespace tide
