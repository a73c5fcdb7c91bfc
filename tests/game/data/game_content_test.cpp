/*
 * Checks the game's tables against each other: ids that point into another table, text keys,
 * pictures, unlocks, costs and counts. No play is simulated; the tables are loaded afresh for each
 * test and only read. Tests commonly collect faults as readable lines and expect the list to be
 * empty at the end, so that one run names every bad row. Rows walks a table, while the index
 * operator looks up one id and gives null if there is no such row, which is how broken references
 * come to light.
 */
#include <set>

#include "game/data/characters/awaken_effect_config.h"
#include "game/data/characters/character_config.h"
#include "game/data/characters/character_rarity_config.h"
#include "game/data/characters/limit_break_config.h"
#include "game/data/combat/active_skill_config.h"
#include "game/data/combat/weapon_type.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/missions/daily_event_schedule_config.h"
#include "game/data/missions/daily_mission_config.h"
#include "game/data/missions/daily_mission_milestone_reward_config.h"
#include "game/data/missions/daily_reward_config.h"
#include "game/data/missions/event_config.h"
#include "game/data/shop/powerup_config.h"
#include "game/data/shop/research_config.h"
#include "game/data/shop/research_cost_config.h"
#include "game/data/shop/shop_package_config.h"
#include "game/data/stages/stage_config.h"
#include "game/data/stages/stage_reward_config.h"
#include "game/data/survival/cooking_config.h"
#include "support/game_run.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using testing::IsEmpty;

/// The game's own tables, without the rows that tests add: what a player gets. Each test lists every fault it finds.
class GameContent : public RuntimeTest {
 protected:
  GameContent() {
    // The option has to be set before Restart, which starts the runtime again under it. The game
    // data is prepared last so that it belongs to the new runtime.
    options.testContent = false;
    Restart();
    PrepareGameData(*this);
  }

  static GameConfigManager& Tables() { return *GameConfigManager::Instance(); }
  template <class Row>
  static List<Ref<Row>> Rows(LazyGameConfig<Row>& table) {
    return table.GetValues();
  }
  /// The groups of a category, each with its stages in table order.
  static Map<std::string, List<Ref<StageConfig>>> Groups(StageCategory category) {
    Map<std::string, List<Ref<StageConfig>>> groups;
    for (const Ref<StageConfig>& stage : Rows(Tables().stageConfig)) {
      // A group comes into being with its first available stage, so no list is empty and callers
      // may read stages[0].
      if (stage->category == category && stage->available) groups[stage->groupId].Add(stage);
    }
    return groups;
  }
  static bool Unlocks(const std::string& feature) {
    // Stages that are not available count here as well, unlike in Groups.
    return Rows(Tables().stageConfig).Any([&](const Ref<StageConfig>& stage) {
      return stage->unlockFeatures.Contains(feature);
    });
  }
};

