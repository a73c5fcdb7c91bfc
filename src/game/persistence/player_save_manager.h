#pragma once

#include "game/core/files/save_file_handler.h"
#include "game/core/singleton.h"
#include "game/persistence/game_version.h"
#include "game/persistence/player_save_data.h"

namespace tide {

class CharacterRarityConfig;
class CloudSaveConflictContext;
class CraftingConfig;
class EnterStageArgs;
class Entity;
class GachaConfig;
class GameControlConfig;
class PowerupConfig;
class ShopPackageConfig;
class StageData;
class SurvivalItemStorage;
class Unit;
struct CloudSaveInfo;
struct GachaOutcomeSettings;
struct GameQuantityLevelAttribute;
enum class CharacterRarity : int;
enum class CloudSaveErrors : int;
enum class OutcomeCondition : int;

/// The player's profile: loads it, brings it up to date, changes it and writes it back. Its bodies are split by
/// topic in profile/.
///
/// A balance, the team and the quality level are announced through `PropertyChangingNotifier` under their getter's
/// name. Setters do not write the file; operations that say "saves" do.
class PlayerSaveManager : public Singleton<PlayerSaveManager> {
  REFLECTED(PlayerSaveManager, Singleton<PlayerSaveManager>)

 public:
  static constexpr const char* playerSaveVersion = "1.0.9";
  static constexpr const char* kPreviousSuffix = SaveFileHandlerBase::kPreviousSuffix;

  /// What the player should hear of how the profile was found at start.
  enum class LoadNotice { None, RestoredPrevious, Repaired, StartedAfresh, NeedsUpdate };
  LoadNotice loadNotice() const { return loadNotice_; }
  void ClearLoadNotice() { loadNotice_ = LoadNotice::None; }
  static constexpr int kDefaultTeamSize = 4;
  /// The hour, in UTC, at which a new day's offers begin.
  static constexpr int refreshAt = 16;

  using PackageCounts = Map<std::string, int>;
  using PackageTimes = Map<std::string, double>;
  using Packages = List<Ref<ShopPackageConfig>>;

  SingletonLifeCycleType GetSingletonLifeCycleType() const override { return SingletonLifeCycleType::LiveForever; }

  /// A listener's exception reaches whoever changed the counter.
  Event<PlayerSaveManager&, const DailyMissionDataChangedEventArgs&> DailyMissionDataChanged;

  /// The version that the record had when it arrived.
  GameVersion previousSaveVersion;
  /// The experience that migrations made of character points in this run.
  float convertedCharExp = 0;
  bool StageSelecting = false;

  // The record and its file.

  const Ref<PlayerSaveData>& playerSave() const { return playerSave_; }
  /// Takes the record over: initialises a new one, reconciles it with the tables, migrates it, and saves.
  void SetPlayerSave(Ref<PlayerSaveData> record);
  void Save(bool async = false);
  static std::string GetSaveFileName() { return "PlayerSaveFile.sav"; }
  /// Starts over with a new profile.
  void DeletePlayerSave();
  static void DeleteAllStageSaveFiles();

  void UnlockFeature(const std::string& feature);
  /// Unlocks the features that every profile has from the general settings; does not save.
  void UnlockDefaultFeatures();
  bool IsFeatureUnlocked(const std::string& feature) const { return playerSave_->featuredUnlocked.Contains(feature); }
  /// Saves.
  void UnlockRecipe(const CraftingConfig& recipe);
  bool TutorialPassed() const { return playerSave_->tutorialPassed; }
  void SetTutorialPassed(bool passed) { playerSave_->tutorialPassed = passed; }
  const std::string& Language() const { return playerSave_->language; }
  void SetLanguage(const std::string& code) { playerSave_->language = code; }
  int QualityLevel() const { return playerSave_->gameOptionsData.qualityLevel; }
  void SetQualityLevel(int level);
  GameQuantityLevelAttribute qualityLevelaAttr() const;
  Ref<GameControlConfig> PlayerGameControlConfig();

  // Balances. A setter announces before it stores.

  int Coin() const { return playerSave_->coin; }
  /// A gain counts for the daily missions.
  void SetCoin(int value);
  int Gem() const { return playerSave_->gem; }
  void SetGem(int value);
  int Stamina() const { return playerSave_->stamina; }
  void SetStamina(int value);
  int StoryToken() const { return playerSave_->storyToken; }
  /// Stops at the cap.
  void SetStoryToken(int value);
  int IdleToken() const { return playerSave_->idleToken; }
  void SetIdleToken(int value);
  int EventToken() const { return playerSave_->eventToken; }
  void SetEventToken(int value);
  int CharacterExp() const { return playerSave_->characterExp; }
  void SetCharacterExp(int value);
  int LimitBreakToken() const { return playerSave_->limitBreakToken; }
  void SetLimitBreakToken(int value);

