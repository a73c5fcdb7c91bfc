/*
 * Gathers the running stage's records into one map of sections, writes it as a save point, and
 * rebuilds the stage from it when the scene starts. A restore reads the file, lets listeners take
 * back general data, then runs the registered steps by priority; saving opens only after the last
 * step, and autosaves follow. A save has listeners refill the same map before the file handler
 * writes it. The file may already have been read on a worker, and a count of deletions tells
 * whether that reading still holds.
 */
#include "game/persistence/stage_save_manager.h"

#include <condition_variable>
#include <mutex>

#include "engine/base/files.h"
#include "engine/base/workers.h"
#include "game/combat/status_effects/status_effect_data.h"
#include "game/core/files/file_io.h"
#include "game/core/files/save_file_handler.h"
#include "game/core/global_var.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/data/stages/stage_config.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/world/records/entity_basic_data.h"
#include "game/world/records/entity_data.h"
#include "game/world/records/facility_records.h"
#include "game/world/registry/entity_factory.h"

namespace tide {
namespace {

constexpr SaveFileHandler<StageSaveManager::StageSaveData> saveFileHandler;
constexpr const char* kVersionKey = "version";

// Dereferences without a check, so a current stage must be set. `StartReadingAhead` tests for one
// before it calls this.
const StageConfig& CurrentStage() { return *StageStateManager::Instance()->currentStage; }

/// Counts the save points deleted: a file read ahead of a deletion is not the file any more.
int deletions = 0;

/// A save point's file as read, with what can be made of it without touching the game: its digest, its text out of
/// the container and that text parsed. Each step that failed is left for the restore to take again, so that it
/// fails, and logs, as it always did.
struct SaveText {
  std::optional<std::string> file;
  std::string digest;
  // Tells a decoding that returned no text from one that threw. Only the second is tried again by
  // `ReadSavePoint`, inside its guard.
  bool decoded = false;
  std::optional<std::string> text;
  std::optional<Json> tree;
};

// Fills the fields in order and stops at the first step that fails. A missing file leaves `file`
// unset, while an empty one sets it to an empty string; a failed parse still leaves the text for
// the restore.
SaveText ReadSaveText(const std::string& path) {
  SaveText read;
  read.file = Files::TryRead(path);
  if (!read.file) return read;
  read.digest = Md5Hex(*read.file);
  try {
    read.text = FileIO::DecodeText(*read.file);
    read.decoded = true;
  } catch (...) {
    return read;
  }
  try {
    if (read.text && !read.text->empty()) read.tree = Json::Parse(*read.text);
  } catch (...) {
  }
  return read;
}

}  // namespace

/// Whoever comes to it first reads the file: the file worker, or the restore when the worker has not begun.
struct StageSaveManager::ReadAhead {
  enum class Stage { Waiting, Reading, Done };

  // Remembers the deletion count at the time of the request. If it was 3 and a save point is
  // deleted before the restore, the count is 4 and `IsFor` refuses the reading, even when the path
  // is the same.
  explicit ReadAhead(std::string path) : path(std::move(path)), deletionsBefore(deletions) {}

  bool IsFor(const std::string& wanted) const { return wanted == path && deletionsBefore == deletions; }

  /// On the worker, or on the main thread.
  void Run() {
    {
      const std::scoped_lock lock(mutex);
      // The second caller leaves at once, whether the read is under way or done. `Take` therefore
      // still has to wait after calling `Run`.
      if (stage != Stage::Waiting) return;
      stage = Stage::Reading;
    }
    // The read runs outside the lock, since `Reading` already keeps the other thread from starting
    // it too.
    SaveText read;
    std::exception_ptr failure;
    try {
      read = ReadSaveText(path);
    } catch (...) {
      // The exception is carried over to `Take`. If it escaped here, `stage` would stay at
      // `Reading` and the restore would wait for ever.
      failure = std::current_exception();
    }
    const std::scoped_lock lock(mutex);
    result = std::move(read);
    error = failure;
    stage = Stage::Done;
    finished.notify_all();
  }

  // Reads on the calling thread if the worker has not begun, and otherwise waits for it. The
  // result is moved out, so this can be called once only.
  SaveText Take() {
    Run();
    std::unique_lock lock(mutex);
    finished.wait(lock, [this] { return stage == Stage::Done; });
    if (error) std::rethrow_exception(error);
    return std::move(result);
  }