TEST_F(GameContent, EveryKeyOfAFamilyHasATextInBothLanguages) {
  List<std::string> keys{"active_desc_key_format", "passive_desc_key_format"};
  for (const Ref<CharacterConfig>& hero : Rows(Tables().characterConfig)) {
    keys.AddRange(List<std::string>{hero->displayName(), hero->desc(), hero->id + "_active_name",
                                    hero->id + "_passive_name", "new_" + ToLower(GetName(hero->rarity))});
    // Both ends are included: a highest awakening of 2 asks for levels 0, 1 and 2, each with an
    // active and a passive text.
    for (int level = 0; level <= hero->maxAwakenLevel(); ++level) {
      keys.Add(fmt::format("{}_awake_{}_active_desc", hero->id, level));
      keys.Add(fmt::format("{}_awake_{}_passive_desc", hero->id, level));
    }
  }
  for (const Ref<StageConfig>& stage : Rows(Tables().stageConfig)) {
    // Story stages and the recruit island are exempt from having a title for their type.
    if (stage->category != StageCategory::Story && stage->type != StageType::RecruitIsland)
      keys.Add(ToLower(GetName(stage->type)) + "_title");
  }
  for (const Ref<DailyEventScheduleConfig>& day : Rows(Tables().dailyEventScheduleConfig)) {
    // A type offered on several days adds its key more than once, which at worst repeats it in the
    // failure message.
    for (StageType type : day->availableStageTypes) keys.Add(ToLower(GetName(type)) + "_schedule_lock");
  }
  for (const Ref<ResearchConfig>& node : Rows(Tables().researchConfig))
    keys.AddRange(List<std::string>{node->displayName(), node->effect});
  for (const Ref<DailyMissionConfig>& mission : Rows(Tables().dailyMissionConfig)) keys.Add(mission->desc());
  // A recipe has no separate text key: its id is the key.
  for (const Ref<CookingConfig>& recipe : Rows(Tables().cookingConfig)) keys.Add(recipe->id);
  // A price names its currency, and a price that cannot be paid says so in its currency's words.
  for (const Ref<ShopPackageConfig>& package : Rows(Tables().shopPackageConfig)) {
    if (package->costType == CurrencyType::None) continue;
    const std::string currency = ToLower(GetName(package->costType));
    // The currency's own name is looked up in the spelling of the enum, but inside the message
    // keys it is in lower case.
    keys.AddRange(List<std::string>{GetName(package->costType), "msg_not_enough_" + currency,
                                    "msg_not_enough_" + currency + "_title"});
  }
  keys.AddRange(List<std::string>{"msg_store_packagenull", "msg_store_limitedpackage"});
  for (AttackType type : EnumValues<AttackType>()) keys.Add("ATTRIBUTE_ATTACKTYPE_" + ToUpper(GetName(type)));

  LocalizationManager& texts = *LocalizationManager::Instance();
  for (const std::string language : {"en", "es"}) {
    texts.SetLanguage(language);
    // What the two formats make of a hero must be the key that the hero's file gives.
    EXPECT_EQ(texts.Format("active_desc_key_format", "forager", 2), "forager_awake_2_active_desc") << language;
    EXPECT_EQ(texts.Format("passive_desc_key_format", "forager", 2), "forager_awake_2_passive_desc") << language;
    // The condition keeps the keys without a text, so a failure prints exactly those, followed by
    // the language.
    EXPECT_THAT(keys.Where([&](const std::string& key) { return !texts.ContainsKey(key); }), IsEmpty()) << language;
  }
}

