/*
 * Defines the row that describes a kind of entity, from its looks, health and movement to weapons,
 * loot and resource yield. Ids of other rows are stored as strings; Initialize turns the weapon
 * ids into references, while loot and armor are looked up through their accessors. The classifying
 * helpers judge a row by its type, its property flags or its id. Nested parameter structs hold
 * extra settings for particular roles, outside the shared fields.
 */
#pragma once

#include "game/data/entities/entity_type.h"
#include "game/data/tables/static_game_config.h"

namespace tide {

// Declared only, as this header uses them just through Ref; entity_config.cpp includes the full
// definitions that it needs to read their rows.
class ArmorConfig;
class LootTableConfig;
class WeaponConfig;

/// A kind of unit, building, resource, spawn point or map object.
class EntityConfig : public StaticGameConfig {
  REFLECTED(EntityConfig, StaticGameConfig)

 public:
  struct BaseStationParams : RowParams {
    REFLECTED_STRUCT(BaseStationParams, RowParams)
    int workerQuantity = 3;
  };
  struct CampfireParams : RowParams {
    REFLECTED_STRUCT(CampfireParams, RowParams)
    float hpDecreaseRate = 0;
  };
  struct CollectorParams : RowParams {
    REFLECTED_STRUCT(CollectorParams, RowParams)
    int inventorySize = 0;
    int inventoryQuantity = 0;
  };
  struct DisappearEffectParams : RowParams {
    REFLECTED_STRUCT(DisappearEffectParams, RowParams)
    std::string disappearAnimName;
  };
  struct FacilityParams : RowParams {
    REFLECTED_STRUCT(FacilityParams, RowParams)
    int level = 0;
  };
  struct HealingStationParams : RowParams {
    REFLECTED_STRUCT(HealingStationParams, RowParams)
    float radius = 0;
    float interval = 0;
    float amount = 0;
    float percentage = 0;
  };
  struct LootBoxParams : RowParams {
    REFLECTED_STRUCT(LootBoxParams, RowParams)
    std::string lootTable;
  };
  struct MainCampParams : RowParams {
    REFLECTED_STRUCT(MainCampParams, RowParams)
    std::string startAnim;
    std::string stopAnim;
  };
  struct PowerStationParams : RowParams {
    REFLECTED_STRUCT(PowerStationParams, RowParams)
    float radius = 0;
    float multiplier = 0;
  };
  struct ProductionFacilityParams : RowParams {
    REFLECTED_STRUCT(ProductionFacilityParams, RowParams)
    std::string startAnim;
    std::string workingAnim;
    std::string stopAnim;
  };
  // An element of randomRes below rather than a parameter block of its own, hence no RowParams
  // base.
  struct RandomResourceParamsData {
    REFLECTED_STRUCT(RandomResourceParamsData)
    float probability = 1;
    std::string itemId;
  };
  struct RandomResourceParams : RowParams {
    REFLECTED_STRUCT(RandomResourceParams, RowParams)
    List<RandomResourceParamsData> randomRes;
  };
  struct ResourceBoxParams : RowParams {
    REFLECTED_STRUCT(ResourceBoxParams, RowParams)
    Map<std::string, int> items;
  };
  struct ResourceCollectorParams : RowParams {
    REFLECTED_STRUCT(ResourceCollectorParams, RowParams)
    std::string targetResourceId;
    std::string workerId;
    int workerQuantity = 0;
    float radius = 0;
  };
  struct SkillParams : RowParams {
    REFLECTED_STRUCT(SkillParams, RowParams)
    List<std::string> skills;
  };
  struct SpawnPointParams : RowParams {
    REFLECTED_STRUCT(SpawnPointParams, RowParams)
    std::string spawnId;
    float spawnInterval = 0;
    int spawnMax = 0;
    float spawnRadius = 0;
    bool spawnMaxAtGameStart = true;
    int spawnCount = 1;
    // Being optional, it can tell a row without a map from one with an empty map.
    std::optional<Map<std::string, int>> spawnDict;
    int attackCount = 0;
    float attackInterval = 0;
  };
  struct SubentityParams : RowParams {
    REFLECTED_STRUCT(SubentityParams, RowParams)
    std::string parentName;
  };
  struct TransformationParams : RowParams {
    REFLECTED_STRUCT(TransformationParams, RowParams)
    std::string transformationId;
  };

