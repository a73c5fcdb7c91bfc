/*
 * Builds the game's config tables and hands out their rows. The constructor makes the tables
 * through Table, which notes the folders and wraps a loader; the loader calls LoadConfigAsset for
 * each folder and joins the rows into one dictionary. Loaded assets are shared by folder name, so
 * two tables over one folder, such as craftingConfig and defaultAvailableCraftingRecipe, read the
 * same asset. Preload asks for some tables early, and the query methods filter or copy what the
 * tables hold.
 */
#include "game/data/game_config_manager.h"

#include "game/core/game_json_serialization_settings.h"
#include "game/data/characters/awaken_config.h"
#include "game/data/characters/awaken_effect_config.h"
#include "game/data/characters/character_config.h"
#include "game/data/characters/character_rarity_config.h"
#include "game/data/characters/levelup_config.h"
#include "game/data/characters/limit_break_config.h"
#include "game/data/combat/active_skill_config.h"
#include "game/data/combat/armor_config.h"
#include "game/data/combat/boss_phase_config.h"
#include "game/data/combat/status_effect_config.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/combat/weapon_type_config.h"
#include "game/data/entities/command_button_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/entities/loot_table_config.h"
#include "game/data/game_control_config.h"
#include "game/data/general_config.h"
#include "game/data/missions/daily_event_schedule_config.h"
#include "game/data/missions/daily_mission_config.h"
#include "game/data/missions/daily_mission_milestone_reward_config.h"
#include "game/data/missions/daily_reward_config.h"
#include "game/data/missions/event_config.h"
#include "game/data/missions/reward_pass_config.h"
#include "game/data/shop/gacha_config.h"
#include "game/data/shop/powerup_config.h"
#include "game/data/shop/research_config.h"
#include "game/data/shop/research_cost_config.h"
#include "game/data/shop/shop_package_config.h"
#include "game/data/stages/random_map_config.h"
#include "game/data/stages/stage_config.h"
#include "game/data/stages/stage_reward_config.h"
#include "game/data/survival/building_config.h"
#include "game/data/survival/cooking_config.h"
#include "game/data/survival/crafting_config.h"
#include "game/data/survival/facility_upgrade_config.h"
#include "game/data/survival/fuel_config.h"
#include "game/data/survival/repairable_config.h"
#include "game/data/survival/survival_food_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/data/survival/temperature_effect_config.h"