  /// These two save, and ignore a quantity of 0 or less.
  void AddCoin(int quantity);
  void AddGem(int quantity);
  void AddStoryToken(int amount);
  void RecoverStamina(int amount, bool capMax);
  /// Starts the recovery clock as the stock drops below its cap.
  void SpendStamina(int amount);

  /// A cost of 0 is always met. Any other must be in gems, coins, or story, idle or event tokens.
  bool CheckCost(const Currency& currency) const;
  bool CheckCost(CurrencyType costType, int cost) const { return CheckCost(Currency{costType, cost}); }
  bool CheckCost(const PowerupConfig& powerup) const;
  bool CheckCost(const ShopPackageConfig& package) const;
  bool CheckCost(const std::string& materialId, int quantity) const;
  /// These pay without checking.
  void SpendCost(const Currency& currency) { SpendCost(currency.currencyType, currency.value); }
  void SpendCost(CurrencyType costType, int cost);
  void SpendCost(const std::string& materialId, int quantity);

  // The team. While a stage limits it, a temporary list stands in for the saved one.

  int NumOfLockedCharacters = 0;
  int MaxSelectedCharacters = kDefaultTeamSize;

  bool TemporarySelectList() const { return NumOfLockedCharacters > 0 || MaxSelectedCharacters != kDefaultTeamSize; }
  const List<std::string>& SelectedCharacters() const;
  /// Stores, then announces.
  void SetSelectedCharacters(List<std::string> team);
  bool IsTeamFull() const { return SelectedCharacters().count() >= MaxSelectedCharacters; }
  void SelectCharacter(const std::string& id);
  void UnselectCharacter(const std::string& id);
  void ToggleSelectCharacter(const std::string& id);
  /// Whether the character holds one of the team's locked places.
  bool IsLocked(const std::string& id) const;
  void ResetStageSpecificLimit();

  // Characters. The upgrades save; they and their checks throw for a character that is not owned.

  Map<std::string, Ref<CharacterSaveData>>& characterData() const { return playerSave_->characterData; }
  /// Unlocks the character, or adds the fragments it can still use and answers their number. Saves.
  int AddCharacterFragment(const std::string& id, int quantity);
  int GetMaxAwakenFragment(const std::string& charId) const;
  int GetMaxAwakenFragment(const CharacterRarityConfig& rarity) const;
  /// Spent and held together.
  int GetTotleAwakenFragment(const std::string& id) const;
  int GetCurrentAwakenFragment(const std::string& id) const;
  bool IsCharacterFragmentMaxed(const std::string& id) const;
  /// A record that is not stored, for a character that a stage lends. None without a row.
  Ref<CharacterSaveData> CreateDummyCharacterSaveData(const std::string& id) const;

  bool CanLevelupCharacter(const std::string& id, int levelToAdd) const;
  bool LevelupCharacter(const std::string& id, int levelToAdd);
  bool CanAwakenCharcter(const std::string& id) const;
  bool AwakenCharacter(const std::string& id);
  bool CanLimitBreakCharacter(const std::string& id, int levelToBreak) const;
  bool LimitBreakCharacter(const std::string& id, int levelToBreak);

  void KillCharacter(const std::string& id);
  bool ReviveCharacterInstantly(const std::string& id);
  /// Revives those whose time has come.
  void CheckReviveCharcater();

  List<Ref<CharacterConfig>> GetAvailableCharacters(OutcomeCondition condition) const;
  List<Ref<CharacterSaveData>> GetLevelNotMaxedOwnedCharacters() const;
  List<Ref<CharacterConfig>> GetAwakenLevelNotMaxedCharacters(CharacterRarity rarity, OutcomeCondition condition) const;
  List<Ref<CharacterConfig>> GetNewCharactersWithRarity(CharacterRarity rarity) const;

  bool IsNewCharacter(const std::string& id) const { return playerSave_->newCharacterFlags.Contains(id); }
  void RemoveNewCharacterFlag(const std::string& id) { playerSave_->newCharacterFlags.Remove(id); }
  void RemoveAllNewCharacterFlags() { playerSave_->newCharacterFlags.clear(); }
  const Set<std::string>& upgradeableCharacterFlags() const { return upgradeableCharacterFlags_; }
  /// Marks every character whose next level is affordable in experience.
  void InitFlags();
  /// Only ever removes marks.
  void ReloadUpgradeableCharacterFlags();

