/*
 * Checks balances, costs, stamina, powerups, packages, purchase counts and daily counters through
 * the profile. A test edits a config row in place or sets a balance, calls the profile, then reads
 * the result from its getters, from the record in memory through save(), or from the written
 * record through SavedProfile(). Table edits come before the call they are meant to influence,
 * because the profile takes limits and intervals from those rows.
 */
#include "game/core/property_changing_notifier.h"
#include "game/data/general_config.h"
#include "game/data/shop/shop_package_config.h"
#include "game/meta/reward_pass_manager.h"
#include "support/profile_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using enum CurrencyType;

class EconomyTest : public ProfileTest {};

TEST_F(EconomyTest, OnlyFiveCurrenciesPay) {
  for (CurrencyType type : EnumValues<CurrencyType>()) {
    SCOPED_TRACE(GetName(type));
    const bool payable = type == Gem || type == Coin || type == StoryToken || type == IdleToken || type == EventToken;
    // CharacterExp and LimitBreakToken are granted too, so their failed cost check below comes
    // from their type and not from an empty balance.
    if (payable || type == CharacterExp || type == LimitBreakToken) profile().SendRewards({GameReward({type, 10})});
    EXPECT_TRUE(profile().CheckCost(type, 0));
    EXPECT_FALSE(profile().CheckCost(type, -1));
    EXPECT_EQ(profile().CheckCost(type, 10), payable);
    // For a payable type this leaves 10 - 1 = 9, one short of the next check. For CharacterExp it
    // takes nothing, as the 10 after the loop shows.
    profile().SpendCost(type, 1);
    EXPECT_FALSE(profile().CheckCost(type, 10));
  }
  EXPECT_EQ(profile().CharacterExp(), 10);
  EXPECT_TRUE(profile().CheckCost(*tables().shopPackageConfig["ledger_gems"])) << "9.9 costs 9";
}

TEST_F(EconomyTest, BalancesAreAnnouncedBeforeTheyChangeAndKeepTheirLimits) {
  List<int> heard;
  const auto listen = [&](const PropertyChangingExtendedEventArgs<int>& change) {
    // The third value is read inside the callback: it is still the old balance, so a listener must
    // take the new one from the event.
    heard = {change.oldValue, change.newValue, profile().StoryToken()};
  };
  PropertyChangingNotifier::Instance()->ListenToProperty<int>(&profile(), "StoryToken", {this, listen});
  profile().AddStoryToken(500);
  // The announced value is already cut to the limit: 500 were asked for, but listeners hear
  // maxStoryToken.
  EXPECT_THAT(heard, ElementsAre(0, tables().generalConfig()->maxStoryToken, 0));

  profile().AddCoin(50);
  profile().SpendCost(Coin, 20);
  // Earnings count gains alone, so spending 20 of the 50 does not lower them.
  EXPECT_EQ(profile().GetDailyCurrencyEarned(Coin), 50);
  // 30 coins are left here, so a plain int addition would overflow; the balance stops at kMaxInt.
  profile().AddCoin(kMaxInt);
  EXPECT_EQ(profile().Coin(), kMaxInt);
}

TEST_F(EconomyTest, StaminaRecoversToItsCapFromWhenItDroppedBelow) {
  tables().generalConfig()->defaultMaxStamina = 30;
  profile().SetStamina(28);
  profile().RecoverStamina(5, true);
  EXPECT_EQ(profile().Stamina(), 30);
  // A reward may lift stamina above the cap of 30, and recovery then neither adds to the 40 nor
  // pulls it back.
  profile().SendRewards({GameReward({Stamina, 10})});
  profile().RecoverStamina(5, true);
  EXPECT_EQ(profile().Stamina(), 40);

  const double start = save().staminaLastRecoverTime;
  SkipClock(TimeSpan::FromHours(1));
  // 40 - 10 = 30 is still at the cap, so the recovery time stays. The next point makes 29, and
  // recovery starts from that moment, an hour after start.
  profile().SpendStamina(10);
  EXPECT_EQ(save().staminaLastRecoverTime, start);
  profile().SpendStamina(1);
  EXPECT_NEAR(save().staminaLastRecoverTime, start + 3600, 2);
}

