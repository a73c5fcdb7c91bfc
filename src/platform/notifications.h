#pragma once

#include "platform/provider.h"

namespace tide {

ENUM(NotificationImportance, None = 0, Low = 2, Default = 3, High = 4);
ENUM(NotificationStatus, Unknown, Scheduled, Delivered);

/// A kind of notification that the player can switch off. It has no badge, light or vibration.
struct NotificationChannel {
  REFLECTED_STRUCT(NotificationChannel)

  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
  REFLECTED_STRUCT(Notification)

  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  DateTime fireTime;
  std::optional<TimeSpan> repeatInterval;
};

/// The device's service that shows messages while the game is away.
class Notifications : public Provider<Notifications> {
 public:
  static Ref<Notifications> MakeLocal();

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// Answers the notification's id.
  virtual int Send(const Notification& notification) = 0;
  virtual NotificationStatus StatusOf(int id) const = 0;
  virtual void CancelAll() = 0;
};

/// What the local provider keeps in the data folder, in place of showing anything.
struct NotificationSchedule {
  REFLECTED_STRUCT(NotificationSchedule)

  static constexpr const char* kFile = "notifications.json";

  Map<std::string, NotificationChannel> channels;
  Map<int, Notification> pending;
};

}  // namespace tide
