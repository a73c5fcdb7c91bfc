/*
 * Stores a text or byte array as a record stream inside a file, and offers small helpers for plain
 * text files and CSV. Saving encodes the whole container before writing it. Loading reads the
 * file, decodes it and then checks that it holds the requested kind, so damage and a wrong kind
 * end differently.
 */
#include "game/core/files/file_io.h"

#include <sys/stat.h>

#include "engine/base/files.h"
#include "game/core/files/binary_record_stream.h"

namespace tide::FileIO {
namespace {

constexpr int kRootId = 1;
constexpr uint8_t kByteType = 0x02;

using Content = std::variant<std::string, Bytes>;

// Picks the branch by the first record after the header. Throws `FormatError` for anything but a
// text or a byte array closed by an end mark.
Content Decode(std::string_view container) {
  BinaryRecordReader reader(container);
  Content content;
  if (reader.PeekRecord() == BinaryRecord::Text) {
    reader.ReadRecord(BinaryRecord::Text);
    // Copied, because the reader only hands out a view into the container.
    content = std::string(reader.ReadText());
  } else {
    reader.ReadRecord(BinaryRecord::PrimitiveArray);
    const int size = reader.ReadInt();
    reader.Require(reader.ReadByte() == kByteType);
    content = ToBytes(reader.ReadRaw(size));
  }
  reader.Finish();
  return content;
}

std::string CsvLine(const List<std::string>& cells) {
  const auto quoted = [](const std::string& cell) { return Contains(cell, ",") ? '"' + cell + '"' : cell; };
  return Join(cells.Select(quoted), ",") + "\n";
}

}  // namespace

std::string EncodeContainer(std::string_view text) {
  BinaryRecordWriter writer;
  writer.WriteRecord(BinaryRecord::Text, kRootId);
  writer.WriteText(text);
  return writer.Finish();
}

std::string EncodeContainer(const Bytes& bytes) {
  BinaryRecordWriter writer;
  writer.WriteRecord(BinaryRecord::PrimitiveArray, kRootId);
  writer.WriteInt(bytes.count());
  writer.WriteByte(kByteType);
  writer.WriteRaw(AsText(bytes));
  return writer.Finish();
}

void SaveDataToFile(const std::string& path, std::string_view text) { Files::Write(path, EncodeContainer(text)); }

void SaveDataToFile(const std::string& path, const Bytes& bytes) { Files::Write(path, EncodeContainer(bytes)); }

template <class T>
std::optional<T> LoadFileData(const std::string& path) {
  const std::optional<std::string> container = Files::TryRead(path);
  // The empty file made here is read as no data by the next load, just as this one answers.
  if (!container) Files::Write(path, "");
  if (!container || container->empty()) return std::nullopt;
  try {
    Content content = Decode(*container);
    // A wrong kind is thrown past the handler below, which is meant for damaged streams, so the
    // caller can tell it from a missing save.
    if (!std::holds_alternative<T>(content)) throw Error(path + " holds another kind of data");
    return std::get<T>(std::move(content));
  } catch (const FormatError&) {
    Log::Error("save serialization error");
    return std::nullopt;
  }
}

std::optional<std::string> DecodeText(std::string_view container) {
  if (container.empty()) return std::nullopt;
  try {
    Content content = Decode(container);
    // A byte array matches nothing here and falls through to the same empty answer as a damaged
    // container.
    if (std::string* text = std::get_if<std::string>(&content)) return std::move(*text);
  } catch (const FormatError&) {
  }
  return std::nullopt;
}

// The template's body is visible only in this source file, so these two instantiations are what
// other callers link to. Another `T` would need its own line.
template std::optional<std::string> LoadFileData(const std::string& path);
template std::optional<Bytes> LoadFileData(const std::string& path);

void KeepAside(const std::string& path) {
  std::string aside;
  // The empty name forces the first pass. If ".damaged1" is taken, the loop goes on to
  // ".damaged2", so an earlier file that was set aside is not overwritten.
  for (int number = 1; aside.empty() || Files::Exists(aside); ++number)
    aside = fmt::format("{}.damaged{}", path, number);
  Files::Move(path, aside);
  Log::Warning("{} cannot be read and was kept as {}", Files::NameOf(path), aside);
}

bool Exists(const std::string& path) { return Files::Exists(path); }

void DeleteFile(const std::string& path) {
  // A missing file is only logged, not treated as an error.
  if (!Exists(path)) return Log::Info("NOT exists: {}", path);
  Log::Info("{} exists, deleting...", path);
  Files::Delete(path);
}

void CreateMissingFolder(const std::string& path) { Files::CreateFolder(path); }

int64_t GetModifiedDate(const std::string& path) {
  struct stat status{};
  if (!Exists(path) || stat(path.c_str(), &status) != 0) throw FileError("Cannot read the date of " + path);
  return status.st_mtime;
}

bool WriteStringToFile(const std::string& path, std::string_view text, bool append) {
  try {
    append ? Files::Append(path, text) : Files::Write(path, text);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

std::string ReadFileToStrings(const std::string& path) { return Join(ReadFileToStringsArray(path), ""); }

List<std::string> ReadFileToStringsArray(const std::string& path) {
  try {
    // The pairs must be replaced first, or "\r\n" would turn into two line breaks. "a\r\nb\n"
    // splits into "a", "b" and an empty part, which the next line drops because it only stands for
    // the final break.
    List<std::string> lines = Split(Replace(Replace(Files::Read(path), "\r\n", "\n"), "\r", "\n"), "\n");
    if (lines.back().empty()) lines.pop_back();
    return lines;
  } catch (const FileError&) {
    return {};
  }
}

void SaveDictToCSV(const std::string& path, const Map<std::string, Map<std::string, std::string>>& rows) {
  std::string text;
  for (const auto& [key, row] : rows) {
    // The text is empty only before the first row, so the header is written once. Values follow in
    // their own row's order and are not matched to the header by name, so the rows must share the
    // same columns. With no rows the file is written empty.
    if (text.empty()) text = Join(row.Keys(), ",") + "\n";
    text += CsvLine(row.Values());
  }
  Files::Write(path, text);
}

}  // namespace tide::FileIO
