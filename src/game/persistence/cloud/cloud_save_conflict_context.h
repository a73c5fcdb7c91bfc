#pragma once

#include "game/core/files/save_file_handler.h"
#include "game/persistence/cloud/cloud_save_manager.h"
#include "game/persistence/player_save_data.h"

namespace tide {

/// A profile and a cloud copy that have diverged. Overwriting either side settles it.
class CloudSaveConflictContext {
 public:
  using RecordCallback = Action<const Ref<PlayerSaveData>&>;

  /// Links `record` to the cloud, uploads it, and on success stores the copy's date in it and in the local file.
  /// `note` is logged first on success.
  static void Upload(Ref<PlayerSaveData> record, const std::string& fileName, Action<bool> callback,
                     const char* note = nullptr);

  void OverwriteRemote(Action<bool> callback) const { Upload(LocalSave, RemoteSaveInfo.name, callback); }
  /// The callback gets the record that is now the profile, or none if the local file could not be replaced.
  void OverwriteLocal(RecordCallback callback) const;

  Ref<PlayerSaveData> LocalSave;
  Ref<PlayerSaveData> RemoteSave;
  CloudSaveInfo RemoteSaveInfo;
  SaveFileHandler<PlayerSaveData> saveFileHandler;
  /// Installs a record as the profile.
  RecordCallback overwriteCallback;
};

}  // namespace tide
