/*
 * Keeps notifications in a schedule that is written out as JSON, and works out their status from
 * the clock. No timer runs here: a notification counts as delivered once its time has passed.
 */
#include "platform/notifications.h"

#include "engine/base/files.h"

namespace tide {

REFLECT(NotificationChannel) {
  FIELD(id);
  FIELD(name);
  FIELD(description);
  FIELD(importance);
}

REFLECT(Notification) {
  FIELD(channelId);
  FIELD(title);
  FIELD(text);
  FIELD(smallIcon);
  FIELD(fireTime);
  FIELD(repeatInterval);
}

REFLECT(NotificationSchedule) {
  FIELD(channels);
  FIELD(pending);
}

namespace {

class LocalNotifications : public Notifications {
 public:
  // Held in memory until the next `Send` or `CancelAll` writes the whole schedule. A channel with
  // a known id replaces the earlier one.
  void RegisterChannel(const NotificationChannel& channel) override { schedule_.channels[channel.id] = channel; }

  int Send(const Notification& notification) override {
    // Ids start at 1 and go on counting after `CancelAll`, so a cancelled id stays `Unknown` and
    // doesn't come to mean a newer notification.
    schedule_.pending[++lastId_] = notification;
    Store();
    return lastId_;
  }

  NotificationStatus StatusOf(int id) const override {
    const Notification* notification = schedule_.pending.Find(id);
    if (!notification) return NotificationStatus::Unknown;
    // A repeating notification is never over, so it stays `Scheduled` even after its first time
    // has passed.
    const bool over = !notification->repeatInterval && notification->fireTime <= DeviceClock::UtcNow();
    return over ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
  }

  void CancelAll() override {
    schedule_.pending.clear();
    Store();
  }

 private:
  void Store() const {
    Files::Write(Runtime::Current().options().dataFolder + "/" + NotificationSchedule::kFile,
                 ToJson(schedule_, {.indented = true}));
  }

  NotificationSchedule schedule_;
  int lastId_ = 0;
};

}  // namespace

Ref<Notifications> Notifications::MakeLocal() { return MakeRef<LocalNotifications>(); }

}  // namespace tide
