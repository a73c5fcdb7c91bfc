/*
 * Checks how characters are unlocked, awakened, levelled, lost and drawn, using small cost tables
 * so that each sum can be worked out by hand. The fixture rewrites the configuration rows and then
 * unlocks one character, so the balances in the tests follow from those lists. The draw tests go
 * on from there: they replace the outcomes of one gacha row in place, pull from it, and follow the
 * rewards into fragments, tokens or coins. Several expectations read the saved profile, which
 * shows that the change was also written.
 */
#include "game/data/characters/awaken_config.h"
#include "game/data/characters/character_config.h"
#include "game/data/characters/character_rarity_config.h"
#include "game/data/characters/levelup_config.h"
#include "game/data/characters/limit_break_config.h"
#include "game/data/shop/gacha_config.h"
#include "support/profile_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using enum CurrencyType;

constexpr const char* kAnn = "ledger_ann";
constexpr const char* kBo = "ledger_bo";

/// The player owns Ann alone; Bo is the only other character on offer.
class CharactersTest : public ProfileTest {
 protected:
  CharactersTest() {
    // With the other rows hidden, a draw for a new or an existing character has one possible
    // answer.
    for (const auto& row : tables().characterConfig.GetValues()) row->hidden = row->id != kAnn && row->id != kBo;
    CharacterRarityConfig& rarity = *tables().characterRarityConfig["Normal"];
    rarity.initialLevel = 8;
    rarity.initialMaxLevel = 10;
    rarity.conversionValue = 10;
    // Entries count from the initial level: going from 8 to 9 takes 1 experience and 10 coins,
    // from 9 to 10 takes 2 and 20.
    rarity.levelupConfig()->charExp = {1, 2, 4, 8};
    rarity.levelupConfig()->coin = {10, 20, 40, 80};
    rarity.awakenConfig()->charFragment = {10, 20, 30};
    rarity.awakenConfig()->coin = {1, 2, 3};
    rarity.limitBreakConfig()->limitBreakToken = {5, 6};
    rarity.limitBreakConfig()->coin = {100, 200};
    rarity.limitBreakConfig()->maxLevelIncrease = {2};
    // The roster and the team are emptied first, so that the fragments given to Ann unlock her and
    // put her in the team as its only member.
    profile().characterData().clear();
    profile().SetSelectedCharacters({});
    profile().AddCharacterFragment(kAnn, 99);
  }

  static CharacterSaveData& ann() { return *profile().characterData().At(kAnn); }
};

TEST_F(CharactersTest, UnlockingAddsNoFragmentsAndFragmentsStopAtTheLastAwakening) {
  EXPECT_EQ(ann().level, 8);
  // The 99 fragments went into the unlocking; none is carried over.
  EXPECT_EQ(ann().characterFragment, 0);
  EXPECT_THAT(profile().SelectedCharacters(), ElementsAre(kAnn));

  profile().AddCoin(100);
  profile().AddCharacterFragment(kAnn, 15);
  EXPECT_TRUE(profile().AwakenCharacter(kAnn));
  EXPECT_FALSE(profile().AwakenCharacter(kAnn));
  // The three awakenings take 10 + 20 + 30 = 60 fragments. Ten are spent and five are held, so
  // only 45 of these 50 still fit, and the return value says how many were taken.
  EXPECT_EQ(profile().AddCharacterFragment(kAnn, 50), 45);
  EXPECT_TRUE(profile().AwakenCharacter(kAnn) && profile().AwakenCharacter(kAnn));
  // The awakenings cost 1 + 2 + 3 = 6 of the 100 coins, and the refused one cost nothing.
  EXPECT_EQ(SavedProfile()->coin, 94);

  // A count above the limit, written directly, is neither cut down nor added to.
  ann().characterFragment = 500;
  EXPECT_FALSE(profile().AwakenCharacter(kAnn));
  EXPECT_EQ(profile().AddCharacterFragment(kAnn, 5), 0);
  EXPECT_EQ(ann().characterFragment, 500);
}