  const std::string path;
  const int deletionsBefore;
  std::mutex mutex;
  std::condition_variable finished;
  Stage stage = Stage::Waiting;
  SaveText result;
  std::exception_ptr error;
};

REFLECT(StageSaveManager) { FIELD(enableSaveLoad); }

void StageSaveManager::OnWake() {
  Super::OnWake();
  // Building the entities is itself a restore step, so steps with other priorities can be placed
  // before or after it.
  AddSaveRestoreRoutine<&StageSaveManager::InstantiateEntities>(this, GlobalVar::SaveRestoreExecuteOrder::Entity);
  Guarded([this] { StartReadingAhead(); });
}

void StageSaveManager::StartReadingAhead() {
  // A stage entered afresh deletes its save point before it reads: there is nothing to read ahead.
  const Handle<StageStateManager> state = StageStateManager::Instance();
  if (!state) return;
  const Ref<EnterStageArgs>& args = state->enterStageArgs;
  if (!args || args->savePoint == SavePoint::kFresh || !state->currentStage) return;
  auto ahead =
      std::make_shared<ReadAhead>(saveFileHandler.saveFilePath() + GetSaveFileName(CurrentStage(), args->savePoint));
  // On the file lane, so that it reads the file after any write still on its way.
  Workers::PostAhead([ahead] { ahead->Run(); }, Workers::Lane::Files);
  // The posted job holds its own share of the reading, so it can finish even if this manager lets
  // go of it first.
  readAhead_ = std::move(ahead);
}

void StageSaveManager::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void StageSaveManager::OnApplicationQuit() { Save(); }

void StageSaveManager::CreateSavePoint(int savePoint, bool async) {
  // Half a restored stage must never replace the whole one in the file.
  if (!enableSaveLoad || saveRestoreState_ != SaveRestoreState::Ended) return;
  // The last save's entity records stay for now, so that `SaveUnitComponentData` can put new ones
  // in their places. General records are set by key and simply start over.
  nextUnmatched_ = entityData().begin();
  generalData().clear();
  const std::string fileName = GetSaveFileName(CurrentStage(), savePoint);
  const std::string previousName = fileName + SaveFileHandlerBase::kPreviousSuffix;
  try {
    SaveGameData.Invoke();
  } catch (...) {
    // The cursor must not outlive a failed save: it points into a map that a later restore
    // replaces.
    DropUnmatchedRecords();
    throw;
  }
  // Removes what no entity handed over this time. If the last save held 1, 2 and 3 and only 1 and
  // 2 came, 3 goes here and does not return on the next load.
  DropUnmatchedRecords();
  SetSaveFileMetadata();
  saveFileHandler.WriteSaveFile(fileName, saveFileData_, async, previousName);
}

void StageSaveManager::AutoSave() { CreateSavePoint(SavePoint::kRunning, true); }
// Writes before it returns. Pausing and quitting rely on this, as the process may end before a
// worker gets to the file.
void StageSaveManager::Save() { CreateSavePoint(SavePoint::kRunning, false); }

void StageSaveManager::SaveGeneralData(const std::string& id, AnyValue record) {
  generalData()[id] = std::move(record);
}

// Works as a walk along the last save's order. With 1, 2, 3 stored and 1, 3 handed over, 1 takes
// its old place; 3 meets 2 instead, so 2 and 3 are both dropped and 3 is added again.
void StageSaveManager::SaveUnitComponentData(const std::string& unitId, Ref<EntityData> record) {
  if (nextUnmatched_ && *nextUnmatched_ != entityData().end() && (*nextUnmatched_)->key == unitId) {
    (*nextUnmatched_)->value = std::move(record);
    ++*nextUnmatched_;
    return;
  }
  DropUnmatchedRecords();
  AnyValue& stored = entityData()[unitId];
  // An id handed over twice in one save is logged and the later record wins. Old records cannot
  // cause this, as those not yet matched were dropped just above.
  if (!stored.isNull()) Log::Error("unit id duplicated {}", unitId);
  stored = record;
}

void StageSaveManager::DropUnmatchedRecords() {
  if (!nextUnmatched_) return;
  List<std::string> unmatched;
  // The cursor is cleared first, which makes a second call do nothing. The keys are collected
  // before anything is removed, so the loop never steps from an erased entry.
  for (auto entry = *std::exchange(nextUnmatched_, std::nullopt); entry != entityData().end(); ++entry) {
    unmatched.Add(entry->key);
  }
  for (const std::string& id : unmatched) entityData().Remove(id);
}

// Runs after the listeners on each save, because the general section was emptied before them.
void StageSaveManager::SetSaveFileMetadata() { SaveGeneralData(kVersionKey, stageSaveVersion); }

std::optional<std::string> StageSaveManager::GetSaveFileVersion() {
  const AnyValue version = generalData().Get(kVersionKey);
  return version.json().isText() ? std::optional(version.json().AsText()) : std::nullopt;
}

void StageSaveManager::LogDamagedRecord(const std::string& id, std::string_view fault) {
  Log::Error("The saved record {} cannot be read: {}", id, fault);
}

void StageSaveManager::ReceiveSceneData(const SceneData& data) {
  const Ref<EnterStageArgs> args = EnterStageArgs::FromSceneData(data);
  if (!args) return;
  const bool afresh = args->savePoint == SavePoint::kFresh;
  // What was read ahead belongs to the old game, so it is dropped with the file. A deletion that
  // fails is not allowed to stop the restore.
  if (afresh) {
    readAhead_ = nullptr;
    Guarded([] { DeleteSavePoint(SavePoint::kRunning); });
  }
  // A fresh start goes through the same path as a loaded one: with its running save point deleted,
  // the read finds no file and `isNewSave_` becomes true.
  RestoreSavePointData(afresh ? SavePoint::kRunning : args->savePoint);
}

void StageSaveManager::RestoreSavePointData(int savePoint) { StartRoutine(RestoreSavePointDataRoutine(savePoint)); }

Routine StageSaveManager::RestoreSavePointDataRoutine(int savePoint) {
  co_await NextFrame();
  const std::string stageId = CurrentStage().id;
  OstrelUtils::LogEvent("Stage loading start", {{"Stage id", stageId}});
  ReadSavePoint(GetSaveFileName(stageId, savePoint));

  co_await NextFrame();
  // Set only after the file was read, so a step registered from `OnGeneralDataLoaded` still joins
  // the queue.
  saveRestoreState_ = SaveRestoreState::Restoring;
  co_await onSaveRestoredRoutines_.StartRoutineQueue(this, {isNewSave_});
  // Ended comes before `OnSaveRestored`, so a listener of that event can already create a save
  // point.
  saveRestoreState_ = SaveRestoreState::Ended;
  Log::Info("Stage restore steps ended");
  OnSaveRestored.SafeInvoke();
  Log::Info("Stage save restore completed");

  StartRoutine(AutoSaveRoutine());
  OstrelUtils::LogEvent("Stage loading finish", {{"Stage id", stageId}});
}

void StageSaveManager::ReadSavePoint(const std::string& fileName) {
  // Whatever fails here, the restore must go on: the loading screen waits for its end.
  saveFileData_ = MakeRef<StageSaveData>();
  // Taken out whether it fits or not, so a later restore in this scene reads the file afresh.
  const std::shared_ptr<ReadAhead> ahead = std::exchange(readAhead_, nullptr);
  Guarded([&] {
    const std::string path = saveFileHandler.saveFilePath() + fileName;
    SaveText read = ahead && ahead->IsFor(path) ? ahead->Take() : ReadSaveText(path);
    const std::optional<std::string>& text = read.file;
    std::optional<std::string> json;
    if (text && SaveFileHandlerBase::IsIntactByDigest(path, read.digest)) {
      json = read.decoded ? std::move(read.text) : FileIO::DecodeText(*text);
    }
    if (text && !text->empty() && !json) Log::Error("save serialization error");
    if (json) {
      saveFileData_ =
          read.tree ? saveFileHandler.DeserializeSaveTree(*read.tree) : saveFileHandler.DeserializeSaveFile(json);
    }
    // No file or an empty one means a new game and is left alone. Text that was read but yields no
    // sections counts as damaged, like a file that fails its digest.
    if (!text || text->empty() || (json && !saveFileData_->empty())) return;
    // A damaged save point is kept aside rather than written over by the first autosave, and the stage goes on
    // from the save point before it; only when that one does not read either does the stage play anew.
    FileIO::KeepAside(path);
    Guarded([&] {
      const std::string previous = path + SaveFileHandlerBase::kPreviousSuffix;
      const std::string bytes = Files::TryRead(previous).value_or("");
      const std::optional<std::string> kept =
          SaveFileHandlerBase::IsIntact(previous, bytes) ? FileIO::DecodeText(bytes) : std::nullopt;
      if (!kept) return;
      if (Ref<StageSaveData> before = saveFileHandler.DeserializeSaveFile(kept); !before->empty()) {
        Log::Warning("{} goes on from the save point before its last write", fileName);
        saveFileData_ = std::move(before);
      }
    });
  });
  // Decided after the fallback, so a stage that goes on from the previous save point is not taken
  // for new. Listeners and steps that follow depend on this flag.
  isNewSave_ = saveFileData_->empty();
  Log::Info("Stage file loaded");
  OnGeneralDataLoaded.SafeInvoke();
  Log::Info("General data loaded");
}

// Goes one level deep: facilities packed in a car are visited, but nothing packed in those.
// Entries that hold no `EntityData` are passed over.
void StageSaveManager::ForEachSavedEntity(const std::function<void(const EntityData&)>& visit) {
  for (const auto& [id, value] : entityData()) {
    const Ref<EntityData> record = value.object().As<EntityData>();
    if (!record) continue;
    visit(*record);
    // A camp packed in its car keeps its facilities' records, with their ids, until it unfolds them again.
    if (const Ref<MainCampCarData> car = record->Find<MainCampCarData>()) {
      for (const Ref<EntityData>& facility : car->facilitiesDataDict.Values()) {
        if (facility) visit(*facility);
      }
    }
  }
}

int StageSaveManager::HighestSavedEntityId() {
  int highest = 0;
  const auto count = [&](const std::string& id) { highest = std::max(highest, TryParseInt(id).value_or(0)); };
  // Keys are counted apart from the records, since an entry whose record is unreadable still has
  // its id in use. An id that is no number counts as 0; keys 4 and 12 with a packed 15 give 15.
  for (const auto& [id, value] : entityData()) count(id);
  ForEachSavedEntity([&](const EntityData& record) { count(record.savedId()); });
  return highest;
}

int StageSaveManager::HighestSavedStatusEffectId() {
  int highest = 0;
  ForEachSavedEntity([&](const EntityData& record) {
    const Ref<EntityBasicData> basic = record.entityBasicData();
    for (const Ref<StatusEffectData>& effect :
         basic ? basic->statusEffectList.value_or(List<Ref<StatusEffectData>>()) : List<Ref<StatusEffectData>>()) {
      if (effect) highest = std::max(highest, effect->id);
    }
  });
  return highest;
}

// Reads the raw JSON. For an entry under key 3 whose `id` is the text 8, the answer is 8; an `id`
// that is not text is ignored and only the key counts.
int StageSaveManager::HighestSavedTableId(const std::string& id) {
  // Such a table stays as it was read until its owner takes it back: entries by id, each holding its id again.
  const AnyValue* stored = generalData().Find(id);
  if (!stored || !stored->json().isObject()) return 0;
  int highest = 0;
  const auto count = [&](const std::string& text) { highest = std::max(highest, TryParseInt(text).value_or(0)); };
  for (const Json::Member& entry : stored->json().members()) {
    count(entry.key);
    const Json* own = entry.value.isObject() ? entry.value.Find("id") : nullptr;
    if (own && own->isText()) count(own->AsText());
  }
  return highest;
}

Routine StageSaveManager::AutoSaveRoutine() {
  const float interval = GameConfigManager::Instance()->generalConfig()->autoSaveInterval;
  while (true) {
    co_await WaitSeconds(interval);
    // A save that throws is caught here, so the loop lives on and tries again after the next
    // interval.
    Guarded([this] { AutoSave(); });
  }
}

// Works in two passes: every object is made and given its record before the first setup runs, so
// no setup meets a half-filled stage. An entity that fails in either pass is destroyed and the
// others go on.
void StageSaveManager::InstantiateEntities() {
  const Handle<EntityFactory> factory = EntityFactory::Default();
  List<Handle<SceneObject>> objects;
  for (const AnyValue& value : entityData().Values()) {
    const Ref<EntityData> record = value.object().As<EntityData>();
    if (!record) continue;
    if (record->templatePath().empty()) {
      Log::Error("{} not found", record->entityConfigId);
      continue;
    }
    Handle<SceneObject> object;
    const bool made = Guarded([&] {
      object = factory->InstantiateEntityObject(*record->entityConfig());
      factory->SetObjectData(object, record);
    });
    made ? objects.Add(object) : DestroyNow(object);
  }
  for (Handle<SceneObject> object : objects) {
    if (!Guarded([&] { factory->RunEntitySetupPipeline(object); })) DestroyNow(object);
  }
}

void StageSaveManager::LoadSavePoint(int savePoint) {
  const Ref<EnterStageArgs> args = StageDataManager::Instance()->enterStageArgs();
  // Changes the shared request itself; the same object is then passed on to enter the stage again.
  args->savePoint = savePoint;
  Log::Info("LoadSavePoint{}", args->stageId);
  StageStateManager::Instance()->EnterStage(args);
}

// The comparison is strict. While priority 20 runs, a step of 10 has passed and is called at once,
// but steps of 20 and 30 are still queued.
bool StageSaveManager::HasPassed(int priority) const {
  return saveRestoreStarted() && priority < onSaveRestoredRoutines_.currentRunningPriority();
}

void StageSaveManager::AddSaveRestoreRoutine(const RestoreHandler& handler, int priority, bool isBlocking,
                                             std::string name) {
  // Removed first, so a handler registered twice is queued once, with its latest priority.
  RemoveSaveRestoreRoutine(handler);
  if (HasPassed(priority)) {
    handler(*this, {isNewSave_});
  } else {
    onSaveRestoredRoutines_.AddRoutine(handler, priority, isBlocking, std::move(name));
  }
}

// Unlike the handler overload, this does not take out an earlier registration, so adding the same
// item again is up to the caller.
void StageSaveManager::AddSaveRestoreRoutine(Ref<RestoreItem> item, int priority) {
  if (HasPassed(priority)) {
    item->eventHandler(*this, {isNewSave_});
  } else {
    onSaveRestoredRoutines_.AddRoutine(item, priority);
  }
}

void StageSaveManager::RemoveSaveRestoreRoutine(const RestoreHandler& handler) {
  onSaveRestoredRoutines_.RemoveRoutine(handler);
}

// Stage `s1` with save point 2 gives `StageSaveFile_s1_2.sav`. Changing the pattern would leave
// existing save points unfound.
std::string StageSaveManager::GetSaveFileName(const std::string& stageId, int savePoint) {
  return fmt::format("{}_{}_{}.sav", StageSaveFilePrefix, stageId, savePoint);
}

std::string StageSaveManager::GetSaveFileName(const StageConfig& stage, int savePoint) {
  return GetSaveFileName(stage.id, savePoint);
}

bool StageSaveManager::IsSavePointExists(int savePoint, const StageConfig& stage) {
  return saveFileHandler.IsSaveFileExists(GetSaveFileName(stage, savePoint));
}

void StageSaveManager::DeleteSavePoint(int savePoint) { DeleteSavePoint(savePoint, CurrentStage().id); }

// Refuses an id with a slash, backslash or null character, any of which would change the path. The
// length 3 is given because the set itself contains a null.
void StageSaveManager::DeleteSavePoint(int savePoint, const std::string& stageId) {
  // The id may come from a downloaded profile.
  if (stageId.find_first_of(std::string_view("/\\\0", 3)) != stageId.npos) {
    Log::Error("Not a stage id: {}", ToJson(stageId));
    return;
  }
  const std::string name = GetSaveFileName(stageId, savePoint);
  // Counted before the files go, so a reading made earlier is refused even if the deletion throws.
  ++deletions;
  // The generation before belongs to the stage that was played; a new one must never go on from it.
  saveFileHandler.DeleteSaveFileWithGenerations(name);
}

}  // namespace tide
