/*
 * Checks the packed game tables and the code that reads them: lookup by id, joined tables, JSON
 * parameters, validation, sorting, filtering and the formulas. Most tests go through the
 * GameConfigManager singleton, whose lookups hand out the shared rows themselves, so an edit made
 * through one reference is seen by later readers. The general settings are the exception, being a
 * copy of their row. Tables are read when first used, which is why some tests change an asset
 * before they touch the table.
 */
#include "game/data/combat/status_effect_config.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/game_formula.h"
#include "game/data/general_config.h"
#include "game/data/lists/comparers.h"
#include "game/data/lists/filters.h"
#include "game/data/shop/powerup_config.h"
#include "game/data/stages/stage_config.h"
#include "game/data/survival/cooking_config.h"
#include "game/data/survival/crafting_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/triggers/trigger_config.h"
#include "support/game_test.h"

namespace tide {
namespace {

using testing::ElementsAre;

class Tables : public GameTest {
 protected:
  GameConfigManager& tables = *GameConfigManager::Instance();

  // A null row becomes "none", which lets a test see where missing rows end up in a list.
  template <class Row>
  static List<std::string> IdsOf(const List<Ref<Row>>& rows) {
    return rows.Select([](const Ref<Row>& row) { return row ? row->id : "none"; });
  }
};

TEST_F(Tables, EveryTableIsPackedAndEveryRowIsValid) {
  for (const GameConfigManager::TableFolder& folder : tables.folders()) {
    const Ref<DataAsset> table = Assets::Load<DataAsset>(folder.AssetPath());
    // A missing table ends the test here because the next line dereferences it, while a broken row
    // is only noted with its id and the rest are still checked.
    ASSERT_TRUE(table) << folder.name;
    table->Initialize();
    for (const Ref<StaticGameConfig>& row : table->data) EXPECT_NO_THROW(row->Validate()) << row->id;
  }
}

TEST_F(Tables, OnlyAnUnknownIdIsLogged) {
  // The entity table joins other tables and shares their records, so both lookups give the same
  // one.
  EXPECT_EQ(tables.entityConfig["sample_tower"], tables.facilityConfig["sample_tower"]);
  EXPECT_THAT(IdsOf(tables.entityConfig["sample_tower"]->weaponConfigs()), ElementsAre("sample_pistol"));
  EXPECT_FALSE(tables.entityConfig[""]);
  EXPECT_FALSE(tables.defaultAvailableCraftingRecipe.GetDict().Contains("sample_pistol"));
  // This has to stand before the lookup of "nobody". An empty id answers null without a log entry,
  // and an unknown id answers null with one.
  EXPECT_TRUE(errors().empty());
  EXPECT_FALSE(tables.entityConfig["nobody"]);
  ExpectError("Key not found : nobody EntityConfig");
}

TEST_F(Tables, TwoEntityRowsOfOneNameFailOnlyTheJoinedTable) {
  const Ref<DataAsset> units = Assets::Load<DataAsset>("GameData/UnitConfig/EntityConfigAsset");
  const Ref<EntityConfig> twin = MakeRef<EntityConfig>();
  twin->name = "sample_tower";
  // The twin goes into the units while its namesake is a facility, so the names meet only in the
  // joined table. It must be added before entityConfig is first read.
  units->data.AddRange(List<Ref<StaticGameConfig>>{nullptr, twin});
  EXPECT_TRUE(tables.entityConfig.GetValues().empty());
  ExpectError("GameConfig initialization error: EntityConfig");
  EXPECT_TRUE(tables.facilityConfig["sample_tower"]);
}

TEST_F(Tables, ParametersAreReadOnceForEachRecord) {
  const Ref<WeaponConfig> pistol = tables.weaponConfig["sample_pistol"];
  EXPECT_EQ(pistol->GetParameters<WeaponConfig::ShotGunParams>()->count, 3);
  // Both calls give the same object, which shows that the parsed parameters are kept.
  EXPECT_EQ(pistol->GetParameters<WeaponConfig::ExplosionParams>(),
            pistol->GetParameters<WeaponConfig::ExplosionParams>());
  EXPECT_EQ(pistol->parameterDict(), (Map<std::string, float>{{"radius", 2.5f}, {"count", 3}}));
  EXPECT_EQ(tables.entityConfig["sample_tower"]->GetParameters<EntityConfig::BaseStationParams>()->workerQuantity, 3);
  EXPECT_FALSE(tables.weaponConfig["sample_cannon"]->GetParameters<WeaponConfig::ShotGunParams>());

  StatusEffectConfig effect;
  // A field that cannot be read is logged and skipped: "much" is no number, yet the percentage
  // after it is still taken over.
  effect.parameters.emplace(
      R"({"value": "much", "percentage": 0.5, "weaponId": "sample_cannon", "weaponTypes": ["PISTOL"]})");
  EXPECT_EQ(effect.percentage(), 0.5f);
  ExpectError("Deserialization error:");
  const auto& fits = effect.GetParameters<StatusEffectConfig::AddWeaponModifierParams>()->GetPredicate();
  // The pistol is turned down although weaponTypes lists PISTOL, because weaponId names another
  // weapon.
  EXPECT_FALSE(fits(*pistol));
  EXPECT_TRUE(fits(*tables.weaponConfig["sample_cannon"]));
}

TEST_F(Tables, RowsWithoutParametersOrItemsAnswerZero) {
  const StatusEffectConfig bare;
  EXPECT_EQ(List<float>({bare.value(), bare.percentage(), bare.radius()}), List<float>({0, 0, 0}));
  PowerupConfig empty;
  EXPECT_FALSE(empty.firstItem());
  EXPECT_EQ(empty.rarity(), 0);
  // The rarity of a powerup comes from the row of its item, and without items it is 0.
  empty.items = {{"sample_amber", 2}};
  EXPECT_EQ(empty.rarity(), tables.itemConfig["sample_amber"]->rarity);
}

TEST_F(Tables, ValidationNamesTheBrokenReference) {
  // The edit reaches the table because the lookup returns the row itself. The message must name
  // the table, the row and the bad value.
  tables.craftingConfig["sample_pistol"]->result_id = "moon";
  EXPECT_THAT([&] { tables.craftingConfig.Validate(); },
              testing::ThrowsMessage<GameConfigInvalidException>(
                  "config: CraftingConfig id: sample_pistol value: moon invalid"));
}

TEST_F(Tables, TheGeneralSettingsAreACopyOfTheRow) {
  // The JSON changes only the field it names, and the next call returns the same edited copy,
  // while the row in the table keeps its own value.
  PopulateFromJson(R"({"autoSaveInterval": 77})", *tables.generalConfig());
  EXPECT_EQ(tables.generalConfig()->autoSaveInterval, 77);
  EXPECT_GT(tables.generalConfig()->defaultMaxStamina, 0);
  EXPECT_NE(tables.generalDataDict.GetValues()[0]->autoSaveInterval, 77);
}

TEST_F(Tables, AnEmptyGeneralTableGivesTheDefaults) {
  EXPECT_EQ(tables.generalConfig()->defaultMaxStamina, 30);
  Assets::Load<DataAsset>("GameData/GeneralConfig/GeneralConfigAsset")->Dispose();
  // The singleton has already taken its copy in the first check, so a new manager is needed to
  // read the emptied table. It falls back to the defaults of the type, such as 0 stamina and an
  // interval of 300, without an error.
  GameConfigManager fresh;
  EXPECT_EQ(fresh.generalConfig()->defaultMaxStamina, 0);
  EXPECT_EQ(fresh.generalConfig()->autoReviveInterval, 300);
  EXPECT_TRUE(errors().empty());
}

TEST_F(Tables, AStageChecksItsTriggersAndKnowsWhetherItsMapIsRandom) {
  StageConfig stage;
  stage.id = "reef";
  stage.Initialize();
  EXPECT_TRUE(stage.GetAchievements().empty());
  stage.stageSettings->triggers = {MakeRef<TriggerConfig>(), MakeRef<TriggerConfig>()};
  // The triggers are checked inside Initialize, so it runs again after they are set. Both keep
  // their default id and collide, which gives one error for the pair.
  stage.Initialize();
  EXPECT_EQ(TakeErrors("Duplicate trigger id: from reef"), 1);

  stage.parameters.emplace(R"({"randomMapConfigId": "atoll"})");
  stage.type = StageType::Endless;
  // A random map id alone is not enough, since the stage type has a say too: Endless refuses the
  // map and Escape generates it.
  EXPECT_FALSE(stage.ShouldGenerateMap());
  stage.type = StageType::Escape;
  EXPECT_TRUE(stage.ShouldGenerateMap());
}

TEST_F(Tables, ItemsSortWithEquipmentFirstAndMissingRowsLast) {
  const auto sorted = [&](SortingEnum key, bool ascending) {
    // The empty id stands for a missing row, because its lookup gives null.
    auto items = List<std::string>{"sample_bark", "", "sample_cannon", "sample_amber", "sample_pistol"}.Select(
        [&](const std::string& id) { return tables.itemConfig[id]; });
    items.Sort([&](auto& x, auto& y) {
      return SurvivalItemConfigCompareUtils::CompareSurvivalItemConfig(x, y, key, ascending) < 0;
    });
    return Replace(Join(IdsOf(items), " "), "sample_", "");
  };
  // By damage the weapons lead in both directions, and the flag only turns the order inside each
  // group. By type or rarity they get no such lead. The null row stays last throughout.
  EXPECT_EQ(sorted(SortingEnum::damage, true), "pistol cannon amber bark none");
  EXPECT_EQ(sorted(SortingEnum::damage, false), "cannon pistol bark amber none");
  EXPECT_EQ(sorted(SortingEnum::itemType, true), "amber bark cannon pistol none");
  EXPECT_EQ(sorted(SortingEnum::rarity, true), "bark cannon pistol amber none");
}

TEST_F(Tables, RecipesSortAndFilter) {
  const Ref<CraftingConfig> pistol = tables.craftingConfig["sample_pistol"];
  const Ref<CraftingConfig> wildCard = tables.craftingConfig["sample_cannon"];
  EXPECT_GT(CraftingConfigComparer{}.Compare(pistol, wildCard), 0) << "nobody in the squad can use it";

  const Ref<CookingConfig> soup = MakeRef<CookingConfig>();
  const Ref<CookingConfig> feast = MakeRef<CookingConfig>();
  feast->sortingOrder = 1;
  // The two recipes differ only in sortingOrder. With the flag at false the default order still
  // puts soup first, but when the time costs tie, feast comes first.
  EXPECT_LT((CookingConfigComparer{SortingEnum::defaultOrder, false}.Compare(soup, feast)), 0);
  EXPECT_GT((CookingConfigComparer{SortingEnum::timeCost, false}.Compare(soup, feast)), 0);

  List<Ref<ProductionConfig>> recipes{soup, nullptr, pistol, wildCard};
  // The filter works on the list itself. It drops the null entry and the bare soup too, although
  // the predicate turns down only the pistol.
  SurvivalItemConfigFilterUtils::FilterCraftingConfigs(
      recipes, [](const SurvivalItemConfig& item) { return item.id != "sample_pistol"; });
  EXPECT_THAT(IdsOf(recipes), ElementsAre("sample_cannon"));
}

TEST_F(Tables, FormulasKeepSinglePrecisionAndTheirSteps) {
  EXPECT_EQ(GameFormula::CalculateTimeNeedWithModifier(10, 0.5f), 15);
  // The result stops at a quarter of the base time; a plain 10 * (1 - 3) would be negative.
  EXPECT_EQ(GameFormula::CalculateTimeNeedWithModifier(10, -3), 2.5f);
  GeneralConfig& general = *tables.generalConfig();
  general.charStatGrowthRate = 0.01f;
  // Ten levels at 0.01 add a tenth: 15 becomes 16.5 and comes out as 16, and 100 gives 110. As
  // 0.01f lies just below 0.01, a product worked out in double and then cut down would give 109.
  EXPECT_EQ(GameFormula::GetCharStatAtLevel(15, 11), 16);
  EXPECT_EQ(GameFormula::GetCharStatAtLevel(100, 11), 110);
  general.charActiveSkillCDMultiplierThresholds = {1, 5, 10};
  general.charActiveSkillCDMultipliers = {2, 0.9f, 0.8f};
  // The highest threshold reached picks the multiplier: level 5 reaches the second, so 10 * 0.9 is
  // 9. Level 0 reaches none and keeps the plain cooldown, not the first multiplier of 2.
  EXPECT_EQ(GameFormula::GetActiveSkillCooldown(10, 5), 9);
  EXPECT_EQ(GameFormula::GetActiveSkillCooldown(10, 0), 10);
}

TEST_F(Tables, StageBuffsNeitherPayItemsOutNorBreakTheUnbreakable) {
  StageDataManager::Instance()->UseDummyStageData();
  StageGlobalBuffData& buffs = StageDataManager::Instance()->StageGlobalBuff();
  buffs.craftingRecipeIngredientsQuantityDiscount = -2;
  // The discount is taken off each ingredient and stops at 0, so a large one cannot turn a cost
  // into a gain.
  EXPECT_THAT(GameFormula::GetRecipeIngredients(*tables.craftingConfig["sample_pistol"]).Values(), ElementsAre(0, 2));
  buffs.weaponDurabilityModifier = 1.25f;
  EXPECT_EQ(GameFormula::GetWeaponInitialDurability(*tables.weaponConfig["sample_pistol"]), 23);
  // A durability of -1 marks a weapon that does not break, so the modifier must leave it alone.
  EXPECT_EQ(GameFormula::GetWeaponInitialDurability(*tables.weaponConfig["sample_cannon"]), -1);
}

}  // namespace

}  // namespace tide
