/*
 * Makes the game's data tables available as lazy members of one singleton, looked up by row id. A
 * TableFolder pairs a folder with a row class, and AssetPath() turns the pair into the path of an
 * asset. Constructing the tables fills folders_, so the bookkeeping members have to be declared
 * before them. Beside the tables stand the general settings in force, which are kept apart from
 * the table rows, and a pair of templates that write stage settings to JSON and read them back.
 */
#pragma once

#include "game/core/singleton.h"
#include "game/data/tables/data_asset.h"
#include "game/data/tables/lazy_game_config.h"

namespace tide {

// Declaring the row classes by name keeps their headers out of every file that includes this one.
// The table members must therefore compile while their row class is still incomplete.
class ActiveSkillConfig;
class ArmorConfig;
class AwakenConfig;
class AwakenEffectConfig;
class BossPhaseConfig;
class BuildingConfig;
class CharacterConfig;
class CharacterRarityConfig;
class CommandButtonConfig;
class CookingConfig;
class CraftingConfig;
class DailyEventScheduleConfig;
class DailyMissionConfig;
class DailyMissionMilestoneRewardConfig;
class DailyRewardConfig;
class EntityConfig;
class EventConfig;
class FacilityUpgradeConfig;
class FuelConfig;
class GachaConfig;
class GameControlConfig;
class GeneralConfig;
class LevelupConfig;
class LimitBreakConfig;
class LootTableConfig;
class PowerupConfig;
class RandomMapConfig;
class RepairableConfig;
class ResearchConfig;
class ResearchCostConfig;
class RewardPassConfig;
class ShopPackageConfig;
class StageConfig;
class StageRewardConfig;
class StatusEffectConfig;
class SurvivalFoodConfig;
class SurvivalItemConfig;
class TemperatureEffectConfig;
class WeaponConfig;
class WeaponTypeConfig;

/// The data tables: `GameConfigManager::Instance()->itemConfig["wood"]`. Include the header of the row class too.
class GameConfigManager : public PlainSingleton<GameConfigManager> {
 public:
  // Ends in a slash because AssetPath() appends the folder name directly.
  static constexpr const char* GameDataFolderPath = "GameData/";

  /// Where the rows of one class are kept, below `GameDataFolderPath`.
  struct TableFolder {
    // With the folder name "stages" and a row class named "StageConfig" this gives
    // "GameData/stages/StageConfigAsset".
    std::string AssetPath() const { return GameDataFolderPath + name + "/" + rowType->name + "Asset"; }

    // Has no slash at its end, since AssetPath() adds one.
    std::string name;
    // Not owned, and read without a null check, so it must be set before AssetPath() is called.
    const TypeInfo* rowType;
  };

  GameConfigManager();

  /// Loads the tables that the title screen, the menus and a first stage need at once.
  void Preload();

  /// The settings in force: a copy of the table's first row, which remote configuration writes into.
  const Ref<GeneralConfig>& generalConfig();
  Ref<GameControlConfig> DefaultGameControlConfig() const;
  List<Ref<StageConfig>> GetStagesWithGroupId(const std::string& groupId);
  List<Ref<CharacterConfig>> defaultAvailableCharacters();
  List<Ref<CharacterConfig>> gachaCharacters();

  static JsonSettings gameConfigSerializeSettings();
  static JsonSettings stageSettingserializeSettings();
  template <class T>
  static std::string SerializeStageSettings(const T& value) {
    // Uses the same settings as DeserializeStageSettings, so a change to them affects both
    // directions, including text that was saved earlier.
    return ToJson(value, stageSettingserializeSettings());
  }
  // T appears only in the return type, so the caller has to name it.
  template <class T>
  static T DeserializeStageSettings(std::string_view text) {
    return FromJson<T>(text, stageSettingserializeSettings());
  }

  /// Every folder that a table reads.
  const List<TableFolder>& folders() const { return folders_; }