TEST_F(EconomyTest, APowerupIsPaidForWholeOrNotAtAll) {
  profile().AddGem(25);
  EXPECT_FALSE(profile().BuyPowerup("ledger_crate", 3, true));
  // A crate costs 10 gems: 429,496,730 * 10 = 4,294,967,300, which is 4 more than 2^32. In 32 bits
  // that price would look affordable with 25 gems.
  EXPECT_FALSE(profile().BuyPowerup("ledger_crate", 429'496'730, true)) << "the price must not wrap round to 4";
  EXPECT_FALSE(profile().CheckCost("ledger_crate", 1));
  EXPECT_TRUE(profile().BuyPowerup("ledger_crate", 2, true));
  EXPECT_EQ(SavedProfile()->gem, 5);
  EXPECT_EQ(SavedProfile()->powerupData.At("ledger_crate").quantity, 2);
}

// Packages inside the bundle are paid out as separate entries, so Gem 7 and Coin 25 appear twice
// and add up to 14 and 50. The purchase records see just the outer bundle, counted once.
TEST_F(EconomyTest, ABundleGrantsEveryKindOfPackageAsOnePurchase) {
  const List<GameReward> given = profile().AddPackage(*tables().shopPackageConfig["ledger_bundle"], true);
  EXPECT_THAT(given.Select([](const GameReward& reward) { return reward.currency; }),
              ElementsAre(Currency{Gem, 7}, Currency{Gem, 7}, Currency{Powerup, 3}, Currency{Coin, 25},
                          Currency{Coin, 25}, Currency{CharacterPoint, 5}, Currency{RewardPass, 1}));
  // Entry 5 is the CharacterPoint reward; it is new because the profile did not have the character
  // yet.
  EXPECT_TRUE(given[5].isNew);
  EXPECT_EQ(profile().Gem(), 14);
  EXPECT_EQ(profile().Coin(), 50);
  EXPECT_EQ(profile().GetPowerupQty("ledger_crate"), 3);
  EXPECT_TRUE(profile().characterData().Contains("ledger_ann"));
  EXPECT_TRUE(RewardPassManager::Instance()->IsPassActive("ledger_pass"));
  EXPECT_THAT(profile().NormalPackageRecord().Keys(), ElementsAre("ledger_bundle"));
  EXPECT_EQ(profile().DailyShopPurchased(), 1);
}

TEST_F(EconomyTest, ARewardThatCannotBeHeldIsSkipped) {
  // The bad entries come first, to show that they do not stop the valid one behind them. The
  // negative amount is not subtracted either: the result is 2, not 1.
  profile().SendRewards({GameReward({None, 3}), GameReward({Gem, -1}), GameReward({Gem, 2})});
  ExpectError("Reward not handled:None");
  EXPECT_EQ(profile().Gem(), 2);
}

TEST_F(EconomyTest, PurchasesAreCountedInThePackagesOwnRecord) {
  ShopPackageConfig& package = *tables().shopPackageConfig["ledger_gems"];
  package.rotateInterval = 100;
  profile().AddShopRecord(package);
  package.featured = true;
  EXPECT_EQ(profile().GetShopRecord(package), 1) << "bought while it was a daily deal";
  profile().AddShopRecord(package);
  profile().AddShopRecord(package);
  // Two purchases were made as a featured package and one before that. The answer is 2, not 3, so
  // the counts of the two records are not added up.
  EXPECT_EQ(profile().GetShopRecord(package), 2);
  profile().SaveFeaturedRotatePackages({RefTo(&package)}, true);
  EXPECT_TRUE(profile().TimeLimitFeaturedPackageRecord().empty());

  package.costType = IdleToken;
  EXPECT_EQ(profile().GetShopRecord(package), 0);
  package.costType = EventToken;
  package.eventLock = "regatta";
  // Asking for a count must not create the event's data; the first purchase does that, under the
  // name in eventLock.
  EXPECT_EQ(profile().GetShopRecord(package), 0);
  EXPECT_FALSE(save().gameEventData.Contains("regatta"));
  profile().AddShopRecord(package);
  EXPECT_EQ(save().gameEventData.At("regatta").packageRecord.At("ledger_gems"), 1);
}

