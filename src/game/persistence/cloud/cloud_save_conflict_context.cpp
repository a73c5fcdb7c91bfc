#include "game/persistence/cloud/cloud_save_conflict_context.h"

namespace tide {

void CloudSaveConflictContext::Upload(Ref<PlayerSaveData> record, const std::string& fileName, Action<bool> callback,
                                      const char* note) {
  record->isLinkedToCloud = true;
  if (!record->cloudSaveID) record->cloudSaveID = Random::NewGuid();

  const SaveFileHandler<PlayerSaveData> handler;
  const auto onWritten = [record, fileName, handler, callback, note](const std::optional<CloudSaveInfo>& entry) {
    if (entry) {
      if (note) Log::Info(note);
      Log::Info("[CloudSave] Wrote to cloud - {} on {}", entry->name, entry->deviceName);
      record->cloudSaveTime = entry->modificationDate;
      // The copy is in the cloud even if the disk fails, and the caller must hear of it.
      Guarded([&] { handler.WriteSaveFile(fileName, record, false, fileName + SaveFileHandlerBase::kPreviousSuffix); });
    }
    callback(entry.has_value());
  };
  CloudSaveManager::Instance()->WriteSave(fileName, handler.SerializeSaveFile(record), {nullptr, onWritten});
}

void CloudSaveConflictContext::OverwriteLocal(RecordCallback callback) const {
  Log::Info("[CloudSave] Overwiting local save.");
  RemoteSave->cloudSaveTime = RemoteSaveInfo.modificationDate;
  Ref<PlayerSaveData> record;
  Guarded([&] {
    // The profile it replaces stays beside it as the state before, and both keep their digests.
    saveFileHandler.WriteSaveFile(RemoteSaveInfo.name, RemoteSave, false,
                                  RemoteSaveInfo.name + SaveFileHandlerBase::kPreviousSuffix);
    record = saveFileHandler.ReadSaveFile(RemoteSaveInfo.name);
    overwriteCallback(record);
  });
  callback(record);
}

}  // namespace tide