  // Rewards and draws.

  /// Grants the reward, and leaves in it what was received: a draw's result, or tokens for surplus fragments.
  void SendReward(GameReward& reward);
  void SendRewards(List<GameReward> rewards);
  /// Answers what was given. `addRecord` counts it as a purchase.
  List<GameReward> AddPackage(const ShopPackageConfig& package, bool addRecord);
  /// Grants a free package, which may be none. Saves.
  List<GameReward> ClaimRewardPackage(const Ref<ShopPackageConfig>& package);
  /// Makes all the pulls, then grants them and saves. False if nothing was drawn.
  bool BuyGachaMultiple(const std::string& id, int purchaseCount, List<GameReward>& rewards, float coinMultiplier);
  /// Grants nothing.
  List<GameReward> GachaPull(const GachaConfig& gacha) const;
  bool IsGacheOutcomeValid(const GachaOutcomeSettings& outcome) const;
  bool IsGachaPurchasable(const GachaConfig& gacha) const;
  List<GameReward> CreateNewReward(const GachaOutcomeSettings& outcome) const;
  /// The fragments that the character can still use, and limit-break tokens for the rest.
  List<GameReward> CreateCharFragmentReward(int quantity, const std::string& charid) const;
  static Currency CharPointToCurrency(const GachaOutcomeSettings& setting);
  static Currency CharPointToCurrency(int conversionValue, int quantity);
  static Currency CharPointToCurrency(const GameReward& reward);

  // The shop's records, by package id. A getter repairs a value of the wrong type; the maps can be edited in place.

  PackageCounts& NormalPackageRecord();
  PackageCounts& DailyPackageRecord();
  PackageCounts& TimeLimitFeaturedPackageRecord();
  PackageCounts& IdlePackageRecord();
  PackageTimes& PackagesLimitLastUpdateTime();
  PackageTimes& DailyPackagesLastUpdateTime();
  PackageTimes& FeaturedRotatePackagesLastUpdateTime();
  int DailyPackageAdRefreshRecord();
  void SetDailyPackageAdRefreshRecord(int count);
  int IdlePackageAdResetRecord();
  void SetIdlePackageAdResetRecord(int count);
  double IdlePackageResetTime();
  void SetIdlePackageResetTime(double deviceTime);
  double FeaturePackagePopupTime();
  void SetFeaturePackagePopupTime(double deviceTime);
  /// The first daily refresh after the popup was last shown; -1 if it never was.
  double FeaturePackageNextPopupTime();

  bool HasNewDailyPackages() const;
  void RemoveNewDailyPackagesFlag();
  /// None until a list has been stored.
  std::optional<Packages> LoadDailyPackages() const;
  std::optional<Packages> LoadFeaturedRotatePackages() const;
  void SaveDailyPackages(const Packages& packages, bool updateTime, bool removeRecord);
  void SaveFeaturedRotatePackages(const Packages& packages, bool updateTime);

  int GetShopRecord(const ShopPackageConfig& package);
  void AddShopRecord(const ShopPackageConfig& package);
  void RemoveShopRecord(const ShopPackageConfig& package);
  void SaveLimitUpdateTime(const Packages& packages);
  /// Begins a new purchase-limit window if the last one is over.
  void UpdateLimitRefreshTime(double deviceTime, const ShopPackageConfig& package);

  // Daily counters. A change raises `DailyMissionDataChanged`.

  int DailyStageCompleted() const { return daily().stageCompleted; }
  void SetDailyStageCompleted(int count);
  int DailyCharacterUpgraded() const { return daily().charcaterUpgraded; }
  void SetDailyCharacterUpgraded(int count);
  int DailyEnemyDefeated() const { return daily().enemyDefeated; }
  void SetDailyEnemyDefeated(int count);
  int DailyShopPurchased() const { return daily().shopPurchased; }
  void SetDailyShopPurchased(int count);
  int DailyCharacterSkillUsed() const { return daily().characterSkillUsed; }
  void SetDailyCharacterSkillUsed(int count);
  int DailyWeaponCrafted() const { return daily().weaponCrafted; }
  void SetDailyWeaponCrafted(int count);
  int DailyFoodCreated() const { return daily().foodCreated; }
  void SetDailyFoodCreated(int count);
  int DailyBuildingConstructed() const { return daily().buildingConstructed; }
  void SetDailyBuildingConstructed(int count);
  int DailyEventCompleted() const { return daily().dailyEventCompleted; }
  void SetDailyEventCompleted(int count);
  int GetDailyCurrencyEarned(CurrencyType type) const { return daily().currencyEarned.Get(type); }
  void IncrementDailyCurrencyEarned(CurrencyType type, int increment);