TEST_F(GameContent, ResearchIsThreePagesOfTreesWithALevelOfValueAndCostEach) {
  std::set<std::string> pages;
  List<std::string> faults;
  Map<std::string, Ref<ResearchConfig>> nodes;
  for (const Ref<ResearchConfig>& node : Rows(Tables().researchConfig)) nodes[node->id] = node;
  for (const auto& [id, node] : nodes) {
    pages.insert(node->page);
    if (node->nextResearch.count() > 3) faults.Add(id + " has more than three children");
    // Values are matched to levels by their number, so a spare value is as much a fault as a
    // missing one.
    if (node->values.count() != node->maxLevel) faults.Add(id + " has not one value per level");
    for (int level = 1; level <= node->maxLevel; ++level) {
      // Cost rows are keyed by the node's cost name and a level counted from 1: a node with three
      // levels and the cost name "x" needs x_1, x_2 and x_3. Nodes may share a cost name.
      if (!Tables().researchCostConfig[fmt::format("{}_{}", node->upgradeCost, level)])
        faults.Add(fmt::format("{} costs nothing at level {}", id, level));
    }
    for (const std::string& child : node->nextResearch) {
      const Ref<ResearchConfig>* next = nodes.Find(child);
      // Find gives null for an unknown id, so a child that does not exist is reported here too, in
      // the same words as one on another page.
      if (!next || (*next)->page != node->page) faults.Add(id + " leads off its page to " + child);
    }
  }
  // A node that is reached again while its own descendants are walked closes a loop.
  Map<std::string, int> state;  // 1 while being walked, 2 once done
  std::function<void(const std::string&)> walk = [&](const std::string& id) {
    state[id] = 1;
    for (const std::string& child : nodes.At(id)->nextResearch) {
      // Such a child was reported above and has no entry that could be walked.
      if (!nodes.Contains(child)) continue;
      // If a leads to b and b back to a, the walk of b finds a still at 1 and reports it. A child
      // at 2 was finished on another path, which is no loop.
      if (state.Get(child) == 1) faults.Add("a loop through " + child);
      if (state.Get(child) == 0) walk(child);
    }
    state[id] = 2;
  };
  // Walking from every node not yet visited also finds a loop that no node outside it leads to.
  for (const auto& [id, node] : nodes) {
    if (state.Get(id) == 0) walk(id);
  }
  // Comparing whole sets fails on an unexpected page as well as on a missing one.
  EXPECT_EQ(pages, (std::set<std::string>{"weapon", "building", "utility"}));
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(GameContent, TheShopSellsEveryKindAndNoBundleHoldsItself) {
  Map<ShopPackageType, int> onSale;
  int fixed = 0, rotating = 0, videos = 0;
  List<std::string> faults;
  for (const Ref<ShopPackageConfig>& package : Rows(Tables().shopPackageConfig)) {
    if (!package->available) continue;
    if (package->availableInShop) ++onSale[package->packageType];
    // An offer in the shop without a currency is counted as one paid for by watching a video.
    if (package->availableInShop && package->costType == CurrencyType::None) ++videos;
    if (!package->featured) continue;
    // A negative interval marks an offer that stays, any other one that rotates. The conditional
    // picks which counter goes up.
    ++(package->rotateInterval < 0 ? fixed : rotating);
    if (package->costType == CurrencyType::None || package->cost <= 0)
      faults.Add(package->id + " is featured for free");
  }
  for (ShopPackageType kind :
       {ShopPackageType::Gem, ShopPackageType::Coin, ShopPackageType::Stamina, ShopPackageType::Gacha}) {
    EXPECT_GT(onSale.Get(kind), 0) << GetName(kind);
  }
  EXPECT_GT(fixed, 0);
  EXPECT_GT(rotating, 0);
  EXPECT_GT(videos, 0);

  // The path is passed by value, so each branch knows only its own ancestors. If A holds B and C,
  // and both hold D, then D is opened under A > B and again under A > C without a fault. Meeting
  // an id already on the path ends the recursion, which would otherwise not stop on a loop.
  std::function<void(const ShopPackageConfig&, List<std::string>)> open = [&](const ShopPackageConfig& bundle,
                                                                              List<std::string> path) {
    if (path.Contains(bundle.id)) return faults.Add("a bundle in itself: " + Join(path, " > ") + " > " + bundle.id);
    path.Add(bundle.id);
    const Ref<Map<std::string, int>> contents = bundle.GetParameters<Map<std::string, int>>();
    if (!contents) return;
    for (const auto& [id, count] : *contents) {
      // Contents may name things that are not packages. Those look up as null and are passed over.
      const Ref<ShopPackageConfig> inner = Tables().shopPackageConfig[id];
      if (inner && inner->packageType == ShopPackageType::Bundle) open(*inner, path);
    }
  };
  // Every bundle serves as a starting point, on sale or not, so two bundles that hold each other
  // are reported twice: as A > B > A and as B > A > B.
  for (const Ref<ShopPackageConfig>& package : Rows(Tables().shopPackageConfig)) {
    if (package->packageType == ShopPackageType::Bundle) open(*package, {});
  }
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(GameContent, EachModeGroupOffersThreeDifficultiesTheFirstFreeAndShown) {
  List<std::string> faults;
  for (StageCategory category : {StageCategory::Event, StageCategory::TimedEvent, StageCategory::Endless}) {
    for (const auto& [group, stages] : Groups(category)) {
      const List<float> difficulties = stages.Select([](const Ref<StageConfig>& stage) { return stage->difficulty; });
      // The list holds available stages in table order, so a swapped row, a fourth difficulty or
      // an unavailable stage in the middle all break the match.
      if (difficulties != List<float>{0, 1, 2}) faults.Add(group + " is not easy, normal, hard in this order");
      if (!stages[0]->defaultRevealed || stages[0]->unlockCost > 0) faults.Add(group + " starts hidden or locked");
    }
  }
  for (const auto& [group, stages] : Groups(StageCategory::Event)) {
    for (const Ref<StageConfig>& stage : stages) {
      // A stage whose reward row is missing falls under the same fault as one whose rewards hold
      // no research item. Rewards that are not in the powerup table are passed over.
      const Ref<StageRewardConfig> replay = Tables().stageRewardConfig[stage->replayRewardId];
      const bool research = replay && replay->rewards.Any([](const GameReward& reward) {
        const Ref<PowerupConfig> item = Tables().powerupConfig[reward.itemId];
        return item && item->type == PowerupConfigType::Research;
      });
      if (!research) faults.Add(stage->id + " drops no research material on a replay");
    }
  }
  EXPECT_THAT(faults, IsEmpty());
  // These three are looked up by fixed ids, so renaming one in the table fails here.
  EXPECT_TRUE(Tables().stageConfig["IdleMap"]);
  EXPECT_TRUE(Tables().stageConfig["EndlessMap001"]);
  EXPECT_TRUE(Tables().stageConfig["recruitIslandScene"]);
}

TEST_F(GameContent, TheScheduleHasAGroupForEachKindAndEverySlotIsUnlockedBySomeStage) {
  std::set<StageType> kinds;
  int mostADay = 0;
  for (const Ref<DailyEventScheduleConfig>& day : Rows(Tables().dailyEventScheduleConfig)) {
    kinds.insert(day->availableStageTypes.begin(), day->availableStageTypes.end());
    // The fullest day decides how many slots have to be unlockable.
    mostADay = std::max(mostADay, day->availableStageTypes.count());
  }
  EXPECT_EQ(Rows(Tables().dailyEventScheduleConfig).count(), 7);
  std::set<StageType> offered;
  // The first stage speaks for its group; the types of the others are not compared.
  for (const auto& [group, stages] : Groups(StageCategory::Event)) offered.insert(stages[0]->type);
  // Equality works both ways: a scheduled type without a group fails, and so does a group whose
  // type is never scheduled.
  EXPECT_EQ(offered, kinds);

  List<std::string> locked;
  // Slots are features named by number: if the fullest day offers three types, daily1, daily2 and
  // daily3 must each be unlocked by some stage.
  for (int slot = 1; slot <= mostADay; ++slot) {
    if (!Unlocks(fmt::format("daily{}", slot))) locked.Add(fmt::format("daily{}", slot));
  }
  for (const auto& [group, stages] : Groups(StageCategory::TimedEvent)) {
    // A timed group has no feature name of its own. The id of its first stage is what another row
    // has to list as unlocked.
    if (!Unlocks(stages[0]->id)) locked.Add(stages[0]->id);
    if (!Tables().eventConfig[stages[0]->eventId]) locked.Add("the event of " + group);
  }
  if (!Unlocks("research")) locked.Add("research");
  EXPECT_THAT(locked, IsEmpty());
}

TEST_F(GameContent, TheHubsTableShowsOnlyCreaturesThatExist) {
  List<std::string> unknown;
  for (const Ref<StageConfig>& stage : Rows(Tables().stageConfig)) {
    for (const std::string& id : stage->unlockFortressHologram) {
      // Each fault names the stage as well as the creature, since one unknown id may be listed by
      // several stages.
      if (!Tables().entityConfig.GetDict().Contains(id)) unknown.Add(stage->id + ": " + id);
    }
  }
  EXPECT_THAT(unknown, IsEmpty());
}

TEST_F(GameContent, EveryStageAndModeGroupHasItsPicture) {
  List<std::string> missing;
  for (const Ref<StageConfig>& stage : Rows(Tables().stageConfig)) {
    if (!stage->available || stage->type == StageType::RecruitIsland) continue;
    // Pictures are found by stage id alone, so renaming a stage means renaming its picture.
    if (!Assets::Exists("UI/Thumbnail/" + stage->id)) missing.Add(stage->id);
    const bool listed = stage->category == StageCategory::Event || stage->category == StageCategory::TimedEvent;
    // Only event and timed event groups need a group picture. The check runs for each stage, so
    // one missing picture can be listed several times for a group.
    if (listed && !Assets::Exists("UI/Thumbnail/" + stage->groupThumbnail))
      missing.Add(stage->groupId + "'s group picture");
  }
  EXPECT_THAT(missing, IsEmpty());
}

TEST_F(GameContent, EveryStageCanBeEnteredOnAFullBarOfStamina) {
  const int bar = Tables().generalConfig()->defaultMaxStamina;
  EXPECT_GT(Tables().generalConfig()->staminaRecovery, 0);
  // A cost equal to the full bar is allowed. Stages that are not available are held to the limit
  // too.
  for (const Ref<StageConfig>& stage : Rows(Tables().stageConfig)) EXPECT_LE(stage->playCost, bar) << stage->id;
}

TEST_F(GameContent, TheFestivalRunsThroughTheWholeOfNextYear) {
  const Ref<EventConfig> festival = Tables().eventConfig["lantern_festival"];
  // The lines below read through this reference, so the test has to end here if the row is
  // missing.
  ASSERT_TRUE(festival);
  // Both bounds are fixed dates and do not follow the clock. The result is the same on whatever
  // day the test runs, and the bounds have to be moved along by hand.
  EXPECT_LE(festival->startDate.dateTime(), DateTime::FromDate(2026, 12, 1, 0));
  EXPECT_GE(festival->endDate.dateTime(), DateTime::FromDate(2027, 12, 31, 0));
  // The second feature also makes the last test demand a first day's login reward for this event.
  EXPECT_TRUE(festival->featureList.Contains("TimedEvent") && festival->featureList.Contains("EventDailyReward"));
}

TEST_F(GameContent, TwelveHeroesOverFourRaritiesEachAwakeningToItsLast) {
  const List<Ref<CharacterConfig>> heroes = Rows(Tables().characterConfig);
  EXPECT_EQ(heroes.count(), 12);
  std::set<CharacterRarity> rarities;
  std::set<std::string> looks, skills;
  List<std::string> faults;
  for (const Ref<CharacterConfig>& hero : heroes) {
    rarities.insert(hero->rarity);
    // Sets drop duplicates. A hero without an entity or with a model already seen leaves the set
    // smaller than the number of heroes, and the comparison at the end fails.
    if (hero->entityConfig()) looks.insert(hero->entityConfig()->templatePath);
    if (const Ref<AwakenEffectConfig> first = Tables().awakenEffectConfig[hero->awakenId + "_0"])
      skills.insert(first->activeSkillId);
    if (hero->weaponType.empty()) faults.Add(hero->id + " has no weapon type");
    for (int level = 0; level <= hero->maxAwakenLevel(); ++level) {
      const Ref<AwakenEffectConfig> awakening =
          Tables().awakenEffectConfig[fmt::format("{}_{}", hero->awakenId, level)];
      // Two lookups in a row: the awakening row must exist before its skill id can be checked
      // against the skill table.
      if (!awakening || !Tables().activeSkillGameConfig[awakening->activeSkillId])
        faults.Add(fmt::format("{} has no skill at awakening {}", hero->id, level));
    }
  }
  for (const Ref<CharacterRarityConfig>& rarity : Rows(Tables().characterRarityConfig)) {
    const Ref<LimitBreakConfig> limits = rarity->limitBreakConfig();
    // The two lists belong together entry by entry: each raise of the level cap takes one token.
    if (limits->maxLevelIncrease.count() != limits->limitBreakToken.count())
      faults.Add(rarity->id + " raises the level cap a different number of times than it takes tokens");
  }
  EXPECT_EQ(rarities.size(), 4U);
  EXPECT_EQ(looks.size(), heroes.count()) << "each hero has a model of its own";
  EXPECT_EQ(skills.size(), heroes.count()) << "and a skill of its own";
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(GameContent, MissionsMilestonesAndLoginRewardsAreEnoughForAWeek) {
  EXPECT_GE(Rows(Tables().dailyMissionConfig).count(), Tables().generalConfig()->dailyMissionCount);

  Map<std::string, int> lastTarget;
  List<std::string> faults;
  for (const Ref<DailyMissionMilestoneRewardConfig>& milestone : Rows(Tables().dailyMissionMilestoneRewardConfig)) {
    // Targets must rise strictly within a pass, in table order. A pass not seen yet reads as 0, so
    // its first target must be above 0. With 20, 50, 30, 40 only the 30 is reported, as 40 is then
    // compared with 30.
    if (milestone->target <= lastTarget.Get(milestone->passId)) faults.Add(milestone->id + " does not rise");
    lastTarget[milestone->passId] = milestone->target;
  }
  EXPECT_THAT(faults, IsEmpty());

  const List<Ref<DailyRewardConfig>> days = Rows(Tables().dailyRewardConfig);
  const auto has = [&](const std::string& type, int day) {
    return days.Any([&](const Ref<DailyRewardConfig>& row) { return row->type == type && row->day == day; });
  };
  // The first day's row must exist at level 0 in particular, which the helper above does not look
  // at.
  EXPECT_TRUE(days.Any(
      [](const Ref<DailyRewardConfig>& row) { return row->type == "Default" && row->day == 1 && row->level == 0; }));
  EXPECT_TRUE(has("Default", -1)) << "the video bonus";
  for (const Ref<EventConfig>& event : Rows(Tables().eventConfig)) {
    // An event's login rewards carry the event's id as their type, so a renamed event loses them
    // unless the reward rows follow.
    if (event->featureList.Contains("EventDailyReward")) EXPECT_TRUE(has(event->id, 1)) << event->id;
  }
}

}  // namespace
}  // namespace tide
