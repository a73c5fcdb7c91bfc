#include "game/services/notification_manager.h"

#include "game/core/startup/game_initialization.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/data/localization/localization_manager.h"
#include "game/meta/daily_reward_manager.h"
#include "game/meta/shop/shop_manager.h"
#include "game/persistence/player_save_manager.h"

namespace tide {

REFLECT(NotificationManager) {}

namespace {

/// The channel and the texts of one kind of notification.
struct Kind {
  std::string channel() const { return "notification_channel_" + name; }
  std::string Text(const char* part) const {
    return LocalizationManager::Localize(fmt::format("notification_{}_{}", name, part));
  }

  std::string name;
};

void Send(Notification notification) {
  notification.smallIcon = "notification_icon_small";
  const int id = Notifications::Current().Send(notification);
  Log::Info("Notification {} schedule status: {} fire time {}", id, Notifications::Current().StatusOf(id),
            notification.fireTime.ToIso8601());
}

TimeSpan TimeUntilStaminaIsFull() {
  const GeneralConfig& general = *GameConfigManager::Instance()->generalConfig();
  const double missing = general.defaultMaxStamina - PlayerSaveManager::Instance()->Stamina();
  return TimeSpan::FromSeconds(general.staminaRecovery * missing);
}

}  // namespace

void NotificationManager::OnApplicationPause(bool paused) {
  if (paused && GameInitialization::GameInitialized()) ScheduleNotifications();
}

void NotificationManager::ScheduleNotifications() {
  RemoveAlllNotifications();
  const Kind reward{"dailyreward"}, stamina{"stamina"}, deals{"dailypackage"};
  for (const Kind& kind : {reward, stamina, deals}) {
    CreateNotificationChannel(kind.channel(), kind.Text("channel_name"), kind.Text("text"),
                              NotificationImportance::Default);
  }

  // Left while a scene changes, the managers of the scene that is going may already be gone, and none may be made
  // then: what they would schedule is left out, and the rest still goes.
  if (const Handle<DailyRewardManager> dailyRewards = DailyRewardManager::Instance()) {
    const double nextClaim = dailyRewards->GetDailyRewardNextRefreshTime(DailyRewardManager::DEFAULT_DAILY);
    ScheduleDailyNotification(nextClaim, reward.Text("title"), reward.Text("subtitle"), reward.Text("text"),
                              reward.channel());
  }
  ScheduleNotification(TimeUntilStaminaIsFull(), stamina.Text("title"), stamina.Text("subtitle"), stamina.Text("text"),
                       stamina.channel());
  if (const Handle<ShopManager> shop = ShopManager::Instance()) {
    shop->GetDailyPackages();
    ScheduleNotification(shop->DailyPackageNextRefreshTime(), deals.Text("title"), deals.Text("subtitle"),
                         deals.Text("text"), deals.channel());
  }
}

void NotificationManager::RemoveAlllNotifications() { Notifications::Current().CancelAll(); }

void NotificationManager::CreateNotificationChannel(const std::string& channel_id, const std::string& name,
                                                    const std::string& desc, NotificationImportance importance) {
  constexpr const char* kDefaultName = "Default Channel";
  Notifications::Current().RegisterChannel({channel_id.empty() ? "default_channel_id" : channel_id,
                                            name.empty() ? kDefaultName : name, desc.empty() ? kDefaultName : desc,
                                            importance});
}

void NotificationManager::ScheduleDailyNotification(double fireTime, const std::string& title, const std::string&,
                                                    const std::string& text, const std::string& channel_id) {
  // A profile that never claimed has its next claim at the epoch's refresh hour. A repeating notification is
  // due at the same hour every day, so its first time in the past is moved on by whole days, or it would fire at once.
  const TimeSpan day = TimeSpan::FromDays(1);
  DateTime first = ToDateTime(fireTime);
  if (const TimeSpan late = DeviceClock::UtcNow() - first; late.ticks >= 0) {
    first = first + TimeSpan{day.ticks * (late.ticks / day.ticks + 1)};
  }
  Send({channel_id, title, text, {}, first, day});
}

void NotificationManager::ScheduleNotification(TimeSpan fireInterval, const std::string& title, const std::string&,
                                               const std::string& text, const std::string& channel_id) {
  if (fireInterval.ticks > 0) Send({channel_id, title, text, {}, DeviceClock::UtcNow() + fireInterval, std::nullopt});
}

void NotificationManager::ScheduleNotification(double fireTime, const std::string& title, const std::string& subtitle,
                                               const std::string& text, const std::string& channel_id) {
  // The shop's time is infinite while it has no deals.
  if (!std::isfinite(fireTime)) return;
  Guarded(
      [&] { ScheduleNotification(ToDateTime(fireTime) - DeviceClock::UtcNow(), title, subtitle, text, channel_id); });
}

}  // namespace tide
