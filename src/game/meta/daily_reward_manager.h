#pragma once

#include "game/core/singleton.h"
#include "game/meta/daily_reward_data.h"
#include "game/persistence/game_reward.h"

namespace tide {

class DailyRewardConfig;
class Sprite;

/// One day of a track as the panels show it.
struct DailyRewardInfo {
  /// Counted from 1; 0 for the video reward.
  int day = 0;
  Ref<Sprite> icon;
  int value = 0;
};

/// The login rewards: a cycle of days for each track (`type`), and one more reward a day for a video.
class DailyRewardManager : public Singleton<DailyRewardManager> {
  REFLECTED(DailyRewardManager, Singleton<DailyRewardManager>)

 public:
  static constexpr int refreshAt = 16;
  /// Every other track is named after its event.
  static constexpr const char* DEFAULT_DAILY = "Default";

  DailyRewardData& GetDailyRewardData(const std::string& type) const;
  double GetDailyRewardLastRefreshTime(const std::string& type) const { return GetDailyRewardData(type).refreshTime; }
  double GetDailyRewardNextRefreshTime(const std::string& type) const;

  /// Empty before the next claim opens.
  List<GameReward> TryClaimDailyReward(const std::string& type, bool& isGacha);
  List<GameReward> ClaimDailyReward(const std::string& type, bool& isGacha);

  /// The rows of day `idx + 1`.
  List<Ref<DailyRewardConfig>> GetDailyRewards(int idx, int level, const std::string& type) const;
  int GetDailyRewardRepeatCycleDay(const std::string& type) const;
  List<DailyRewardInfo> GetDailyRewardInfos(const std::string& type) const;

  /// A random video reward's row; empty if the table has none.
  std::string ReloadDailyAdConfigID() const;
  std::optional<DailyRewardInfo> GetDailyAdRewardInfo();
  /// Tests neither the video nor `DailyAdRewardClaimed`. None without a reward for the day.
  std::optional<List<GameReward>> ClaimDailyAdReward();
  bool DailyAdRewardClaimed() const;

 private:
  List<Ref<DailyRewardConfig>> AdvanceToDueRows(const std::string& type);
};

}  // namespace tide