  /// Saves.
  void SetDailyMissionsPicked(const List<std::string>& ids);
  void ResetDailyMissionData();
  void ResetDailyMissionMilestoneRewardData();
  /// Brings the milestones into line with their table.
  void InitializeDailyMissionMilestoneRewardData();
  void DebugMissionDataChanged();

  // Power-ups.

  Map<std::string, PowerupSaveData>& powerupData() const { return playerSave_->powerupData; }
  int GetPowerupQty(const std::string& id) const { return powerupData().Get(id).quantity; }
  /// Saves.
  bool BuyPowerup(const std::string& id, int quantity, bool spendCost);
  /// On the first living hero.
  void UsePowerup(const std::string& id);
  void UsePowerup(Unit& unit, const std::string& id);
  /// On the main camp or a unit.
  void UsePowerup(Entity& entity, const std::string& id);
  void UsePowerup(SurvivalItemStorage& storage, const std::string& id);

  // Entering and finishing stages.

  /// With the stage's preset characters or the team. False without the stamina or a squad.
  bool EnterStage(const StageConfig& stage, bool needStamina, bool newStage);
  bool EnterStage(Ref<EnterStageArgs> args, bool needStamina, bool newStage);
  void RestoreStageSave(const StageConfig& stage) { EnterStage(stage, false, false); }
  /// Saves, and deletes the save points once the file no longer names them; a failed write is logged and keeps them.
  void DeleteStageSave(const std::string& stageId);

  /// These two store the result and save; `ProcessStageReward` then applies it, once.
  void GameOver(const std::string& stageId);
  void Victory(const std::string& stageId, List<Ref<StageAchievementData>> achievements, const StageData& stageData);
  Ref<StageCompletionData> GetStageCompletionData(const std::string& stageId) const;
  void ProcessStageReward(const std::string& stageId);
  /// Pays the result's coins a second time, once, and answers them.
  List<GameReward> ProcessStageBoostedReward(StageCompletionData& result);

  // Stage progress.

  Map<std::string, Ref<StageProgressData>>& stageProgressData() const { return playerSave_->stageProgressData; }
  /// The saved record, or else a new one that is not stored.
  Ref<StageProgressData> GetStageProgressData(const std::string& stageId) const;
  /// Of every stage in that stage's group, by difficulty.
  List<Ref<StageProgressData>> GetStageGroupProgressData(const std::string& stageId) const;
  /// Of the revealed stages that generate their map.
  List<Ref<StageProgressData>> RandomStageProgressData() const;
  bool IsStageRevealed(const std::string& stageId) const { return GetStageProgressData(stageId)->revealed; }
  bool IsStageUnlocked(const std::string& stageId) const { return GetStageProgressData(stageId)->unlocked; }
  bool IsStageClearedBefore(const std::string& stageId) const { return GetStageProgressData(stageId)->cleared; }
  bool IsStageGroupUnlocked(const std::string& groupId) const;
  bool IsEnoughStaminaForStage(const std::string& stageId) const;
  bool IsStagePlayable(const std::string& stageId) const;
  bool IsNewStage(const std::string& id) const { return playerSave_->newStageFlags.Contains(id); }
  void RemoveNewStageFlag(const std::string& id) { playerSave_->newStageFlags.Remove(id); }

  List<Ref<StageAchievementData>> GetStageAchievementData(const std::string& stageId) const;
  bool IsAchievementClaimed(const std::string& stageId, const std::string& achievementId) const;
  void ClaimStageAchievement(const std::string& stageId, const std::string& achievementId);

  /// A hidden stage comes back with a new record.
  void RevealStage(const std::string& stageId);
  void HideStage(const std::string& stageId);
  /// Pays the unlock cost and saves.
  bool UnlockStage(const std::string& stageId);
  void ClearStage(const std::string& stageId);
  /// Reveals the stages and unlocks the features that clearing this stage leads to.
  void HandleRevealNextStages(const std::string& stageId);
  void DebugClearStage(const std::string& stageId);
  Ref<StageConfig> GetNextStage(const Ref<StageConfig>& current) const;
  /// The furthest revealed story stage of the latest season, or none. Changes nothing.
  Ref<StageProgressData> UpdateLastStage() const;

  /// The daily or timed event pick that covers the stage, or none.
  Ref<DailyEventStageData> GetSpecialGameModeData(const StageConfig& stage) const;
  void SetNewPickedSpecialGameModeStages(DailyEventSchedule schedule);