 private:
  // The filter is a plain function pointer, so a lambda passed here cannot capture anything.
  template <class T>
  LazyGameConfig<T> Table(const List<std::string>& folders, bool (*filter)(const T&) = nullptr);
  const DataAsset::Rows& LoadConfigAsset(const TableFolder& folder);

  // Ahead of the tables, whose construction fills in the folders.
  List<TableFolder> folders_;
  // Declared ahead of the tables too, so it is constructed before them and destroyed after them.
  Map<std::string, Ref<DataAsset>> assets_;
  Ref<GeneralConfig> generalConfig_;

 public:
  LazyGameConfig<EntityConfig> entityConfig;
  LazyGameConfig<EntityConfig> facilityConfig;
  LazyGameConfig<SurvivalItemConfig> itemConfig;
  LazyGameConfig<WeaponConfig> weaponConfig;
  LazyGameConfig<WeaponTypeConfig> weaponTypeConfig;
  LazyGameConfig<SurvivalFoodConfig> foodConfig;
  LazyGameConfig<CraftingConfig> craftingConfig;
  LazyGameConfig<CraftingConfig> defaultAvailableCraftingRecipe;
  LazyGameConfig<CookingConfig> cookingConfig;
  LazyGameConfig<CookingConfig> defaultAvailableCookingRecipe;
  LazyGameConfig<StatusEffectConfig> statusEffectConfig;
  LazyGameConfig<ArmorConfig> armorConfig;
  LazyGameConfig<StageConfig> stageConfig;
  LazyGameConfig<StageRewardConfig> stageRewardConfig;
  LazyGameConfig<RandomMapConfig> randomMapConfig;
  LazyGameConfig<FacilityUpgradeConfig> facilityUpgradeConfig;
  LazyGameConfig<RepairableConfig> repairableConfig;
  // Its ids match the entity ids of heroes, which is why a unit's entityConfigId() can be used as
  // the key here.
  LazyGameConfig<CharacterConfig> characterConfig;
  LazyGameConfig<CharacterRarityConfig> characterRarityConfig;
  LazyGameConfig<BossPhaseConfig> bossPhaseConfig;
  LazyGameConfig<ActiveSkillConfig> activeSkillGameConfig;
  LazyGameConfig<PowerupConfig> powerupConfig;
  LazyGameConfig<GachaConfig> gachaConfig;
  LazyGameConfig<ShopPackageConfig> shopPackageConfig;
  // Holds the rows as loaded. Formulas read generalConfig() instead, because remote overrides go
  // into that copy.
  LazyGameConfig<GeneralConfig> generalDataDict;
  LazyGameConfig<DailyRewardConfig> dailyRewardConfig;
  LazyGameConfig<EventConfig> eventConfig;
  LazyGameConfig<TemperatureEffectConfig> temperatureEffectConfig;
  LazyGameConfig<CommandButtonConfig> commandConfig;
  LazyGameConfig<FuelConfig> fuelConfig;
  LazyGameConfig<BuildingConfig> buildingConfig;
  LazyGameConfig<LootTableConfig> lootTableConfig;
  LazyGameConfig<ResearchConfig> researchConfig;
  LazyGameConfig<ResearchCostConfig> researchCostConfig;
  LazyGameConfig<AwakenEffectConfig> awakenEffectConfig;
  LazyGameConfig<AwakenConfig> awakenConfig;
  LazyGameConfig<LimitBreakConfig> limitBreakConfig;
  LazyGameConfig<LevelupConfig> levelupConfig;
  LazyGameConfig<DailyMissionConfig> dailyMissionConfig;
  LazyGameConfig<DailyMissionMilestoneRewardConfig> dailyMissionMilestoneRewardConfig;
  LazyGameConfig<DailyEventScheduleConfig> dailyEventScheduleConfig;
  LazyGameConfig<RewardPassConfig> rewardPassConfig;
};

}  // namespace tide
