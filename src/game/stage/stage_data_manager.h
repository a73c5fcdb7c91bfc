#pragma once

#include "game/core/scenes/scene_data_receiver.h"
#include "game/core/singleton.h"
#include "game/stage/stage_data.h"
#include "game/stage/stage_stat_modifier_collection.h"

namespace tide {

class EntityConfig;
class FogOfWar;
class PlaySFX;
class StageConfig;

/// Holds the running stage's record, announces its changes and applies the effects of its flags.
///
/// A setter announces through `PropertyChangingNotifier` under its getter's name. Unless noted, it does so on
/// every call and before it stores. Everything that reads the record throws until a save point has been read.
class StageDataManager : public Singleton<StageDataManager>, public ISceneDataReceiver {
  REFLECTED(StageDataManager, Singleton<StageDataManager>)

 public:
  Event<StageDataManager&, const MissionDataEventArgs&> MissionDataUpdated;
  Event<StageDataManager&> CommandAvailabilityUpdated;

  StageStatModifierCollection statModifiers;
  /// Makes every construction take no time.
  bool DebugInstantConstruction = false;

  /// None until the save point's general data is loaded.
  const Ref<StageData>& GetStageData() const { return data_; }
  /// A new record, for a scene that keeps no stage save.
  void UseDummyStageData();
  void ReceiveSceneData(const SceneData& data) override;

  bool isNewGame() const { return data_->isNewGame; }
  void SetIsNewGame(bool value) { data_->isNewGame = value; }
  int mapRandomSeed() const { return data_->mapRandomSeed; }
  void SetMapRandomSeed(int seed) { data_->mapRandomSeed = seed; }
  const std::string& mapPreGenId() const { return data_->mapPreGenId; }
  void SetMapPreGenId(const std::string& id) { data_->mapPreGenId = id; }
  const Ref<EnterStageArgs>& enterStageArgs() const { return data_->enterStageArgs; }
  void SetEnterStageArgs(Ref<EnterStageArgs> args) { data_->enterStageArgs = std::move(args); }
  StageGlobalBuffData& StageGlobalBuff() const { return data_->globalBuffData; }

  /// Each throws once every id of its kind has been handed out, which only a damaged save point can bring about.
  int NewEntityId();
  int NewItemId();
  int NewTriggerId();
  int NewGenericId();

  // These three store first; the first two announce only a change.

  StageData::GameState gameState() const { return data_->gameState; }
  void SetGameState(StageData::GameState state);
  float Food() const { return data_->food; }
  void SetFood(float value);
  int BaseLevel() const { return data_->baseLevel; }
  void SetBaseLevel(int level);
  Ref<EntityConfig> CurrentBaseConfig() const;

  float FoodProduced() const { return data_->foodProduced; }
  /// Announces nothing. A gain also counts for the daily missions.
  void SetFoodProduced(float value);
  float UpkeepLastUpdateTime() const { return data_->upkeepLastUpdateTime; }
  void SetUpkeepLastUpdateTime(float minutes);

  // The clock.

  float ElapsedGameTime() const { return data_->elapsedGameTime; }
  void SetElapsedGameTime(float minutes);
  float ElapsedRealTime() const { return data_->elapsedRealTime; }
  void SetElapsedRealTime(float seconds);
  float ElapsedUnscaledRealTime() const { return data_->elapsedUnscaledRealTime; }
  void SetElapsedUnscaledRealTime(float seconds);
  float InitialDayTime() const { return data_->initialDayTime; }
  void SetInitialDayTime(float minutes);
  float DayTime() const { return data_->dayTime; }
  void SetDayTime(float minutes);
  int DayCount() const { return data_->dayCount; }
  void SetDayCount(int count);
  bool GamePaused() const { return data_->gamePaused; }
  void SetGamePaused(bool paused);
  /// The pause held by open popups and the scene loader. Not saved.
  bool RuntimeGamePaused() const { return runtimeGamePaused_; }
  void SetRuntimeGamePaused(bool paused);
  bool GameTimePaused() const { return data_->gameTimePaused; }
  void SetGameTimePaused(bool paused);
  bool DayTimePaused() const { return data_->dayTimePaused; }
  void SetDayTimePaused(bool paused);

  // Flags. The first four do nothing when set to the value they have.