  // Has to run before weaponConfigs() is read, and again after weaponIds changes, since the getter
  // does no lookup.
  void Initialize() override;
  void Validate() const override;

  /// The rows of `weaponIds`.
  const List<Ref<WeaponConfig>>& weaponConfigs() const { return weaponConfigs_; }
  Ref<LootTableConfig> lootTable() const;
  Ref<ArmorConfig> armorConfig() const;

  // Looks at type alone. Three types count as units, so a comparison with EntityType::Unit would
  // miss PlayerUnit and SurvivalUnit.
  bool IsUnit() const {
    return type == EntityType::Unit || type == EntityType::PlayerUnit || type == EntityType::SurvivalUnit;
  }
  bool IsBuilding() const { return type == EntityType::Building; }
  bool IsResource() const { return type == EntityType::Resource; }
  // Flags are independent of type and of each other: with property Hero | Controllable, IsHero and
  // IsPlayerControllable hold and IsSurvival does not.
  bool IsHero() const { return HasFlag(property, EntityPropertyFlag::Hero); }
  bool IsPlayerControllable() const { return HasFlag(property, EntityPropertyFlag::Controllable); }
  // Tests the flag, not EntityType::SurvivalUnit: a row of that type without the flag passes
  // IsUnit but fails here.
  bool IsSurvival() const { return HasFlag(property, EntityPropertyFlag::Survival); }
  bool IsEnemyCorpse() const;
  bool IsPlayerCorpse() const;
  bool IsConstruction() const;

  std::string templatePath;
  bool selectable = true;
  /// Does not block placement.
  bool notOccupySpace = false;
  // While it is None, IsUnit, IsBuilding and IsResource are false.
  EntityType type = EntityType::None;
  EntityPropertyFlag property = EntityPropertyFlag::None;
  /// Above 0, the entity can be attacked.
  float hp = 0;
  bool alwaysShowHp = false;
  List<std::string> statusEffectImmunities;
  EntityAppearEffect appearEffect = EntityAppearEffect::Default;
  EntityDisappearEffect disappearEffect = EntityDisappearEffect::Default;
  int upkeep = 0;
  float buildTime = 10;
  List<std::string> commands;
  /// Created beside the entity, with its team and state.
  List<std::string> subEntities;
  float vision = 0;
  bool visionAffectedByNight = true;
  bool showAlertUI = true;
  EntityMovementType movementType = EntityMovementType::None;
  /// Above 0, the entity can move.
  float maxSpeed = 0;
  float acceleration = 0;
  List<std::string> weaponIds;
  float engageRange = 0;
  // A row that leaves this unset is Hostile, not the separate Default member of HostileType.
  HostileType hostileType = HostileType::Hostile;
  std::string armorId;
  /// The name of a state machine's template among the entity components.
  std::string fsm;
  std::string defaultBT;
  List<std::string> bossPhases;
  std::string lootTableId;
  /// The item that a resource yields.
  std::string resId;
  int resMaxQuantity = 0;
  float collectingInterval = 1.35f;
  List<std::string> requireEquipmentIds;
  /// Left to heroes: collector buildings pass it over.
  bool collectableByHero = false;
  bool autoTransferToBase = false;
  std::string collectAnim;
  std::string collectEffect;
  float replenishRate = 0;
  std::string VFX;
  std::string damagingEffect;
  std::string minimapIcon;
  std::string entityIcon;
  std::string beingAttackedMsg;
  int spawnCountRef = 0;

 private:
  // Filled by Initialize alone and empty until then. It is derived from weaponIds and so has no
  // FIELD entry.
  List<Ref<WeaponConfig>> weaponConfigs_;
  // Mutable so that the const lootTable() can keep its result; null means not resolved yet or no
  // such row.
  mutable Ref<LootTableConfig> lootTable_;
};

}  // namespace tide
