#include "game/core/files/save_file_handler.h"

#include "engine/base/files.h"
#include "engine/base/workers.h"
#include "game/core/files/file_io.h"
#include "game/core/game_json_serialization_settings.h"
#include "game/ui/framework/popups/popup_manager.h"

namespace tide {
namespace {

struct SaveFailureNotice {
  bool told = false;
};

}  // namespace

std::string SaveFileHandlerBase::saveFilePath() { return Runtime::Current().options().dataFolder + "/"; }

const JsonSettings& SaveFileHandlerBase::serializeSettings() {
  return GameJsonSerializationSettings::SaveFileJsonSerializationSettings;
}

void SaveFileHandlerBase::DeleteSaveFile(const std::string& name) const { FileIO::DeleteFile(saveFilePath() + name); }

bool SaveFileHandlerBase::IsSaveFileExists(const std::string& name) const {
  return FileIO::Exists(saveFilePath() + name);
}

int64_t SaveFileHandlerBase::GetSaveFileModifiedDate(const std::string& name) const {
  return FileIO::GetModifiedDate(saveFilePath() + name);
}

void SaveFileHandlerBase::Write(const std::string& name, const std::function<std::string()>& serialize, bool async,
                                const std::string& previousName) const {
  std::string text;
  if (!Guarded([&] { text = serialize(); })) return;
  auto write = [path = saveFilePath() + name, previous = previousName.empty() ? "" : saveFilePath() + previousName,
                text = std::move(text)] {
    if (!previous.empty()) Files::KeepAs(path, previous);
    FileIO::SaveDataToFile(path, text);
  };
  if (async) {
    Workers::Post(
        std::move(write),
        [](std::exception_ptr error) {
          if (!error) return;
          TellThatSavesFail();
          std::rethrow_exception(error);
        },
        Workers::Lane::Files);
    return;
  }
  try {
    write();
  } catch (const FileError&) {
    TellThatSavesFail();
    throw;
  }
}

void SaveFileHandlerBase::TellThatSavesFail() {
  // Once a run: the game plays on, and each file keeps its last whole state, but what happens from now on may be lost.
  if (std::exchange(RunState<SaveFailureNotice>().told, true) || !PopupManager::Exists()) return;
  PopupManager::Instance()->ShowMessagePopup("save_failing_title", "save_failing_msg");
}

std::optional<std::string> SaveFileHandlerBase::Read(const std::string& name) const {
  if (!IsSaveFileExists(name)) return std::nullopt;
  return FileIO::LoadFileData<std::string>(saveFilePath() + name);
}

}  // namespace tide
