/*
 * Keeps an append-only log of JSON lines, stamping each entry with the time.
 */
#include "platform/json_lines.h"

#include "engine/base/files.h"

namespace tide {

JsonLines::JsonLines(const std::string& fileName) : path_(Runtime::Current().options().dataFolder + "/" + fileName) {}

void JsonLines::Append(Json entry) const {
  entry.Set("time", DeviceClock::UtcNow().ToIso8601());
  try {
    // The size is checked before the write, so the last line may carry a file past the limit
    // before the next append moves it.
    if (Files::Exists(path_) && Files::SizeOf(path_) >= kMaxBytes) Files::Move(path_, path_ + ".old");
    Files::Append(path_, entry.ToString() + "\n");
  } catch (const FileError& error) {
    Log::Warning("Cannot write {}: {}", path_, error.what());
  }
}

void JsonLines::Delete() const {
  Files::Delete(path_);
  Files::Delete(path_ + ".old");
}

}  // namespace tide