TEST_F(CharactersTest, LevelsArePaidStepByStepUpToTheCapThatLimitBreaksRaise) {
  profile().SetCharacterExp(100);
  // One coin short of the 10 + 20 that two levels cost, yet enough for one. The mark therefore
  // shows, while the request for two is refused whole and not met in part.
  profile().SetCoin(29);
  profile().InitFlags();
  EXPECT_TRUE(profile().upgradeableCharacterFlags().Contains(kAnn));
  EXPECT_FALSE(profile().LevelupCharacter(kAnn, 2));
  profile().SetCoin(1000);
  // Three levels would lead from 8 to 11, past the cap of 10, however much can be paid.
  EXPECT_FALSE(profile().LevelupCharacter(kAnn, 3));
  EXPECT_TRUE(profile().LevelupCharacter(kAnn, 2));
  EXPECT_EQ(profile().CharacterExp(), 97);
  EXPECT_EQ(profile().Coin(), 970);
  EXPECT_EQ(profile().DailyCharacterUpgraded(), 2);
  EXPECT_TRUE(profile().upgradeableCharacterFlags().empty()) << "a character at its cap carries no mark";

  profile().SetLimitBreakToken(11);
  EXPECT_FALSE(profile().LimitBreakCharacter(kAnn, 3));
  EXPECT_TRUE(profile().LimitBreakCharacter(kAnn, 2));
  // Two breaks cost 100 + 200 coins and 5 + 6 tokens, which empties the token balance.
  EXPECT_EQ(SavedProfile()->coin, 670);
  EXPECT_EQ(SavedProfile()->limitBreakToken, 0);
  EXPECT_EQ(ann().maxLevel(), 12);
  // Five levels are asked for but the cap of 12 allows two more from level 10, so the sum is 4 +
  // 8.
  EXPECT_EQ(ann().GetLevelupExpNeededAtLevel(5), 12);
}

TEST_F(CharactersTest, ExperienceStopsShortOfAPointThatTheLevelHasNoRoomFor) {
  ann().level = 2;
  ann().AddCombatExp(800);
  ann().AddCraftingExp(250);
  ann().AddCraftingExp(1000);
  // The 800 and 250 experience give 8 and 2 points, which fill the 10 that level 2 has room for.
  // The next 1000 therefore stop at 299, one short of a third crafting point.
  EXPECT_EQ(ann().craftingEV.exp, 299);
  EXPECT_EQ(ann().TotalEV(), 10);
}

TEST_F(CharactersTest, TheDeadLeaveTheTeamUntilTheirTimeHasPassed) {
  profile().KillCharacter(kAnn);
  profile().ToggleSelectCharacter(kAnn);
  profile().ToggleSelectCharacter(kAnn);
  EXPECT_TRUE(profile().SelectedCharacters().empty());
  // The wait ends between 599 and 601 seconds, and it is the check that revives the character once
  // it is over.
  SkipClock(TimeSpan::FromSeconds(599));
  profile().CheckReviveCharcater();
  EXPECT_TRUE(ann().isDead);
  SkipClock(TimeSpan::FromSeconds(2));
  profile().CheckReviveCharcater();
  EXPECT_FALSE(SavedProfile()->characterData.At(kAnn)->isDead);
}

TEST_F(CharactersTest, AStagesLimitsLeaveTheSavedTeamAlone) {
  // Under these limits the team has a single slot, and that slot is locked. Bo takes it, so
  // selecting Ann afterwards changes nothing until the limits are lifted and the saved team
  // returns.
  profile().NumOfLockedCharacters = 1;
  profile().MaxSelectedCharacters = 1;
  profile().SelectCharacter(kBo);
  profile().SelectCharacter(kAnn);
  EXPECT_THAT(profile().SelectedCharacters(), ElementsAre(kBo));
  EXPECT_TRUE(profile().IsLocked(kBo));
  EXPECT_FALSE(profile().IsLocked(kAnn));
  profile().ResetStageSpecificLimit();
  EXPECT_THAT(profile().SelectedCharacters(), ElementsAre(kAnn));
}

class DrawsTest : public CharactersTest {
 protected:
  // Replaces the outcomes in the table's own row, so later calls that name "ledger_coins" draw
  // from them too.
  static Ref<GachaConfig> Draw(std::string_view outcomes) {
    const Ref<GachaConfig> gacha = tables().gachaConfig["ledger_coins"];
    PopulateFromJson(outcomes, gacha->possibleRewards);
    return gacha;
  }
};

TEST_F(DrawsTest, OutcomesFollowTheirWeights) {
  // An outcome that cannot be granted is left out, so 50 and 20 are weighed against 70. If it is a
  // fallback, its 30 is shared equally by the other fallbacks: 20 + 15 = 35 and 10 + 15 = 25,
  // while the coins keep their 50 of 110.
  const struct {
    const char* outcomes;
    Map<CurrencyType, float> shares;
  } cases[] = {
      {R"([{"type": "Coin", "probability": 50}, {INVALID, "probability": 30}, {"type": "Gem", "probability": 20}])",
       {{Coin, 50 / 70.0f}, {Gem, 20 / 70.0f}}},
      {R"([{"type": "Coin", "probability": 50}, {INVALID, "probability": 30, "isFallback": true},
           {"type": "Gem", "probability": 20, "isFallback": true}, {"type": "Stamina", "probability": 10, "isFallback": true}])",
       {{Coin, 50 / 110.0f}, {Gem, 35 / 110.0f}, {Stamina, 25 / 110.0f}}},
  };
  constexpr int kPulls = 5000;
  for (const auto& [outcomes, shares] : cases) {
    const auto gacha = Draw(
        Replace(outcomes, "INVALID", R"("type": "CharacterPoint", "condition": "NewOnly", "characterRarity": "Epic")"));
    EXPECT_FALSE(profile().IsGachaPurchasable(*gacha));
    Map<CurrencyType, float> drawn;
    for (int i = 0; i < kPulls; ++i) drawn[profile().GachaPull(*gacha).front().currency.currencyType] += 1.0f / kPulls;
    EXPECT_EQ(drawn.count(), shares.count());
    // With 5000 pulls the standard deviation of a share is at most about 0.007, so the tolerance
    // leaves more than three of them.
    for (const auto& [type, share] : shares) EXPECT_NEAR(drawn[type], share, 0.025) << GetName(type);
  }
}

