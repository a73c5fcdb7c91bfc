/*
 * Owns the running stage's data record and gives other code its access to it. OnWake() hooks the
 * manager into saving and restoring: OnGeneralDataLoaded() prepares the record, BeforeUIRestore()
 * refills the camp and OnStageRestored() applies the stage's effects or its ending. Many setters
 * also announce the change through PropertyChangingNotifier, and some refresh the scene. The
 * record must have been set, by loading or by UseDummyStageData(), before its accessors are used.
 */
#include "game/stage/stage_data_manager.h"

#include "engine/fog/fog_of_war.h"
#include "game/core/global_var.h"
#include "game/core/property_changing_notifier.h"
#include "game/core/random_util.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/stage/triggers/trigger_manager.h"
#include "game/survival/items/survival_item_data.h"
#include "game/survival/items/survival_item_manager.h"
#include "game/survival/items/survival_main_camp.h"

namespace tide {
namespace {

using GameState = StageData::GameState;
namespace Team = GlobalVar::Team;

constexpr const char* kRecordKey = "StageData";
constexpr const char* kSeasonPrefix = "Season";
// Six hours of 60 game minutes, the unit of the times of day.
constexpr float kMorningInMinutes = 360;

/// The counter's next id. A counter read from a damaged save point may stand at the top of its range already.
int NextId(int& counter, std::string_view kind) {
  if (counter == std::numeric_limits<int>::max()) throw Error(fmt::format("The stage has no {} ids left", kind));
  // The counter holds the last id handed out, so a new one at 0 gives 1 first. The check has to
  // come before the increment, because overflowing a signed int is undefined.
  return ++counter;
}

/// A counter behind the highest id restored of its kind would hand that id out again, to a new entity, item,
/// trigger or effect that would then take the restored one's place.
void CountOnAfter(int& counter, int highest, std::string_view name) {
  if (counter < 0) {
    Log::Error("The save point's {} {} is below 0; counting on from {}", name, counter, highest);
  } else if (counter < highest) {
    Log::Error("The save point's {} {} is behind the ids it restores; counting on from {}", name, counter, highest);
  }
  // The counter only ever moves up. At 12 with a highest id of 15 it becomes 15, and the next id
  // is 16; at 20 it stays 20.
  counter = std::max(counter, highest);
}

// Returns a reference to the table inside the record, so callers change the record directly. The
// first call makes the table, empty.
template <class T>
T& MadeOnFirstUse(std::optional<T>& table) {
  return table ? *table : table.emplace();
}

}  // namespace

REFLECT(StageDataManager) {}

void StageDataManager::OnWake() {
  Super::OnWake();
  const Handle<StageSaveManager> saves = StageSaveManager::Instance();
  saves->SaveGameData.Add(this, &StageDataManager::SaveGameData);
  saves->OnGeneralDataLoaded.Add(this, &StageDataManager::OnGeneralDataLoaded);
  // These two are steps of the restore, placed among those of other systems by their execute
  // order, while the two handlers above answer events.
  saves->AddSaveRestoreRoutine<&StageDataManager::BeforeUIRestore>(this, GlobalVar::SaveRestoreExecuteOrder::DayNight);
  saves->AddSaveRestoreRoutine<&StageDataManager::OnStageRestored>(this, GlobalVar::SaveRestoreExecuteOrder::GameState);
}

// Provides a record of default values without a save. OnGeneralDataLoaded() keeps it, since it
// loads one only while there is none.
void StageDataManager::UseDummyStageData() { data_ = MakeRef<StageData>(); }

void StageDataManager::ReceiveSceneData(const SceneData& data) {
  // Set aside because the record may not be there yet; AdoptEntryRequest() picks it up later.
  // Scene data without a request leave an earlier one in place.
  if (const Ref<EnterStageArgs> args = EnterStageArgs::FromSceneData(data)) tempEnterStageArgs_ = args;
}

Handle<FogOfWar> StageDataManager::fogOfWar() const {
  // The search is made on first use and its result kept for later calls.
  if (!fogOfWar_) fogOfWar_ = FindComponent<FogOfWar>();
  return *fogOfWar_;
}

// Gathers into the record what lives elsewhere during play, then hands the record over. Whatever
// is to be saved must be written before the last line.
void StageDataManager::SaveGameData() {
  data_->rngData = RandomUtil::SerializeRandom();
  // Without fog the field is emptied, so values of an earlier save don't linger.
  data_->fogOfWarData = fogOfWar() ? std::optional(fogOfWar()->fogValues()) : std::nullopt;
  // Without a camp, the items already in the record stay as they are.
  if (const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance()) {
    data_->storageData = SavableListHelper::ToSavableList(camp->GetItemData());
  }
  data_->lastSaveTime = ElapsedRealTime();
  StageSaveManager::Instance()->SaveGeneralData(kRecordKey, data_);
}

// Each kind counts by itself, so an entity and an item may have the same number. The generic
// counter also covers status effects.
int StageDataManager::NewEntityId() { return NextId(data_->entityIdCounter, "entity"); }
int StageDataManager::NewItemId() { return NextId(data_->itemIdCounter, "item"); }
int StageDataManager::NewTriggerId() { return NextId(data_->triggerIdCounter, "trigger"); }
int StageDataManager::NewGenericId() { return NextId(data_->genericIdCounter, "generic"); }

void StageDataManager::OnGeneralDataLoaded() {
  if (!data_) data_ = StageSaveManager::Instance()->GetGeneralData<StageData>(kRecordKey);
  const Handle<StageSaveManager> saves = StageSaveManager::Instance();
  // Each counter is compared with the highest id found in its own part of the save. This comes
  // before the rest of the method, so that an id asked for from here on is a new one.
  CountOnAfter(data_->entityIdCounter, saves->HighestSavedEntityId(), "entityIdCounter");
  CountOnAfter(data_->itemIdCounter, saves->HighestSavedTableId(SurvivalItemManager::itemDictKey), "itemIdCounter");
  CountOnAfter(data_->triggerIdCounter, saves->HighestSavedTableId(TriggerManager::triggersKey), "triggerIdCounter");
  CountOnAfter(data_->genericIdCounter, saves->HighestSavedStatusEffectId(), "genericIdCounter");
  // Written straight to the field: it replaces the loaded value, and no change is announced.
  data_->initialDayTime = kMorningInMinutes;
  // A record without a saved random state passes on empty bytes.
  RandomUtil::SetRandom(RandomUtil::DeserializeRandom(data_->rngData.value_or(Bytes())));
  UpdatePlayerInput();
  AdoptEntryRequest();
  // OnStageRestored() holds the opposite case. The flag is cleared only at that method's end, so a
  // load never applies the modifiers in both places.
  if (isNewGame()) ApplyAllStageDifficultyModifiers();
}

// A request saved in the record wins over the one from the scene data, so a resumed stage keeps
// its own seed, squad and multiplier. `args` refers to the record's field, so what is assigned
// here is saved with the stage.
void StageDataManager::AdoptEntryRequest() {
  Ref<EnterStageArgs>& args = data_->enterStageArgs;
  if (!args) args = tempEnterStageArgs_;
  if (!args) {
    Log::Error("The stage was opened without an entry request");
    // An empty request keeps readers such as GetStageRewardMultiplier(), which don't check for
    // null, working with default values.
    args = MakeRef<EnterStageArgs>();
  }
  // stage() looks its row up by this id, so a request without one takes that of the current stage.
  if (args->stageId.empty()) args->stageId = StageStateManager::Instance()->currentStage->id;
}

void StageDataManager::BeforeUIRestore() {
  const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance();
  // A record without saved items, as in a new game, leaves the camp's own items alone.
  if (camp && data_->storageData) camp->SetItemData(SavableListHelper::ToItemList(*data_->storageData));
}

void StageDataManager::OnStageRestored() {
  // A save made between the loss of the camp and the game over comes back as BaseDestroyed. It is
  // taken as lost, since the delayed routine that would have ended the stage is not running any
  // more.
  if (gameState() == GameState::GameOver || gameState() == GameState::BaseDestroyed) {
    StageStateManager::Instance()->GameOver(true);
    return;
  }
  if (gameState() == GameState::Victory) {
    StageStateManager::Instance()->Victory(true);
    return;
  }
  UpdateFog();
  UpdateFortressVisualEffects();
  ApplyAllTriggerEntityModifiers();
  // A new game applied these before its entities were made; restored entities carry their effects with them.
  if (!isNewGame()) ApplyAllStageDifficultyModifiers();
  UpdatePowerSaveMode();
  UpdateBGM();
  // This has to stay behind the check of isNewGame() above, which needs the old value.
  SetIsNewGame(false);
}

template <class T>
void StageDataManager::Announce(const std::string& member, T oldValue, T newValue) {
  // Without a notifier the change goes unannounced, but the callers store it all the same.
  if (const auto notifier = PropertyChangingNotifier::Instance()) {
    notifier->NotifyPropertyChanging(this, member, oldValue, newValue);
  }
}

// Announces first and stores second, so a listener that reads the field during the call still
// finds the old value and must take the new one from the arguments. Equal values are announced
// too; setters that want to avoid this compare beforehand.
template <class T>
void StageDataManager::AnnounceAndStore(const std::string& member, T& field, T value) {
  Announce(member, field, value);
  field = value;
}

// Stores first, unlike AnnounceAndStore(), so a listener already reads the new state. Setting the
// same state again announces nothing.
void StageDataManager::SetGameState(GameState state) {
  const GameState previous = std::exchange(data_->gameState, state);
  if (previous != state) Announce("gameState", previous, state);
}

void StageDataManager::SetFood(float value) {
  // The stock stops at 0: with 5 left, SetFood(-2) stores 0 and announces 5 to 0. The -1 of a
  // stock not yet set can't come back this way. NaN becomes 0 as well, because std::max returns
  // its first argument when the comparison is false.
  const float previous = std::exchange(data_->food, std::max(0.0f, value));
  if (previous != Food()) Announce("Food", previous, Food());
}

// The exchange runs while the arguments are evaluated, so the new level is stored before a
// listener hears of it.
void StageDataManager::SetBaseLevel(int level) { Announce("BaseLevel", std::exchange(data_->baseLevel, level), level); }

// The row depends on the camp's level, so the result may differ after SetBaseLevel().
Ref<EntityConfig> StageDataManager::CurrentBaseConfig() const {
  return GameConfigManager::Instance()->entityConfig[GlobalVar::SpecialConfigIds::BaseStation(BaseLevel())];
}

void StageDataManager::SetFoodProduced(float value) {
  // `value` is the new total, not an amount to add. Only its growth in whole units goes to the
  // profile: from 10.2 to 12.4 adds 2. Taking the difference of whole totals lets small steps add
  // up over several calls instead of being lost. The 64-bit type keeps the subtraction from
  // overflowing.
  const int64_t gain = int64_t{ToInt(value)} - ToInt(std::exchange(data_->foodProduced, value));
  // A total that falls, or grows by less than a unit, is stored, but the daily count stays as it
  // is.
  if (gain <= 0) return;
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  profile->SetDailyFoodCreated(SaturatedSum(profile->DailyFoodCreated(), gain));
}

void StageDataManager::SetUpkeepLastUpdateTime(float minutes) {
  AnnounceAndStore("UpkeepLastUpdateTime", data_->upkeepLastUpdateTime, minutes);
}

void StageDataManager::SetElapsedGameTime(float minutes) {
  AnnounceAndStore("ElapsedGameTime", data_->elapsedGameTime, minutes);
}

void StageDataManager::SetElapsedRealTime(float seconds) {
  AnnounceAndStore("ElapsedRealTime", data_->elapsedRealTime, seconds);
}

void StageDataManager::SetElapsedUnscaledRealTime(float seconds) {
  AnnounceAndStore("ElapsedUnscaledRealTime", data_->elapsedUnscaledRealTime, seconds);
}

void StageDataManager::SetInitialDayTime(float minutes) {
  AnnounceAndStore("InitialDayTime", data_->initialDayTime, minutes);
}

void StageDataManager::SetDayTime(float minutes) { AnnounceAndStore("DayTime", data_->dayTime, minutes); }

void StageDataManager::SetDayCount(int count) { AnnounceAndStore("DayCount", data_->dayCount, count); }

void StageDataManager::SetGamePaused(bool paused) { AnnounceAndStore("GamePaused", data_->gamePaused, paused); }

void StageDataManager::SetRuntimeGamePaused(bool paused) {
  // This pause is a member of the manager and not of the record, so it isn't saved with the stage.
  AnnounceAndStore("RuntimeGamePaused", runtimeGamePaused_, paused);
}

void StageDataManager::SetGameTimePaused(bool paused) {
  AnnounceAndStore("GameTimePaused", data_->gameTimePaused, paused);
}

void StageDataManager::SetDayTimePaused(bool paused) {
  AnnounceAndStore("DayTimePaused", data_->dayTimePaused, paused);
}

void StageDataManager::SetHasLootBox(bool has) { AnnounceAndStore("HasLootBox", data_->hasLootBox, has); }

void StageDataManager::SetHasResourceBox(bool has) { AnnounceAndStore("HasResourceBox", data_->hasResourceBox, has); }

void StageDataManager::SetEnableFog(bool enable) {
  // Returning early on an equal value spares listeners a false change and the fog a needless
  // update.
  if (enable == EnableFog()) return;
  AnnounceAndStore("EnableFog", data_->enableFog, enable);
  UpdateFog();
}

void StageDataManager::SetFogRemoval(bool removed) {
  if (removed == FogRemoval()) return;
  AnnounceAndStore("FogRemoval", data_->fogRemoval, removed);
  UpdateFog();
}

void StageDataManager::SetEnablePlayerInput(bool enable) {
  if (enable == EnablePlayerInput()) return;
  AnnounceAndStore("EnablePlayerInput", data_->enablePlayerInput, enable);
  UpdatePlayerInput();
}

void StageDataManager::SetEnableFortressEffect(bool enable) {
  if (enable == EnableFortressEffect()) return;
  AnnounceAndStore("EnableFortressEffect", data_->enablefortressEffect, enable);
  UpdateFortressVisualEffects();
}

void StageDataManager::SetEnablePowerSave(bool enable) {
  // There is no comparison here, so the power-save mode is updated again even when the value stays
  // the same.
  AnnounceAndStore("EnablePowerSave", data_->powerSave, enable);
  UpdatePowerSaveMode();
}

Map<int, StageData::EntityCounts>& StageDataManager::KillCountTable() {
  // Both teams get their row at once, so a reader finds an empty count rather than a missing team.
  // The table of deaths below adds a row for neutrals.
  if (!data_->killCountTable) data_->killCountTable = {{Team::PlayerTeam, {}}, {Team::EnemyTeam, {}}};
  return *data_->killCountTable;
}

Map<int, StageData::EntityCounts>& StageDataManager::DeathCountTable() {
  if (!data_->deathCountTable) {
    data_->deathCountTable = {{Team::PlayerTeam, {}}, {Team::EnemyTeam, {}}, {Team::NeutralTeam, {}}};
  }
  return *data_->deathCountTable;
}

StageData::EntityCounts& StageDataManager::PlayerKillCount() { return KillCountTable()[Team::PlayerTeam]; }
StageData::EntityCounts& StageDataManager::EnemyKillCount() { return KillCountTable()[Team::EnemyTeam]; }
StageData::EntityCounts& StageDataManager::PlayerDeathCount() { return DeathCountTable()[Team::PlayerTeam]; }
StageData::EntityCounts& StageDataManager::EnemyDeathCount() { return DeathCountTable()[Team::EnemyTeam]; }
StageData::Amounts& StageDataManager::DamageRecords() { return MadeOnFirstUse(data_->damageRecords); }
StageData::Amounts& StageDataManager::ResourceGatheredCount() { return MadeOnFirstUse(data_->resourceGatheredCount); }
StageData::Amounts& StageDataManager::ItemCraftedCount() { return MadeOnFirstUse(data_->itemCraftedCount); }
StageData::Amounts& StageDataManager::ShopItemUsedCount() { return MadeOnFirstUse(data_->shopItemUsedCount); }
Map<int, bool>& StageDataManager::Switches() { return MadeOnFirstUse(data_->switches); }
Map<int, float>& StageDataManager::Variables() { return MadeOnFirstUse(data_->variables); }
Map<int, Ref<CountdownTimerData>>& StageDataManager::CountdownTimers() {
  return MadeOnFirstUse(data_->countdownTimers);
}
Map<int, MapLocationData>& StageDataManager::MapLocationData() { return MadeOnFirstUse(data_->mapLocationData); }

Ref<StageMissionData> StageDataManager::MissionData() {
  // Made on first use, so callers needn't check for null.
  if (!data_->missionData) data_->missionData = MakeRef<StageMissionData>();
  return data_->missionData;
}

void StageDataManager::IncrementItemCraftedCount(const std::string& id, float value) {
  ItemCraftedCount()[id] += value;
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  // The stage's count keeps fractions, while the profile receives each call's value as a whole
  // number. The saturated sum stops at the limit of the range instead of wrapping.
  profile->SetDailyWeaponCrafted(SaturatedSum(profile->DailyWeaponCrafted(), ToInt(value)));
}

void StageDataManager::SetSwitch(int index, bool value) {
  // A switch not yet in the table is added as false, so a first SetSwitch(3, true) is announced as
  // "Switch3" going from false to true. The new value is already stored when listeners are called.
  Announce(fmt::format("Switch{}", index), std::exchange(Switches()[index], value), value);
}

void StageDataManager::UpdateMissionObjective(const std::string& objectiveId, Ref<StageMissionObjectiveData> record) {
  // Replaces any earlier record of this objective. It is stored before the event, so handlers see
  // the new state.
  MissionData()->missionObjectives[objectiveId] = std::move(record);
  MissionDataUpdated.Invoke(*this, {MissionData()});
}

void StageDataManager::SetAchievementCleared(const std::string& id) {
  Ref<StageAchievementData>& achievement = MissionData()->achievements[id];
  // The rewards are copied from the stage's settings only when the entry is new. Clearing the same
  // achievement again leaves them alone but still raises the event.
  if (!achievement) {
    achievement = MakeRef<StageAchievementData>();
    achievement->id = id;
    const auto settings = StageStateManager::Instance()->currentStage->GetAchievements().Find(
        [&](const Ref<StageAchievementSettings>& listed) { return listed->id == id; });
    if (settings) {
      achievement->rewards = settings->rewards;
    } else {
      // An id that the stage doesn't list is still recorded as cleared, only without rewards.
      Log::Error("The stage has no achievement {}", id);
    }
  }
  achievement->cleared = true;
  MissionDataUpdated.Invoke(*this, {MissionData()});
}

void StageDataManager::SetCommandAvailiblity(const std::string& command, bool available) {
  // Stored without negation, because the map holds enabled flags.
  data_->commandDisabled[command] = available;
  CommandAvailabilityUpdated.SafeInvoke(*this);
}

// Reverses GetSeasonGroupId(): "Season012" gives 12. What is not a number once the prefix is gone
// gives 0.
int StageDataManager::GetSeasonOrder(const std::string& groupId) {
  return TryParseInt(Replace(groupId, kSeasonPrefix, "")).value_or(0);
}

// Pads the order to at least three digits, so 7 becomes "Season007" and 1234 "Season1234". Up to
// 999, ids sorted as text are therefore in season order.
std::string StageDataManager::GetSeasonGroupId(int order) { return fmt::format("{}{:03}", kSeasonPrefix, order); }

bool StageDataManager::IsLastStageOfSeason(const StageConfig& stage) { return stage.IsEndStage(); }

}  // namespace tide
