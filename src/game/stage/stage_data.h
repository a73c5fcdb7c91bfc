#pragma once

#include "game/stage/countdown_timer_data.h"
#include "game/stage/enter_stage_args.h"
#include "game/stage/stage_global_buff_data.h"
#include "game/stage/stage_mission_data.h"
#include "game/world/records/savable_object.h"

namespace tide {

class EntityModifierData;
class Timer;

/// Where a trigger has moved a map location.
struct MapLocationData {
  REFLECTED_STRUCT(MapLocationData)

  Vec3 position;
};

/// Everything saved of the running stage that belongs to no single entity. Change it through `StageDataManager`.
class StageData : public Record {
  REFLECTED(StageData, Record)

 public:
  /// `BaseDestroyed` is the moment between the loss of the key object and the game over.
  MEMBER_ENUM(GameState, Normal, GameOver, Victory, BaseDestroyed);

  /// By entity row id.
  using EntityCounts = Map<std::string, int>;
  using Amounts = Map<std::string, float>;

  float GetStageRewardMultiplier() const { return enterStageArgs->rewardMultiplier * stageRewardMultiplier; }
  void OnAfterRead();

  /// True until the stage's first restore has ended.
  bool isNewGame = true;
  GameState gameState = GameState::Normal;

  // The last ids handed out.
  int entityIdCounter = 0;
  int itemIdCounter = 0;
  int triggerIdCounter = 0;
  int genericIdCounter = 0;

  std::optional<Bytes> rngData;
  std::optional<Bytes> fogOfWarData;

  /// -1 until the upkeep has set the initial stock.
  float food = -1;
  float foodProduced = 0;
  float upkeepLastUpdateTime = 0;

  /// Game minutes, like the times of day; the real times are in seconds.
  float elapsedGameTime = 0;
  float elapsedRealTime = 0;
  float elapsedUnscaledRealTime = 0;
  float initialDayTime = 0;
  float dayTime = 0;
  int dayCount = 0;
  bool gamePaused = false;
  bool gameTimePaused = false;
  bool dayTimePaused = false;

  /// The main camp's items at the last save.
  std::optional<List<SavableSurvivalItem>> storageData;
  int baseLevel = 0;
  float stageRewardMultiplier = 1;
  /// Paid at victory. Shared with the stage's result, so that a trigger may still add to it as it wins.
  Ref<List<GameReward>> bonusReward = MakeRef<List<GameReward>>();

  /// By the killer's team, and by the team of the dead.
  std::optional<Map<int, EntityCounts>> killCountTable;
  std::optional<Map<int, EntityCounts>> deathCountTable;
  std::optional<Amounts> damageRecords;
  std::optional<Amounts> resourceGatheredCount;
  std::optional<Amounts> itemCraftedCount;
  std::optional<Amounts> shopItemUsedCount;

  std::optional<Map<int, bool>> switches;
  std::optional<Map<int, float>> variables;
  std::optional<Map<int, Ref<CountdownTimerData>>> countdownTimers;
  std::optional<Map<int, MapLocationData>> mapLocationData;
  Ref<EnterStageArgs> enterStageArgs;
  Ref<StageMissionData> missionData;
  /// By the modifier's source id.
  Map<std::string, Ref<EntityModifierData>> entityModifierData;

  bool enableFog = true;
  /// Set by a consumable item.
  bool fogRemoval = false;
  bool enablePlayerInput = true;
  bool enablefortressEffect = false;
  int mapRandomSeed = 0;
  std::string mapPreGenId;

  /// Despite their names these two hold enabled flags, and a missing key means enabled.
  Map<std::string, bool> uiDisabled;
  Map<std::string, bool> commandDisabled;
  Vec3 cameraStartDragPos;
  std::string lastTriggerDesc;
  StageGlobalBuffData globalBuffData;
  bool powerSave = false;
  /// The paths of the music templates that replace the stage music.
  List<std::string> bgmOverride;
  /// `elapsedRealTime` at the last save.
  float lastSaveTime = 0;

  bool hasLootBox = false;
  bool hasResourceBox = false;
  Ref<Timer> uiLootBoxCDTimer;
  Ref<Timer> uiResourceBoxCDTimer;
};

}  // namespace tide