  bool EnableFog() const { return data_->enableFog; }
  void SetEnableFog(bool enable);
  bool FogRemoval() const { return data_->fogRemoval; }
  void SetFogRemoval(bool removed);
  bool EnablePlayerInput() const { return data_->enablePlayerInput; }
  void SetEnablePlayerInput(bool enable);
  bool EnableFortressEffect() const { return data_->enablefortressEffect; }
  void SetEnableFortressEffect(bool enable);
  bool EnablePowerSave() const { return data_->powerSave; }
  void SetEnablePowerSave(bool enable);
  bool HasLootBox() const { return data_->hasLootBox; }
  void SetHasLootBox(bool has);
  bool HasResourceBox() const { return data_->hasResourceBox; }
  void SetHasResourceBox(bool has);
  bool UseFog() const { return !FogRemoval() && EnableFog() && !EnablePowerSave(); }

  /// The scene's fog of war, or none.
  Handle<FogOfWar> fogOfWar() const;
  void UpdateFog();
  void UpdatePlayerInput();
  void UpdateFortressVisualEffects();
  void UpdatePowerSaveMode();
  /// Plays the override music, or else the stage's own.
  void UpdateBGM();

  // Tables, each made on first use. Read them with `Get`: `[]` would add an entry to the save.

  Map<int, StageData::EntityCounts>& KillCountTable();
  StageData::EntityCounts& PlayerKillCount();
  StageData::EntityCounts& EnemyKillCount();
  Map<int, StageData::EntityCounts>& DeathCountTable();
  StageData::EntityCounts& PlayerDeathCount();
  StageData::EntityCounts& EnemyDeathCount();
  StageData::Amounts& DamageRecords();
  StageData::Amounts& ResourceGatheredCount();
  StageData::Amounts& ItemCraftedCount();
  StageData::Amounts& ShopItemUsedCount();
  Map<int, bool>& Switches();
  Map<int, float>& Variables();
  Map<int, Ref<CountdownTimerData>>& CountdownTimers();
  Map<int, tide::MapLocationData>& MapLocationData();
  Ref<StageMissionData> MissionData();

  float GetResourceGatheredCount(const std::string& id) { return ResourceGatheredCount().Get(id); }
  void SetResourceGatheredCount(const std::string& id, float value) { ResourceGatheredCount()[id] = value; }
  void IncrementResourceGatheredCount(const std::string& id, float value) { ResourceGatheredCount()[id] += value; }
  float GetItemCraftedCount(const std::string& id) { return ItemCraftedCount().Get(id); }
  void SetItemCraftedCount(const std::string& id, float value) { ItemCraftedCount()[id] = value; }
  /// Also counts for the daily missions.
  void IncrementItemCraftedCount(const std::string& id, float value);
  float GetShopItemUsedCount(const std::string& id) { return ShopItemUsedCount().Get(id); }
  void SetShopItemUsedCount(const std::string& id, float value) { ShopItemUsedCount()[id] = value; }
  void IncrementShopItemUsedCount(const std::string& id, float value) { ShopItemUsedCount()[id] += value; }

  /// Announced as "Switch" and the index.
  void SetSwitch(int index, bool value);
  void UpdateMissionObjective(const std::string& objectiveId, Ref<StageMissionObjectiveData> record);
  void SetAchievementCleared(const std::string& id);
  void SetCommandAvailiblity(const std::string& command, bool available);
  bool IsCommandAvailable(const std::string& command) const { return data_->commandDisabled.Get(command, true); }

  // Modifiers that reach every matching entity created from then on.

  void ApplyAllStageDifficultyModifiers();
  void ApplyStageDifficultyModifier(const std::string& effectId, float value);
  void ApplyAllTriggerEntityModifiers();
  void ApplyTriggerEntityModifiers(const StageGlobalBuffData::TriggerEntityPropertyModifierData& triggerEntityModifier);

  /// 12 for "Season012"; 0 for a group that is no season.
  static int GetSeasonOrder(const std::string& groupId);
  static std::string GetSeasonGroupId(int order);
  static bool IsLastStageOfSeason(const StageConfig& stage);

 protected:
  void OnWake() override;

 private:
  template <class T>
  void Announce(const std::string& member, T oldValue, T newValue);
  template <class T>
  void AnnounceAndStore(const std::string& member, T& field, T value);

  void SaveGameData();
  void OnGeneralDataLoaded();
  void AdoptEntryRequest();
  void BeforeUIRestore();
  void OnStageRestored();
  void PlayOverrideMusic(const std::string& path);

  Ref<StageData> data_;
  Ref<EnterStageArgs> tempEnterStageArgs_;
  /// Looked for once.
  mutable std::optional<Handle<FogOfWar>> fogOfWar_;
  bool runtimeGamePaused_ = false;
  Map<std::string, Handle<PlaySFX>> bgmOverrideObjects_;
};

}  // namespace tide