TEST_F(EconomyTest, ALimitWindowEndsOnlyAfterItsInterval) {
  ShopPackageConfig& package = *tables().shopPackageConfig["ledger_gems"];
  package.limitRefreshInterval = 86400;
  profile().UpdateLimitRefreshTime(1000, package);
  profile().AddShopRecord(package);
  // The window opened at 1000 and lasts 86400 seconds, so 87400 is its last moment and the
  // purchase still counts. One second later the count is cleared.
  profile().UpdateLimitRefreshTime(87400, package);
  EXPECT_EQ(profile().GetShopRecord(package), 1);
  profile().UpdateLimitRefreshTime(87401, package);
  EXPECT_EQ(profile().GetShopRecord(package), 0);
}

// A value of the wrong type falls back to its default by itself, while the valid 3 and 12 beside
// it are kept.
TEST_F(EconomyTest, ShopValuesOfTheWrongTypeAreRepaired) {
  RestartWithProfile(R"({"version": "1.0.9", "isNewGame": false, "shopRecord": {"dailyAdRefreshLimit": 3,
      "IdlePackageAdResetLimit": "many", "IdlePackageResetTime": 12, "NormalPackageRecord": {"a": 1}, "DailyPackages": 4}})");
  EXPECT_EQ(profile().DailyPackageAdRefreshRecord(), 3);
  EXPECT_EQ(profile().IdlePackageAdResetRecord(), 0);
  EXPECT_EQ(profile().IdlePackageResetTime(), 12);
  EXPECT_TRUE(profile().NormalPackageRecord().empty());
  EXPECT_FALSE(profile().LoadDailyPackages());
}

TEST_F(EconomyTest, TheFeaturedPopupIsDueAtTheNextRefresh) {
  EXPECT_EQ(profile().FeaturePackageNextPopupTime(), -1);
  const double refresh = ToSecondsSinceEpoch(DateTime::FromDate(2026, 3, 1, 16));
  // A popup shown a minute before the refresh is due again at that refresh. One shown exactly at
  // the refresh waits a full day, 86400 seconds, for the next.
  profile().SetFeaturePackagePopupTime(refresh - 60);
  EXPECT_EQ(profile().FeaturePackageNextPopupTime(), refresh);
  profile().SetFeaturePackagePopupTime(refresh);
  EXPECT_EQ(profile().FeaturePackageNextPopupTime(), refresh + 86400);
}

TEST_F(EconomyTest, DailyCountersReportChangesAndTheWeeksClaimsSurviveAStart) {
  List<MissionObjectiveType> heard;
  profile().DailyMissionDataChanged.Add(
      this, [&](const DailyMissionDataChangedEventArgs& args) { heard.Add(args.objectiveType); });
  // Setting the value it already has raises no event, but an increment by 0 does, which is why two
  // entries are heard and not one or three.
  profile().SetDailyEnemyDefeated(0);
  profile().SetDailyEnemyDefeated(2);
  profile().IncrementDailyCurrencyEarned(Coin, 0);
  EXPECT_THAT(heard, ElementsAre(MissionObjectiveType::EnemyDefeated, MissionObjectiveType::CurrencyEarned));

  DailyMissionMilestoneRewardDataCollection& week = save().dailyMissionMilestoneRewardData;
  // The stored row has no match in the tables. Initialising replaces it with rows that have a
  // config, yet keeps the count of 7 completed.
  week = {7, {MakeRef<DailyMissionMilestoneRewardData>("dropped")}};
  profile().InitializeDailyMissionMilestoneRewardData();
  EXPECT_EQ(week.completedCount, 7);
  EXPECT_FALSE(week.dailyMissionMilestoneReward.empty());
  for (const auto& milestone : week.dailyMissionMilestoneReward) EXPECT_TRUE(milestone->config());
}

}  // namespace
}  // namespace tide
