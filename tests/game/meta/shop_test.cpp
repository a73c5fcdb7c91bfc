/*
 * Checks the shop's purchases, locks, limits and rotating deals against a profile with plenty of
 * funds. Most tests take rows from the package table, pass them to the shop, and read the outcome
 * from the answer, the balances and the purchase limits. Reading a list of deals can itself roll
 * new ones and raise onPackageReloaded, so the order of reads, restarts and clock steps matters.
 * The last tests call the functions that shrink and pick deals directly, without the shop manager.
 */
#include "game/data/characters/character_config.h"
#include "game/data/shop/shop_package_config.h"
#include "game/meta/game_timer_manager.h"
#include "game/meta/shop/deal_rolls.h"
#include "game/meta/shop/shop_manager.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "support/profile_test.h"

namespace tide {

namespace {

class ShopTest : public ProfileTest {
 protected:
  ShopTest() {
    profile().SetTutorialPassed(true);
    profile().SetGem(1000);
    profile().SetCoin(100'000);
    profile().SetIdleToken(1000);
  }

  static ShopManager& shop() { return *ShopManager::Instance(); }
  static ShopManager::Package Row(const std::string& id) { return tables().shopPackageConfig[id]; }

  /// The package's id, or why it was refused.
  std::string Buy(const ShopManager::Package& package) {
    std::string answer;
    // The answer is returned as soon as BuyPackage comes back, so the callback has to run within
    // that call. If it came later, the caller would get an empty string.
    shop().BuyPackage(package, {this, [&](const std::string& msg) { answer = msg; }});
    return answer;
  }

  // An empty result means that the package is available, since the reason is then left blank.
  static std::string WhyNot(const std::string& id) {
    std::string reason;
    shop().IsPackageAvailable(*Row(id), reason, true);
    return reason;
  }
};

TEST_F(ShopTest, EveryPackageGrantsSomething) {
  for (const auto& [id, package] : tables().shopPackageConfig.GetDict()) {
    // Splittable packages are passed over: they are patterns that become deals for a given hero
    // only after SplitCharPointPackage.
    if (package->available && !package->splittable()) EXPECT_FALSE(profile().AddPackage(*package, false).empty()) << id;
  }
}

TEST_F(ShopTest, ARefusedPurchaseCostsNothing) {
  EXPECT_EQ(Buy(nullptr), "PackageNull");
  EXPECT_EQ(Buy(Row("gems_trade")), "gems_trade");
  EXPECT_EQ(Buy(Row("gems_trade")), "LimitedPackage");
  EXPECT_EQ(Buy(Row("festival_coins")), "NotEnoughCurrency");
  // Unlocks every epic hero still missing, which leaves the epic call with nobody new to give and
  // so makes it count as used up.
  for (const auto& hero : profile().GetNewCharactersWithRarity(CharacterRarity::Epic)) {
    profile().AddCharacterFragment(hero->id, 1);
  }
  EXPECT_EQ(Buy(Row("epic_call")), "LimitedPackage");
  // Just the first purchase left a trace: 2000 coins paid for 20 gems, so 1000 becomes 1020 and
  // 100'000 becomes 98'000. The saved gems are compared too, so the file and the running profile
  // must agree.
  EXPECT_EQ(SavedProfile()->gem, 1020);
  EXPECT_EQ(profile().Gem(), 1020);
  EXPECT_EQ(profile().Coin(), 98'000);
}

TEST_F(ShopTest, APriceDropsItsFractionAndANegativeOneCannotBePaid) {
  // A copy is priced here, so the row in the table keeps its own cost and currency.
  const auto package = MakeRef<ShopPackageConfig>(*Row("gems_trade"));
  package->costType = CurrencyType::Gem;
  package->cost = 9.9f;
  const int before = profile().Gem();
  ASSERT_EQ(Buy(package), package->id);
  EXPECT_EQ(profile().Gem(), before - 9 + 20) << "Nine gems paid, twenty granted";
  const auto negative = MakeRef<ShopPackageConfig>(*Row("festival_coins"));
  negative->costType = CurrencyType::Gem;
  negative->cost = -1;
  EXPECT_EQ(Buy(negative), "NotEnoughCurrency");
  // Still the 11 gems gained by the first purchase. Paying a price of -1 would have added a gem.
  EXPECT_EQ(profile().Gem(), before + 11);
}

TEST_F(ShopTest, RewardsOfOneKindAreShownTogetherAndNewOnesApart) {
  const auto fragments = [](int count, bool isNew) {
    GameReward reward(Currency{CurrencyType::CharacterPoint, count}, "forager");
    reward.itemValue = count;
    reward.isNew = isNew;
    return reward;
  };
  const List<GameReward> grouped = ShopManager::GroupRewards(
      {GameReward(Currency{CurrencyType::Coin, 100}), fragments(5, true), GameReward(Currency{CurrencyType::Coin, 50}),
       fragments(3, false), fragments(2, true)});
  // Coins merge to 100 + 50 = 150 and new fragments to 5 + 2 = 7, while the 3 that are not new
  // stay apart although the hero is the same. Groups keep the order in which their first reward
  // came.
  ASSERT_EQ(grouped.count(), 3);
  EXPECT_EQ(grouped[0].currency.value, 150);
  EXPECT_EQ(grouped[1].itemValue, 7);
  EXPECT_TRUE(grouped[1].isNew);
  EXPECT_EQ(grouped[2].itemValue, 3);
  EXPECT_FALSE(grouped[2].isNew);
}

TEST_F(ShopTest, LocksFollowPurchasesAndHeroes) {
  EXPECT_EQ(WhyNot("tutorial_gacha"), "tutorialPassed");
  EXPECT_EQ(WhyNot("epic_call"), "shopRecordLock");
  EXPECT_EQ(WhyNot("captain_offer"), "characterLock");
  // One fragment unlocks the ranger, and owning that hero is what the captain's offer waits for.
  profile().AddCharacterFragment("ranger", 1);
  EXPECT_EQ(WhyNot("captain_offer"), "");
  // The epic call waits for a purchase on record, which this bundle provides.
  Buy(Row("starter_bundle"));
  EXPECT_EQ(WhyNot("epic_call"), "");
}

TEST_F(ShopTest, DealsAndLimitsLastADayAcrossRestarts) {
  const auto ids = [] { return shop().GetDailyPackages().Select([](const auto& deal) { return deal->id; }); };
  const List<std::string> first = ids();
  EXPECT_EQ(first.count(), 6);
  const ShopManager::Packages bought{shop().GetDailyPackages().front(), Row("gems_trade"), Row("idle_gems")};
  for (const auto& package : bought) Buy(package);
  // Uses up the day's refreshes by advertisement, so that their limit can be seen to lapse
  // together with the purchase limits.
  profile().SetDailyPackageAdRefreshRecord(3);

  // 23 hours stay inside the day, and the 2 more below make 25 and pass its end. The same ids
  // after a restart show that the deals were restored and not rolled afresh.
  Restart(TimeSpan::FromHours(23));
  EXPECT_EQ(ids(), first);
  EXPECT_FALSE(shop().freeDaily || shop().CheckdDailyAdRefreshLimit());
  for (const auto& package : bought) EXPECT_FALSE(shop().CheckPurchaseLimit(*package)) << package->id;

  Restart(TimeSpan::FromHours(2));
  EXPECT_EQ(ids().count(), 6);
  EXPECT_TRUE(shop().freeDaily && shop().CheckdDailyAdRefreshLimit());
  for (const auto& package : bought) EXPECT_TRUE(shop().CheckPurchaseLimit(*package)) << package->id;
}

TEST_F(ShopTest, EverySectionRenewsOnTimeEvenWhenSoldOut) {
  Buy(shop().GetFeaturedPackages().back());
  Restart(TimeSpan::FromDays(2));
  shop().GetDailyPackages();
  // Stops five seconds short of a full day, so the renewal falls within the 15 seconds played
  // below, while the shop is running and the listener is attached.
  Restart(TimeSpan::FromSeconds(86400 - 5));
  List<std::string> renewed;
  shop().onPackageReloaded.Add(this, [&](const ShopManager::ShopPackageEventArgs& args) { renewed.Add(args.group); });
  Advance(15);
  // The match also demands that each section is announced exactly once, in whatever order.
  EXPECT_THAT(renewed, testing::UnorderedElementsAre("Featured", "Daily", "Idle", "Event"));
}

TEST_F(ShopTest, GemsStartTheShopLimitsOverAndRollNewDeals) {
  profile().SetEventToken(1000);
  const ShopManager::Package idle = Row("idle_gems"), festival = Row("festival_draw");
  shop().GetIdleShopPackages(false);
  shop().GetEventShopPackages("lantern_festival", false);
  Buy(idle);
  Buy(festival);
  Buy(shop().GetDailyPackages().front());
  ASSERT_FALSE(shop().CheckPurchaseLimit(*festival) || profile().DailyPackageRecord().empty());
  // Moves the clock on, so that a reset time equal to Now further down cannot be left over from
  // the reads and purchases above.
  Advance(5);
  int callbacks = 0;
  const Action<> count{this, [&] { ++callbacks; }};

  const int gems = profile().Gem();
  // Five gems are less than a reset costs, so the call must change neither the limits nor the
  // balance, nor run the callback.
  profile().SetGem(5);
  shop().StartResetIdlePackageBuyLimit(false, count);
  PopupManager::Instance()->HideAllPopup();
  EXPECT_FALSE(shop().CheckPurchaseLimit(*idle)) << "too few gems start nothing over";
  EXPECT_EQ((List<int>{profile().Gem(), callbacks}), (List<int>{5, 0}));

  profile().SetGem(gems);
  shop().StartResetIdlePackageBuyLimit(false, count);
  shop().StartResetEventPackageBuyLimit("lantern_festival", false, count);
  EXPECT_TRUE(shop().CheckPurchaseLimit(*idle) && shop().CheckPurchaseLimit(*festival));
  EXPECT_EQ(profile().IdlePackageResetTime(), GameTimerManager::Now()) << "a new day of limits begins";
  EXPECT_EQ(save().gameEventData["lantern_festival"].packageResetTime, GameTimerManager::Now());

  List<std::string> reloaded;
  shop().onPackageReloaded.Add(this, [&](const ShopManager::ShopPackageEventArgs& args) { reloaded.Add(args.group); });
  shop().StartRefreshDailyPackage(false);
  EXPECT_EQ(reloaded, List<std::string>{"Daily"});
  EXPECT_TRUE(profile().DailyPackageRecord().empty()) << "the new deals are all for sale";
  // One call each for the idle and the event reset. The daily refresh was given no callback.
  EXPECT_EQ(callbacks, 2);
  // The three resets that went through took 40 gems together, and the refused one took none.
  EXPECT_EQ(profile().Gem(), gems - 10 - 20 - 10);
}

TEST_F(ShopTest, WhileNothingRotatesTheFeaturedListIsReadWithoutRollingAgain) {
  // Takes the rotating offers out of the shop, so that an empty roll is the right result and must
  // not be mistaken for a roll that is still due.
  for (const auto& [id, package] : tables().shopPackageConfig.GetDict()) {
    if (package->featured && package->rotateInterval > 0) package->availableInShop = false;
  }
  int reloads = 0;
  shop().onPackageReloaded.Add(this, [&](const ShopManager::ShopPackageEventArgs& args) {
    if (args.group == "Featured") reloads++;
  });
  const ShopManager::Packages first = shop().GetFeaturedPackages();
  const int afterFirst = reloads;
  EXPECT_EQ(shop().GetFeaturedPackages(), first);
  EXPECT_EQ(shop().GetFeaturedPackages(), first);
  EXPECT_EQ(reloads, afterFirst) << "nothing new to announce";
  EXPECT_LE(afterFirst, 1);

  tables().shopPackageConfig["scholar_bundle"]->availableInShop = true;
  EXPECT_GT(shop().GetFeaturedPackages().count(), first.count()) << "an offer that starts rotating is rolled in";
}

TEST_F(ShopTest, BeforeTheTutorialIsPassedTheEmptyDealsAreReadWithoutRollingAgain) {
  profile().SetTutorialPassed(false);
  int reloads = 0;
  // As the shop's screen does: every reload reads the deals again.
  shop().onPackageReloaded.Add(this, [&](const ShopManager::ShopPackageEventArgs& args) {
    // If an empty roll were repeated on each read, reading and reloading would call each other
    // without end. The bound of 50 turns that into a failed expectation instead of an exhausted
    // stack.
    if (args.group == "Daily" && ++reloads < 50) shop().GetDailyPackages();
  });
  EXPECT_TRUE(shop().GetDailyPackages().empty());
  EXPECT_TRUE(shop().GetDailyPackages().empty());
  EXPECT_LE(reloads, 1) << "an empty roll is not rolled again";

  profile().SetTutorialPassed(true);
  EXPECT_FALSE(shop().GetDailyPackages().empty()) << "the deals come in once the tutorial is passed";
}

TEST_F(ShopTest, AFragmentDealShrinksToWhatItsHeroNeeds) {
  const ShopManager::Package base = Row("deal_fragments_normal");
  Deals deals{base};
  SplitCharPointPackage(deals);
  const std::string hero = deals.front()->GetParameters<ShopPackageConfig::CharacterPointPackageParams>()->charid;
  // Leaves the hero exactly two fragments short of the last awakening, less than the deal would
  // otherwise hold.
  profile().AddCharacterFragment(hero,
                                 profile().GetMaxAwakenFragment(hero) - profile().GetTotleAwakenFragment(hero) - 2);
  for (const bool unitPrice : {true, false}) {
    base->GetParameters<ShopPackageConfig::SplittablePointPackageParams>()->unitPrice = unitPrice;
    Deals shrunk{deals.front()};
    UpdateCharacterPointQuantity(shrunk);
    // With unitPrice the cost counts per fragment, so two cost twice the base; without it the base
    // cost stands whatever the quantity. The flag is set on the base row and still governs the
    // deal split from it.
    EXPECT_EQ(shrunk.front()->cost, base->cost * (unitPrice ? 2 : 1));
  }
}

TEST_F(ShopTest, AGroupGivesOneDealAtMost) {
  Deals candidates;
  for (const int group : {3, 3, 5}) {
    candidates.Add(MakeRef<ShopPackageConfig>());
    candidates.back()->rotateGroup = group;
    // Close enough to certain that chance does not decide the result: the second candidate is left
    // out because the first has already taken group 3.
    candidates.back()->dailyRotateProbability = 0.99999f;
  }
  EXPECT_EQ(RotateDailyPackage(candidates, 3, 6), (Deals{candidates[0], candidates[2]}));
}

}  // namespace

}  // namespace tide
