#pragma once

#include <memory>
#include <optional>

#include "game/core/scenes/scene_data_receiver.h"
#include "game/core/singleton.h"
#include "game/persistence/stage_event_args.h"
#include "game/persistence/yield_routine_queue.h"

namespace tide {

class EntityData;
class StageConfig;

/// Writes the running stage's save points, and restores one when the stage's scene starts.
///
/// Whoever keeps stage state adds its record on `SaveGameData`, takes it back on `OnGeneralDataLoaded`, and registers
/// a step for what must happen in order: `AddSaveRestoreRoutine<&Beacon::Restore>(this, priority)`.
class StageSaveManager : public Singleton<StageSaveManager>, public ISceneDataReceiver {
  REFLECTED(StageSaveManager, Singleton<StageSaveManager>)

 public:
  MEMBER_ENUM(SaveRestoreState, NotStarted, Restoring, Ended);

  /// Records by key, in sections by name.
  using Section = Map<std::string, AnyValue>;
  using StageSaveData = Map<std::string, Section>;
  /// Takes `(const StageEventArgs&)`, or nothing.
  using RestoreHandler = YieldRoutineQueue<StageEventArgs>::Handler;
  using RestoreItem = YieldRoutineQueueItem<StageEventArgs>;

  static constexpr const char* StageSaveFilePrefix = "StageSaveFile";
  static constexpr const char* EntityDataKey = "EntityData";
  static constexpr const char* GeneralDataKey = "GeneralData";
  static constexpr const char* stageSaveVersion = "1.0.0";

  /// While a save point is written. A listener that throws leaves the previous file.
  Event<> SaveGameData;
  /// After the file was read, before the restore steps.
  Event<> OnGeneralDataLoaded;
  /// After the last restore step.
  Event<> OnSaveRestored;

  /// When false, no save point is written.
  bool enableSaveLoad = true;

  SaveRestoreState saveRestoreState() const { return saveRestoreState_; }
  bool saveRestoreStarted() const { return saveRestoreState_ != SaveRestoreState::NotStarted; }
  /// The save point that was read had no content.
  bool isNewSave() const { return isNewSave_; }

  // Writing.

  /// With `async` what the records hold is taken down at once, and a worker turns it into text and writes the file.
  /// Does nothing until the restore has ended.
  void CreateSavePoint(int savePoint, bool async);
  void AutoSave();
  void Save();
  void SaveGeneralData(const std::string& id, AnyValue record);
  void SaveUnitComponentData(const std::string& unitId, Ref<EntityData> record);
  void SetSaveFileMetadata();

  // Reading.

  /// A new `T` if the key is missing or its record is damaged. `T` is a `Record`, or any other reflected type.
  template <class T>
  Ref<T> GetGeneralData(const std::string& id);
  std::optional<std::string> GetSaveFileVersion();
  /// The highest number among the ids of the entities in the save point read, those packed in a camp's car
  /// included; 0 for none.
  int HighestSavedEntityId();
  /// The same among the status effects that the saved entities are under.
  int HighestSavedStatusEffectId();
  /// The highest number among the ids of the saved table of that key (keyed by id, each entry holding an `id` of
  /// its own); 0 for none.
  int HighestSavedTableId(const std::string& id);

  /// Starts the restore of the save point that the entry request names.
  void ReceiveSceneData(const SceneData& data) override;
  void RestoreSavePointData(int savePoint);
  /// Reloads the stage's scene from that save point.
  void LoadSavePoint(int savePoint);

  // Restore steps, by the priorities of `GlobalVar::SaveRestoreExecuteOrder`. One whose priority has passed runs at
  // once.

  /// Replaces an earlier registration of the same handler.
  void AddSaveRestoreRoutine(const RestoreHandler& handler, int priority, bool isBlocking = false,
                             std::string name = {});
  /// A step that a method of the owner takes, named after the method in the log.
  template <auto method, class Owner>
  void AddSaveRestoreRoutine(Owner* owner, int priority, bool isBlocking = false) {
    AddSaveRestoreRoutine(RestoreHandler(owner, method), priority, isBlocking, MethodName<method>());
  }
  void AddSaveRestoreRoutine(Ref<RestoreItem> item, int priority);
  void RemoveSaveRestoreRoutine(const RestoreHandler& handler);

  // Files.

  static std::string GetSaveFileName(const std::string& stageId, int savePoint);
  static std::string GetSaveFileName(const StageConfig& stage, int savePoint);
  static bool IsSavePointExists(int savePoint, const StageConfig& stage);
  /// Of the current stage.
  static void DeleteSavePoint(int savePoint);
  static void DeleteSavePoint(int savePoint, const std::string& stageId);

 protected:
  void OnWake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  Section& entityData() { return (*saveFileData_)[EntityDataKey]; }
  Section& generalData() { return (*saveFileData_)[GeneralDataKey]; }
  /// Lets go of the last save's records that this save has not come to, and makes the rest of its records anew.
  void DropUnmatchedRecords();
  bool HasPassed(int priority) const;
  /// Each saved entity record, then those packed in it.
  void ForEachSavedEntity(const std::function<void(const EntityData&)>& visit);
  static void LogDamagedRecord(const std::string& id, std::string_view fault);

  Routine RestoreSavePointDataRoutine(int savePoint);
  void ReadSavePoint(const std::string& fileName);
  void InstantiateEntities();
  /// The save point that the stage is entered with starts to be read and parsed on the file worker, while the scene
  /// is set up and its ground scanned; the restore takes what was read when it comes to it.
  void StartReadingAhead();
  Routine AutoSaveRoutine();

  struct ReadAhead;
  std::shared_ptr<ReadAhead> readAhead_;
  YieldRoutineQueue<StageEventArgs> onSaveRestoredRoutines_;
  /// None until a save point has been read.
  Ref<StageSaveData> saveFileData_;
  /// While a save gathers its records, the first of the last save's entity records that it has not yet come to. The
  /// entities mostly hand theirs over in the order they did last time, and each takes its place again rather than a
  /// new one; from the first that does not, the section is made in the order of this save as if it began empty.
  std::optional<Section::iterator> nextUnmatched_;
  SaveRestoreState saveRestoreState_ = SaveRestoreState::NotStarted;
  bool isNewSave_ = false;
};

template <class T>
Ref<T> StageSaveManager::GetGeneralData(const std::string& id) {
  const AnyValue* stored = generalData().Find(id);
  if (!stored) return MakeRef<T>();
  try {
    if (Ref<T> record = stored->As<Ref<T>>()) return record;
    LogDamagedRecord(id, "it is empty");
  } catch (const std::exception& error) {
    LogDamagedRecord(id, error.what());
  }
  return MakeRef<T>();
}

}  // namespace tide
