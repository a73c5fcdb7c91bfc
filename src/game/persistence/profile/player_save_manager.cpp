#include "game/persistence/player_save_manager.h"

#include <algorithm>
#include <set>

#include "engine/base/files.h"
#include "engine/reflect/json.h"
#include "engine/render/display.h"
#include "game/core/files/file_io.h"
#include "game/core/property_changing_notifier.h"
#include "game/core/quality/game_quantity_level.h"
#include "game/core/timing/device_time_manager.h"
#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/game_control_config.h"
#include "game/data/general_config.h"
#include "game/data/stages/stage_config.h"
#include "game/data/survival/crafting_config.h"
#include "game/persistence/game_version.h"
#include "game/persistence/stage_save_manager.h"

namespace tide {
namespace {

/// What the lenient reading lets pass in a file the game wrote itself: a member named twice (the last would win
/// unseen), or a text or a flag where the game writes a number, or a text where it writes a flag ("100" or true for
/// the coins). `written` is the record as it reads, written out again. Empty when there is none.
std::string ShapeFault(const Json& read, const Json& written, const std::string& where) {
  if (read.isObject()) {
    std::set<std::string_view> seen;
    for (const Json::Member& member : read.members()) {
      const std::string path = where.empty() ? member.key : where + "." + member.key;
      if (!seen.insert(member.key).second) return path + " is named twice";
      if (const Json* rewritten = written.isObject() ? written.Find(member.key) : nullptr) {
        if (std::string fault = ShapeFault(member.value, *rewritten, path); !fault.empty()) return fault;
      }
    }
    return "";
  }
  if (read.isArray()) {
    if (!written.isArray()) return "";
    for (size_t i = 0; i < std::min(read.items().size(), written.items().size()); ++i) {
      if (std::string fault = ShapeFault(read.items()[i], written.items()[i], fmt::format("{}[{}]", where, i));
          !fault.empty())
        return fault;
    }
    return "";
  }
  const bool notANumber = written.isNumber() && (read.isText() || read.isBool());
  const bool notAFlag = written.isBool() && read.isText();
  return notANumber || notAFlag
             ? fmt::format("{} is {}, not a {}", where, read.ToString(), notANumber ? "number" : "flag")
             : "";
}

void RevealByDefault(PlayerSaveData& save, const StageConfig& stage) {
  Ref<StageProgressData>& progress = save.stageProgressData[stage.id];
  if (!progress) {
    if (!stage.groupId.empty() && stage.category != StageCategory::Special) save.newStageFlags.Add(stage.id);
    progress = MakeRef<StageProgressData>(stage.id);
  }
  progress->revealed = true;
  if (stage.unlockCost <= 0) progress->unlocked = true;
}

void DropPicksWithoutStages(List<Ref<DailyEventStageData>>& picks) {
  picks.RemoveAll([](const Ref<DailyEventStageData>& pick) {
    return !pick || GameConfigManager::Instance()->GetStagesWithGroupId(pick->groupId).empty();
  });
}

}  // namespace

REFLECT(PlayerSaveManager) {}

void PlayerSaveManager::SingletonInitialize() {
  Super::SingletonInitialize();
  enableSave_ = false;
  SetPlayerSave(ReadRecord());
  Log::Info(Format("Loading player save: {0} New Save: {1}", GetSaveFileName(), playerSave_->isNewGame));

  SetQualityLevel(QualityLevel());
  InitFlags();
  UnlockDefaultFeatures();
  playerSave_->sessionCount = ToInt(playerSave_->sessionCount + 1.0);
  enableSave_ = true;
  // The profile is loaded even when it cannot be written now, as on a full disk: the file keeps its last whole
  // state, and the next change writes again.
  Guarded([this] { Save(); });
}

Ref<PlayerSaveData> PlayerSaveManager::ParseRecord(std::string_view text) {
  return text.empty() ? nullptr : FromJson<Ref<PlayerSaveData>>(text, SaveFileHandlerBase::serializeSettings());
}

Ref<PlayerSaveData> PlayerSaveManager::ParseWholeRecord(const std::optional<std::string>& text) {
  if (!text || text->empty()) return nullptr;
  JsonSettings strict = SaveFileHandlerBase::serializeSettings();
  strict.onError = nullptr;
  Ref<PlayerSaveData> record;
  try {
    record = FromJson<Ref<PlayerSaveData>>(*text, strict);
  } catch (const std::exception& error) {
    Log::Warning("The player save does not read whole: {}", error.what());
    return nullptr;
  }
  if (!record) return nullptr;
  const Json read = Json::Parse(*text), written = Json::Parse(ToJson(record, strict));
  std::string fault = ShapeFault(read, written, "");
  // This version writes every member it knows and no other, so in a file of its own an unknown name is a damaged
  // one, and the member it stood for would silently fall back to nothing. Older files may hold members since dropped.
  for (const Json::Member& member : read.members()) {
    if (fault.empty() && record->version == playerSaveVersion && !written.Contains(member.key))
      fault = member.key + " is no member of this version's profile";
  }
  // A version that is no dotted number would be taken for a later one, or an earlier one whose changes run again.
  const bool versionWellFormed =
      std::ranges::all_of(record->version, [](char c) { return c == '.' || (c >= '0' && c <= '9'); }) &&
      !record->version.starts_with('.') && !record->version.ends_with('.') && !Contains(record->version, "..");
  if (fault.empty() && !versionWellFormed) fault = fmt::format("version is {}, no version number", record->version);
  if (!fault.empty()) {
    Log::Warning("The player save does not read whole: {}", fault);
    return nullptr;
  }
  const std::pair<const char*, int> balances[] = {{"coin", record->coin},
                                                  {"gem", record->gem},
                                                  {"stamina", record->stamina},
                                                  {"storyToken", record->storyToken},
                                                  {"idleToken", record->idleToken},
                                                  {"eventToken", record->eventToken},
                                                  {"characterExp", record->characterExp},
                                                  {"limitBreakToken", record->limitBreakToken}};
  for (const auto& [name, value] : balances) {
    if (value >= 0) continue;
    Log::Warning("The player save's {} is {}, below 0", name, value);
    return nullptr;
  }
  return record;
}

/// The profile, or the whole state before its last write when the profile itself does not read whole. A file that
/// cannot be read at all (no permission, not a file) stops the start with its reason, and is never taken for damage.
Ref<PlayerSaveData> PlayerSaveManager::ReadRecord() {
  const std::string path = saveFileHandler_.saveFilePath() + GetSaveFileName();
  const std::string previous = path + kPreviousSuffix;
  const std::optional<std::string> text = Files::TryRead(path);
  const std::optional<std::string> decoded = text ? FileIO::DecodeText(*text) : std::nullopt;
  const std::optional<std::string> container =
      text && SaveFileHandlerBase::IsIntact(path, *text) ? decoded : std::nullopt;
  const auto readPrevious = [&previous]() -> Ref<PlayerSaveData> {
    const std::string kept = Files::TryRead(previous).value_or("");
    return SaveFileHandlerBase::IsIntact(previous, kept) ? ParseWholeRecord(FileIO::DecodeText(kept)) : nullptr;
  };
  if (!text || text->empty()) {
    // The first start, or a write that never got going: the generation before it, if there is one, is the profile.
    if (const Ref<PlayerSaveData> kept = readPrevious()) return kept;
    return MakeRef<PlayerSaveData>();
  }
  // Told as a warning: the profile is mended from the state before, and the player hears of it at the title.
  if (!container) Log::Warning("save serialization error");
  Ref<PlayerSaveData> record = ParseWholeRecord(container);
  if (record && GameVersion(record->version) > GameVersion(playerSaveVersion)) {
    Log::Warning("The player save is of version {}, later than this game's {}; it is kept as it is", record->version,
                 playerSaveVersion);
    keepFileAsItIs_ = true;
    loadNotice_ = LoadNotice::NeedsUpdate;
  }
  if (record) return record;

  FileIO::KeepAside(path);
  if (const Ref<PlayerSaveData> kept = readPrevious()) {
    Log::Warning("The player save was replaced by the one before its last write");
    loadNotice_ = LoadNotice::RestoredPrevious;
    return kept;
  }
  // No whole generation: what can be read of the profile, member by member, rather than nothing at all.
  Guarded([&] { record = ParseRecord(decoded.value_or("")); });
  loadNotice_ = record ? LoadNotice::Repaired : LoadNotice::StartedAfresh;
  return record ? record : MakeRef<PlayerSaveData>();
}

void PlayerSaveManager::SetPlayerSave(Ref<PlayerSaveData> record) {
  playerSave_ = std::move(record);
  // A write from inside these steps would stamp the current version on a record that is not migrated yet.
  SaveAfter([this] {
    NewGameSaveInitialize();
    UpdateGameData();
    HandlePlayerSaveVersion();
  });
}

void PlayerSaveManager::NewGameSaveInitialize() {
  if (!playerSave_->isNewGame) return;
  playerSave_->isNewGame = false;
  SetStamina(GameConfigManager::Instance()->generalConfig()->defaultMaxStamina);
  playerSave_->staminaLastRecoverTime = DeviceTimeManager::Instance()->QueryDeviceTimeInSecond();
  SetStoryToken(0);
  playerSave_->lastPlayingStageId.clear();
}

void PlayerSaveManager::UpdateGameData() {
  const Handle<GameConfigManager> tables = GameConfigManager::Instance();
  PlayerSaveData& save = *playerSave_;

  for (const Ref<CharacterConfig>& character : tables->defaultAvailableCharacters()) {
    if (save.characterData.Contains(character->id)) continue;
    save.newCharacterFlags.Add(character->id);
    AddCharacterFragment(character->id, 1);
  }
  for (const Ref<StageConfig>& stage : tables->stageConfig.GetValues()) {
    if (stage->defaultRevealed) RevealByDefault(save, *stage);
  }
  // A table that failed to load reads as empty, and must not cost the player every stage.
  if (tables->stageConfig.GetDict().empty()) return;

  for (const std::string& stageId : save.stageProgressData.Keys()) {
    if (!tables->stageConfig.GetDict().Contains(stageId)) save.stageProgressData.Remove(stageId);
  }
  if (save.pickedDailyEventSchedule) {
    for (auto& [day, picks] : *save.pickedDailyEventSchedule) DropPicksWithoutStages(picks);
  }
  for (auto& [eventId, event] : save.gameEventData) {
    if (event.pickedEvents) DropPicksWithoutStages(*event.pickedEvents);
  }
}

void PlayerSaveManager::Save(bool async) {
  if (!enableSave_ || keepFileAsItIs_) return;
  SaveFileMetadata();
  Log::Info("Writing player save: {}", GetSaveFileName());
  saveFileHandler_.WriteSaveFile(GetSaveFileName(), playerSave_, async, GetSaveFileName() + kPreviousSuffix);
}

void PlayerSaveManager::SaveAfter(const std::function<void()>& work) {
  const bool wasEnabled = std::exchange(enableSave_, false);
  try {
    work();
  } catch (const std::exception&) {
    enableSave_ = wasEnabled;
    throw;
  }
  enableSave_ = wasEnabled;
  Save();
}

void PlayerSaveManager::SaveFileMetadata() { playerSave_->version = playerSaveVersion; }

void PlayerSaveManager::DeletePlayerSave() {
  saveFileHandler_.DeleteSaveFileWithGenerations(GetSaveFileName());
  SetPlayerSave(MakeRef<PlayerSaveData>());
}

void PlayerSaveManager::DeleteAllStageSaveFiles() {
  // With each save point the state before its last write and the digests.
  const std::string pattern = fmt::format("{}*.sav*", StageSaveManager::StageSaveFilePrefix);
  for (const std::string& path : Files::Find(SaveFileHandlerBase::saveFilePath(), pattern, true)) {
    Files::Delete(path);
    Log::Info("Deleted {}", path);
  }
}

void PlayerSaveManager::OnApplicationPause(bool paused) {
  if (!paused) return;
  playerSave_->lastGameVictory = false;
  Save();
}

void PlayerSaveManager::OnApplicationQuit() { Save(); }

void PlayerSaveManager::UnlockFeature(const std::string& feature) {
  if (!IsFeatureUnlocked(feature)) playerSave_->featuredUnlocked.Add(feature);
}

void PlayerSaveManager::UnlockDefaultFeatures() {
  for (const std::string& feature : GameConfigManager::Instance()->generalConfig()->defaultUnlockedFeatures) {
    UnlockFeature(feature);
  }
}

void PlayerSaveManager::UnlockRecipe(const CraftingConfig& recipe) {
  if (!playerSave_->unlockedRecipeList.Contains(recipe.id)) playerSave_->unlockedRecipeList.Add(recipe.id);
  Save();
}

void PlayerSaveManager::SetQualityLevel(int level) {
  if (level == QualityLevel() && level == Quality::level()) return;
  AnnounceAndStore("QualityLevel", playerSave_->gameOptionsData.qualityLevel, level);
  Quality::SetLevel(level);
}

GameQuantityLevelAttribute PlayerSaveManager::qualityLevelaAttr() const {
  return GetAttribute(static_cast<GameQuantityLevel>(QualityLevel()));
}

Ref<GameControlConfig> PlayerSaveManager::PlayerGameControlConfig() {
  if (!playerGameControlConfig_) playerGameControlConfig_ = GameConfigManager::Instance()->DefaultGameControlConfig();
  return playerGameControlConfig_;
}

void PlayerSaveManager::AnnounceAndStore(const char* name, int& field, int value) {
  // A listener may replace the record that holds the field.
  const Ref<PlayerSaveData> record = playerSave_;
  if (const auto notifier = PropertyChangingNotifier::Instance())
    notifier->NotifyPropertyChanging(this, name, field, value);
  field = value;
}

}  // namespace tide
