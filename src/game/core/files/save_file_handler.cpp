#include "game/core/files/save_file_handler.h"

#include "engine/base/files.h"
#include "engine/base/workers.h"
#include "game/core/files/file_io.h"
#include "game/core/game_json_serialization_settings.h"
#include "game/ui/framework/popups/popup_manager.h"

namespace tide {
namespace {

struct SaveFailureNotice {
  /// The screen's popups that told it. A screen that gives way to another, as the title to the stage that the
  /// shortcut goes into, takes its notice with it before the player could read it.
  Handle<PopupManager> toldBy;
};

}  // namespace

std::string SaveFileHandlerBase::saveFilePath() { return Runtime::Current().options().dataFolder + "/"; }

const JsonSettings& SaveFileHandlerBase::serializeSettings() {
  return GameJsonSerializationSettings::SaveFileJsonSerializationSettings;
}

void SaveFileHandlerBase::DeleteSaveFile(const std::string& name) const { FileIO::DeleteFile(saveFilePath() + name); }

void SaveFileHandlerBase::DeleteSaveFileWithGenerations(const std::string& name) const {
  // The state before goes first: a kill halfway must never leave it to stand in for the deleted file.
  const std::string path = saveFilePath() + name;
  for (const std::string& kept : {path + kPreviousSuffix, path + kPreviousSuffix + kDigestSuffix}) Files::Delete(kept);
  DeleteSaveFile(name);
  Files::Delete(path + kDigestSuffix);
}

bool SaveFileHandlerBase::IsIntact(const std::string& path, std::string_view bytes) {
  return IsIntactByDigest(path, Md5Hex(bytes));
}

bool SaveFileHandlerBase::IsIntactByDigest(const std::string& path, const std::string& actual) {
  const std::optional<std::string> digest = Files::TryRead(path + kDigestSuffix, 64);
  if (!digest || *digest == actual) return true;
  // A write stopped between the new digest and the new file leaves the file as it was, which the digest kept with
  // the state before names: whole, only not the newest.
  if (Files::TryRead(path + kPreviousSuffix + kDigestSuffix, 64) == actual) return true;
  Log::Warning("{} does not match the digest written with it", Files::NameOf(path));
  return false;
}

bool SaveFileHandlerBase::IsSaveFileExists(const std::string& name) const {
  return FileIO::Exists(saveFilePath() + name);
}

int64_t SaveFileHandlerBase::GetSaveFileModifiedDate(const std::string& name) const {
  return FileIO::GetModifiedDate(saveFilePath() + name);
}

void SaveFileHandlerBase::Write(const std::string& name, std::function<std::string()> serialize, bool async,
                                const std::string& previousName) const {
  const std::string path = saveFilePath() + name;
  const std::string previous = previousName.empty() ? "" : saveFilePath() + previousName;
  const auto write = [path, previous](const std::string& text) {
    if (previous.empty()) return FileIO::SaveDataToFile(path, text);
    // Each step leaves a file and its digest that agree, or a file that disagrees with its digest while the one
    // before it agrees with its own: a kill anywhere loads a whole state.
    // A file set aside as damaged, or damaged since, leaves the state before it, and its digest, as they are.
    if (const std::optional<std::string> kept = Files::TryRead(path); kept && IsIntact(path, *kept)) {
      Files::KeepAs(path, previous);
      // Made from what is kept, not copied from the file's own digest: a write that failed after its digest
      // leaves the file with a digest of what never came.
      Files::Write(previous + kDigestSuffix, Md5Hex(*kept));
    }
    const std::string container = FileIO::EncodeContainer(text);
    Files::Write(path + kDigestSuffix, Md5Hex(container));
    Files::Write(path, container);
  };
  if (async) {
    // The text is made before the file is touched, so a record that cannot be written leaves the file as it was.
    Workers::Post([write, serialize = std::move(serialize)] { write(serialize()); },
                  [](std::exception_ptr error) {
                    if (!error) return;
                    try {
                      std::rethrow_exception(error);
                    } catch (const FileError&) {
                      TellThatSavesFail();
                      throw;
                    }
                  },
                  Workers::Lane::Files);
    return;
  }
  std::string text;
  if (!Guarded([&] { text = serialize(); })) return;
  try {
    write(text);
  } catch (const FileError&) {
    TellThatSavesFail();
    throw;
  }
}

void SaveFileHandlerBase::TellThatSavesFail() {
  // Once a screen: the game plays on, and each file keeps its last whole state, but what happens from now on may be
  // lost. A write that fails before there is anywhere to show the notice, as at start-up, leaves it to the next.
  if (!PopupManager::Exists()) return;
  const Handle<PopupManager> popups = PopupManager::Instance();
  if (std::exchange(RunState<SaveFailureNotice>().toldBy, popups) == popups) return;
  // Beside a dialog that is open, never in its place: the player still has to answer it.
  popups->ShowNotice("save_failing_title", "save_failing_msg");
}

std::optional<std::string> SaveFileHandlerBase::Read(const std::string& name) const {
  if (!IsSaveFileExists(name)) return std::nullopt;
  return FileIO::LoadFileData<std::string>(saveFilePath() + name);
}

}  // namespace tide