namespace tide {
namespace {

// A template because crafting and cooking recipes are separate types. Passed by name to Table, it
// is instantiated for the row type that the filter parameter asks for.
template <class Recipe>
bool IsUnlockedByDefault(const Recipe& recipe) {
  return recipe.unlockType == RecipeUnlockType::Default;
}

}  // namespace

// Loads nothing itself: it records the folders and returns a table with a loader to run later. A
// null filter keeps all rows.
template <class T>
LazyGameConfig<T> GameConfigManager::Table(const List<std::string>& folders, bool (*filter)(const T&)) {
  for (const std::string& name : folders) {
    // Several tables can name the same folder, as entityConfig and facilityConfig do with
    // FacilityConfig, so a known name is not added again and keeps the type of its first table.
    if (!folders_.Any([&](const TableFolder& known) { return known.name == name; })) folders_.Add({name, &TypeOf<T>()});
  }
  // The folder list and filter are captured by copy, since the arguments are gone when the loader
  // runs later. It also keeps a raw `this`, so the manager must stay in place for as long as its
  // tables can load.
  return LazyGameConfig<T>([this, folders, filter] {
    typename LazyGameConfig<T>::Dict joined;
    for (const std::string& name : folders) {
      for (const auto& [id, untyped] : LoadConfigAsset({name, &TypeOf<T>()})) {
        const Ref<T> row = untyped.template As<T>();
        // Filtering comes before the name check, so a rejected row cannot clash with a kept one.
        if (filter && !filter(*row)) continue;
        // TryAdd refuses an id that is taken. Meeting the very same row again is accepted, but a
        // different row stops the load: an id `rock` with its own row in both UnitConfig and
        // ResourceConfig would throw for entityConfig.
        if (!joined.TryAdd(id, row) && joined.At(id) != row) throw Error("Two rows are named " + id);
      }
    }
    return joined;
  });
}

// Members are initialised in the order of their declaration, and Table appends to folders_, so
// folders_ has to be declared ahead of the tables. entityConfig joins five folders into one id
// space, which is why ids must be unique across them.
GameConfigManager::GameConfigManager()
    : entityConfig(Table<EntityConfig>(
          {"UnitConfig", "ResourceConfig", "FacilityConfig", "SpawnPointConfig", "OthersMapObjectConfig"})),
      facilityConfig(Table<EntityConfig>({"FacilityConfig"})),
      itemConfig(Table<SurvivalItemConfig>({"ItemConfig"})),
      weaponConfig(Table<WeaponConfig>({"WeaponConfig"})),
      weaponTypeConfig(Table<WeaponTypeConfig>({"WeaponTypeConfig"})),
      foodConfig(Table<SurvivalFoodConfig>({"FoodConfig"})),
      craftingConfig(Table<CraftingConfig>({"CraftingConfig"})),
      defaultAvailableCraftingRecipe(Table<CraftingConfig>({"CraftingConfig"}, IsUnlockedByDefault)),
      cookingConfig(Table<CookingConfig>({"CookingConfig"})),
      defaultAvailableCookingRecipe(Table<CookingConfig>({"CookingConfig"}, IsUnlockedByDefault)),
      statusEffectConfig(Table<StatusEffectConfig>({"StatusEffectConfig"})),
      armorConfig(Table<ArmorConfig>({"ArmorConfig"})),
      stageConfig(Table<StageConfig>({"StageConfig"})),
      stageRewardConfig(Table<StageRewardConfig>({"StageRewardConfig"})),
      randomMapConfig(Table<RandomMapConfig>({"RandomMapConfig"})),
      facilityUpgradeConfig(Table<FacilityUpgradeConfig>({"FacilityUpgradeConfig"})),
      repairableConfig(Table<RepairableConfig>({"RepairableConfig"})),
      characterConfig(Table<CharacterConfig>({"CharacterConfig"})),
      characterRarityConfig(Table<CharacterRarityConfig>({"CharacterRarityConfig"})),
      bossPhaseConfig(Table<BossPhaseConfig>({"BossPhaseConfig"})),
      activeSkillGameConfig(Table<ActiveSkillConfig>({"ActiveSkillConfig"})),
      powerupConfig(Table<PowerupConfig>({"PowerupConfig"})),
      gachaConfig(Table<GachaConfig>({"GachaConfig"})),
      shopPackageConfig(Table<ShopPackageConfig>({"ShopPackageConfig"})),
      generalDataDict(Table<GeneralConfig>({"GeneralConfig"})),
      dailyRewardConfig(Table<DailyRewardConfig>({"DailyRewardConfig"})),
      eventConfig(Table<EventConfig>({"EventConfig"})),
      temperatureEffectConfig(Table<TemperatureEffectConfig>({"TemperatureEffectConfig"})),
      commandConfig(Table<CommandButtonConfig>({"CommandButtonConfig"})),
      fuelConfig(Table<FuelConfig>({"FuelConfig"})),
      buildingConfig(Table<BuildingConfig>({"BuildingConfig"})),
      lootTableConfig(Table<LootTableConfig>({"LootTableConfig"})),
      researchConfig(Table<ResearchConfig>({"ResearchConfig"})),
      researchCostConfig(Table<ResearchCostConfig>({"ResearchCostConfig"})),
      awakenEffectConfig(Table<AwakenEffectConfig>({"AwakenEffectConfig"})),
      awakenConfig(Table<AwakenConfig>({"AwakenConfig"})),
      limitBreakConfig(Table<LimitBreakConfig>({"LimitBreakConfig"})),
      levelupConfig(Table<LevelupConfig>({"LevelupConfig"})),
      dailyMissionConfig(Table<DailyMissionConfig>({"DailyMissionConfig"})),
      dailyMissionMilestoneRewardConfig(
          Table<DailyMissionMilestoneRewardConfig>({"DailyMissionMilestoneRewardConfig"})),
      dailyEventScheduleConfig(Table<DailyEventScheduleConfig>({"DailyEventScheduleConfig"})),
      rewardPassConfig(Table<RewardPassConfig>({"RewardPassConfig"})) {}

const DataAsset::Rows& GameConfigManager::LoadConfigAsset(const TableFolder& folder) {
  // Taken by reference, so that the load below fills the map's own entry and later calls for this
  // folder find it.
  Ref<DataAsset>& asset = assets_[folder.name];
  if (!asset) asset = Assets::Load<DataAsset>(folder.AssetPath());
  // Still null after the load means that no asset was found. The entry stays null, so a later call
  // tries the load again before it throws.
  if (!asset) throw Error("There is no table at " + folder.AssetPath());
  // Runs on each call, also for an asset that was already held, so Initialize has to bear
  // repetition.
  asset->Initialize();
  return asset->dictionary();
}

// Covers a chosen set of tables; one left out, such as craftingConfig, is left to its own loader.
void GameConfigManager::Preload() {
  entityConfig.Preload();
  itemConfig.Preload();
  weaponConfig.Preload();
  armorConfig.Preload();
  stageConfig.Preload();
  characterConfig.Preload();
  characterRarityConfig.Preload();
  activeSkillGameConfig.Preload();
  powerupConfig.Preload();
  gachaConfig.Preload();
  shopPackageConfig.Preload();
  generalDataDict.Preload();
}

const Ref<GeneralConfig>& GameConfigManager::generalConfig() {
  // Made once and kept, so callers share one object and see each other's changes.
  if (!generalConfig_) {
    // Only the first row is used. It is cloned, so that the shared config is a separate object
    // from the row in the table; with no row, a default-built config takes its place.
    const Ref<GeneralConfig> authored = generalDataDict.GetValues().ElementAtSafe(0);
    generalConfig_ = authored ? CloneObject(*authored).As<GeneralConfig>() : MakeRef<GeneralConfig>();
  }
  return generalConfig_;
}

// Goes straight to Assets rather than through a table, and keeps no result here.
Ref<GameControlConfig> GameConfigManager::DefaultGameControlConfig() const {
  return Assets::Load<GameControlConfig>(std::string(GameDataFolderPath) + "GameControlConfig/Default");
}

// Scans the stages on each call and gives an empty list when none has this groupId.
List<Ref<StageConfig>> GameConfigManager::GetStagesWithGroupId(const std::string& groupId) {
  return stageConfig.GetValues().Where([&](const Ref<StageConfig>& stage) { return stage->groupId == groupId; });
}

List<Ref<CharacterConfig>> GameConfigManager::defaultAvailableCharacters() {
  return characterConfig.GetValues().Where(
      [](const Ref<CharacterConfig>& row) { return row->unlockType == CharacterUnlockType::Default; });
}

// The counterpart of defaultAvailableCharacters: a character has one unlockType, so no row is in
// both lists.
List<Ref<CharacterConfig>> GameConfigManager::gachaCharacters() {
  return characterConfig.GetValues().Where(
      [](const Ref<CharacterConfig>& row) { return row->unlockType == CharacterUnlockType::Gacha; });
}

JsonSettings GameConfigManager::gameConfigSerializeSettings() {
  return GameJsonSerializationSettings::GameConfigJsonSerializationSettings;
}

JsonSettings GameConfigManager::stageSettingserializeSettings() {
  return GameJsonSerializationSettings::StageSettingsJsonSerializationSettings;
}

}  // namespace tide