  /// A stage keeps its seed, and so its map, until the seed is removed.
  int GetMapRandomSeed(const std::string& stageId);
  void RemoveMapRandomSeed(const std::string& stageId);
  /// The seed by which random stages are revealed.
  int GetStageRandomSeed();
  void RenewStageRandomSeed();

  // The cloud copy.

  /// `AUTO` compares the two copies, and reports a conflict when they have diverged.
  MEMBER_ENUM(CloudSyncDirection, AUTO, FORCE_PUSH, FORCE_PULL);
  /// Called once: with a conflict to settle, with an error and its message, or with neither.
  using CloudLinkCallback = Action<const Ref<CloudSaveConflictContext>&, CloudSaveErrors, const std::string&>;

  /// Synchronises, settling a conflict by `onConflictPush` and retrying failures. The callback is told of success.
  void TransferCloudSave(CloudSyncDirection direction, bool onConflictPush, Action<bool> callback, int retries);
  void SyncWithCloud(CloudSyncDirection direction, CloudLinkCallback link);
  void UnlinkFromCloud();

 protected:
  void SingletonInitialize() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  /// None for a text that holds no record.
  static Ref<PlayerSaveData> ParseRecord(std::string_view text);
  /// None unless every member reads as it was written and every balance is at least 0.
  static Ref<PlayerSaveData> ParseWholeRecord(const std::optional<std::string>& text);
  Ref<PlayerSaveData> ReadRecord();
  void AnnounceAndStore(const char* name, int& field, int value);
  /// Writes the file once, after `work`, and not at all if that throws.
  void SaveAfter(const std::function<void()>& work);
  void SaveFileMetadata();
  void NewGameSaveInitialize();
  void UpdateGameData();
  void HandlePlayerSaveVersion();
  void ConvertCharacterPoints();
  void MarkFeaturedBundles();

  /// Of a currency that the profile keeps as a plain number; false for any other.
  bool AddToBalance(CurrencyType type, int64_t amount);
  List<Ref<CharacterSaveData>> OwnedCharactersInTable() const;
  bool CanAffordNextLevel(const CharacterSaveData& character) const;

  void SendDrawReward(GameReward& reward);
  void SendFragmentReward(GameReward& reward);
  void SendRewardsInPlace(List<GameReward>& rewards);
  List<GameReward> AddBundle(const ShopPackageConfig& package);
  List<GameReward> AddPowerupPackage(const ShopPackageConfig& package);
  List<GameReward> AddDrawPackage(const ShopPackageConfig& package);
  GameReward AddCharacterPackage(const ShopPackageConfig& package);

  PackageCounts& PurchaseRecordOf(const ShopPackageConfig& package);
  DailyMissionDataCollection& daily() const { return playerSave_->dailyMissionData; }
  void SetDailyCounter(int& counter, int count, MissionObjectiveType objective);
  void UsePowerupOnMainCamp(const std::string& id);

  /// The record stops naming the stage's save points as the ones to carry on with.
  void ReleaseStageSave(const std::string& stageId);
  void StoreResult(Ref<StageCompletionData> result);
  void PayVictory(const StageCompletionData& result);
  void RevealRandomStages(List<std::string> candidates);
  void LogStageStart(const EnterStageArgs& args);
  void LogStageEnd(const std::string& stageId, bool victory) const;
  void LogStageEndData(const std::string& stageId) const;

  void OnCloudSaveFetched(CloudSyncDirection direction, const List<CloudSaveInfo>& saves, CloudLinkCallback link);
  void DownloadCloudCopy(CloudSyncDirection direction, const CloudSaveInfo& entry, CloudLinkCallback link);
  void CompareWithCloudCopy(const CloudSaveInfo& entry, Ref<PlayerSaveData> remote, CloudLinkCallback link);
  void InstallCloudCopy(const CloudSaveInfo& entry, Ref<PlayerSaveData> remote, CloudLinkCallback link);
  void UploadProfile(CloudLinkCallback link, const char* successNote = nullptr);

  Ref<PlayerSaveData> playerSave_ = MakeRef<PlayerSaveData>();
  SaveFileHandler<PlayerSaveData> saveFileHandler_;
  /// False while the record is being loaded, or is in the middle of a change.
  bool enableSave_ = true;
  /// Set for a profile of a later version of the game, which this one must not overwrite.
  bool keepFileAsItIs_ = false;
  LoadNotice loadNotice_ = LoadNotice::None;
  Ref<GameControlConfig> playerGameControlConfig_;
  List<std::string> temporarySelectedCharacters_;
  Set<std::string> upgradeableCharacterFlags_;
};

}  // namespace tide