TEST_F(DrawsTest, TheHighestRollStillGivesSomething) {
  constexpr int kSeedThatRollsOne = 3747935;
  const auto gacha =
      Draw(R"([{"type": "Coin", "probability": 1}, {"type": "Gem", "probability": 1}, {"type": "Stamina"}])");
  // Seeded again because the assertion above has used up the roll of exactly 1. That roll has to
  // land on the last outcome with a weight, not on the weightless one behind it or past the end.
  Random::InitState(kSeedThatRollsOne);
  ASSERT_EQ(Random::Value(), 1);
  Random::InitState(kSeedThatRollsOne);
  EXPECT_EQ(profile().GachaPull(*gacha).front().currency.currencyType, Gem);
}

TEST_F(DrawsTest, ADrawWithNothingValidFails) {
  // The outcome asks for a specific character but names none, so there is nothing to draw.
  Draw(R"([{"type": "CharacterPoint", "condition": "Specific", "probability": 1}])");
  List<GameReward> rewards;
  EXPECT_FALSE(profile().BuyGachaMultiple("ledger_coins", 3, rewards, 1));
}

TEST_F(DrawsTest, CoinsAreMultipliedAndADrawRewardBecomesItsResult) {
  List<GameReward> rewards;
  EXPECT_TRUE(profile().BuyGachaMultiple("ledger_coins", 2, rewards, 1.5f));
  // Each pull gives 25 * 1.5 = 37.5 coins and drops the fraction, which makes 2 * 37 = 74.
  // Rounding the total instead would give 75.
  EXPECT_EQ(SavedProfile()->coin, 74);

  GameReward reward({Gacha, 1}, "ledger_coins");
  profile().SendReward(reward);
  // The reward passed in is overwritten with what the draw gave, so the caller can show the
  // result.
  EXPECT_EQ(reward.currency, (Currency{Coin, 25}));
  EXPECT_EQ(profile().Coin(), 99);
}

TEST_F(DrawsTest, SurplusFragmentsBecomeTokens) {
  // Leaves room for 4 of the 60 fragments. A pull of 6 thus splits into 4 that fit and 2 surplus
  // ones, worth 10 tokens each.
  profile().AddCharacterFragment(kAnn, 56);
  Draw(
      R"([{"type": "CharacterPoint", "condition": "Existing", "probability": 1, "quantityMin": 6, "quantityMax": 6}])");
  List<GameReward> rewards;
  ASSERT_TRUE(profile().BuyGachaMultiple("ledger_coins", 2, rewards, 1));
  // Both pulls were judged before either was granted, so the second one's fragments no longer fit.
  EXPECT_THAT(rewards.Select([](const GameReward& reward) { return reward.currency; }),
              ElementsAre(Currency{CharacterPoint, 4}, Currency{LimitBreakToken, 20}, Currency{LimitBreakToken, 40},
                          Currency{LimitBreakToken, 20}));
  EXPECT_EQ(SavedProfile()->limitBreakToken, 80);

  ann().characterFragment = 58;
  profile().SendRewards({GameReward({CharacterPoint, 5}, kAnn)});
  EXPECT_EQ(ann().characterFragment, 60);
  // From 58 only two of the five fit; the other three become 30 tokens on top of the 80.
  EXPECT_EQ(profile().LimitBreakToken(), 110);
}

TEST_F(DrawsTest, ANewCharacterIsUnlockedAndThenNoLongerOffered) {
  const auto gacha = Draw(
      R"([{"type": "CharacterPoint", "condition": "NewOnly", "probability": 1, "quantityMin": 5, "quantityMax": 5}])");
  List<GameReward> rewards;
  ASSERT_TRUE(profile().BuyGachaMultiple("ledger_coins", 1, rewards, 1));
  EXPECT_TRUE(rewards.front().isNew && rewards.front().itemId == kBo);
  // The five fragments are used by the unlocking and yield neither fragments nor tokens.
  EXPECT_EQ(profile().GetCurrentAwakenFragment(kBo), 0);
  EXPECT_EQ(profile().LimitBreakToken(), 0);
  EXPECT_FALSE(profile().IsGachaPurchasable(*gacha));
}

}  // namespace
}  // namespace tide
