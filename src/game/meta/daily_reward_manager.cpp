/*
 * Pays the daily login rewards and the daily video reward, both out of one config table. A claim
 * moves the track on to a day that has rows, counts that day as claimed, and then grants the
 * packages of its rows. The place on each track is kept in the player save under the track's name.
 * A claim on the default track also draws the next video reward, which has its own id and claimed
 * flag in the save.
 */
#include "game/meta/daily_reward_manager.h"

#include "engine/render/sprite.h"
#include "game/core/random_util.h"
#include "game/data/game_config_manager.h"
#include "game/data/missions/daily_reward_config.h"
#include "game/data/shop/shop_package_config.h"
#include "game/meta/game_timer_manager.h"
#include "game/meta/shop/shop_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/ui_resource_manager.h"

namespace tide {

REFLECT(DailyRewardManager) {}

namespace {

using Row = Ref<DailyRewardConfig>;

// The `day` of the video rewards' rows. GetDailyRewards matches `idx + 1`, so a track, whose `idx`
// starts at 0, does not reach them.
constexpr int kVideoDay = -1;

PlayerSaveManager& Profile() { return *PlayerSaveManager::Instance(); }
LazyGameConfig<DailyRewardConfig>& Table() { return GameConfigManager::Instance()->dailyRewardConfig; }
Ref<ShopPackageConfig> PackageOf(const Row& row) {
  return GameConfigManager::Instance()->shopPackageConfig[row->itemId];
}

// The row's package must exist. A currency package shows amount plus bonus, so 100 with a bonus of
// 20 gives 120; any other kind shows 1.
DailyRewardInfo InfoOf(const Row& row, int day) {
  using Params = ShopPackageConfig::CurrencyPackageParams;
  const Ref<ShopPackageConfig> package = PackageOf(row);
  const Ref<Params> params = Params::IsApplicable(*package) ? package->GetParameters<Params>() : nullptr;
  return {day, UIResourceManager::Instance()->GetShopItemIcon(package->packageIcon),
          params ? params->amount + params->bonus : 1};
}

}  // namespace

// The reference leads into the player save, so a change made through it is part of the next save.
DailyRewardData& DailyRewardManager::GetDailyRewardData(const std::string& type) const {
  return Profile().playerSave()->dailyRewardData[type];
}

// The next claim opens at the daily refresh, not 24 hours after the last one: a claim at 15:00 UTC
// is followed by the next at 16:00.
double DailyRewardManager::GetDailyRewardNextRefreshTime(const std::string& type) const {
  return GameTimerManager::FirstRefreshAfter(GetDailyRewardLastRefreshTime(type));
}

List<Row> DailyRewardManager::GetDailyRewards(int idx, int level, const std::string& type) const {
  return Table().GetValues().Where(
      [&](const Row& row) { return row->type == type && row->level == level && row->day == idx + 1; });
}

// Counts up to the first day without rows at the track's current level, so a gap ends the cycle:
// rows for days 1, 2 and 4 give 2.
int DailyRewardManager::GetDailyRewardRepeatCycleDay(const std::string& type) const {
  int days = 0;
  while (!GetDailyRewards(days, GetDailyRewardData(type).level, type).empty()) ++days;
  return days;
}

List<DailyRewardInfo> DailyRewardManager::GetDailyRewardInfos(const std::string& type) const {
  List<DailyRewardInfo> infos;
  const int days = GetDailyRewardRepeatCycleDay(type);
  for (int idx = 0; idx < days; ++idx) {
    infos.Add(InfoOf(GetDailyRewards(idx, GetDailyRewardData(type).level, type).front(), idx + 1));
  }
  return infos;
}

List<GameReward> DailyRewardManager::TryClaimDailyReward(const std::string& type, bool& isGacha) {
  isGacha = false;
  if (GameTimerManager::Now() < GetDailyRewardNextRefreshTime(type)) return {};
  return ClaimDailyReward(type, isGacha);
}

// `idx` counts the claimed days and so also points at the next one. Past the last day it goes back
// to 0, and the level rises only if the next level has a first day; otherwise the same level
// repeats. With 7 days at level 0, an `idx` of 7 becomes 0 at level 1.
List<Row> DailyRewardManager::AdvanceToDueRows(const std::string& type) {
  DailyRewardData& track = GetDailyRewardData(type);
  if (GetDailyRewards(track.idx, track.level, type).empty()) {
    track.idx = 0;
    if (!GetDailyRewards(0, track.level + 1, type).empty()) ++track.level;
  }
  return GetDailyRewards(track.idx, track.level, type);
}

List<GameReward> DailyRewardManager::ClaimDailyReward(const std::string& type, bool& isGacha) {
  Log::Info("ClaimDailyReward");
  const auto packages = AdvanceToDueRows(type).Select(PackageOf).Where([](const Ref<ShopPackageConfig>& package) {
    return package && ShopManager::Instance()->IsPackageAvailable(*package, true);
  });
  // Before the grants, each of which saves: no file may hold a reward whose day can still be claimed.
  ++GetDailyRewardData(type).idx;
  GetDailyRewardData(type).refreshTime = GameTimerManager::Now();

  isGacha = false;
  List<GameReward> rewards;
  for (const Ref<ShopPackageConfig>& package : packages) {
    // One gacha package among several is enough to set the flag.
    isGacha |= package->type == CurrencyType::Gacha;
    rewards.AddRange(Profile().ClaimRewardPackage(package));
  }
  // Also reached when no package passed the filter; the day counts as claimed all the same.
  if (rewards.empty()) Log::Error("Daily reward count is 0!");
  for (const GameReward& reward : rewards) Log::Info("Daily reward received :{}", reward.type);

  // Claims on event tracks leave the day's video reward and its flag as they are.
  if (type == DEFAULT_DAILY) {
    Profile().playerSave()->dailyAdId = ReloadDailyAdConfigID();
    Profile().playerSave()->dailyAdRewardClaimed = false;
  }
  // The video reward's id and flag were set after the grants, so the saves made by those do not
  // hold them.
  Profile().Save();
  return rewards;
}

// Only draws; storing the id is left to the caller.
std::string DailyRewardManager::ReloadDailyAdConfigID() const {
  const Row row =
      RandomUtil::GetRandomElement(Table().GetValues().Where([](const Row& row) { return row->day == kVideoDay; }));
  return row ? row->id : "";
}

std::optional<DailyRewardInfo> DailyRewardManager::GetDailyAdRewardInfo() {
  std::string& id = Profile().playerSave()->dailyAdId;
  // An id whose row is no longer in the table is replaced here. `id` is a reference, so the new
  // one goes straight into the save data, though nothing is saved yet.
  if (!Table().GetDict().Contains(id)) id = ReloadDailyAdConfigID();
  if (id.empty()) return std::nullopt;
  return InfoOf(Table()[id], 0);
}

std::optional<List<GameReward>> DailyRewardManager::ClaimDailyAdReward() {
  const Row row = Table()[Profile().playerSave()->dailyAdId];
  if (!row) return std::nullopt;
  // Set before the grant, which saves, so that the reward and the flag are stored together.
  Profile().playerSave()->dailyAdRewardClaimed = true;
  return Profile().ClaimRewardPackage(PackageOf(row));
}

bool DailyRewardManager::DailyAdRewardClaimed() const { return Profile().playerSave()->dailyAdRewardClaimed; }

}  // namespace tide
