#pragma once

#include "engine/engine.h"

namespace tide {

/// The part of `SaveFileHandler<T>` that does not depend on `T`. Names are relative to the data folder.
class SaveFileHandlerBase {
 public:
  /// Beside a record's file: the whole state it had before its last write.
  static constexpr const char* kPreviousSuffix = ".previous";
  /// Beside a record's file and its previous state: a digest of what was written, so that a damage that still
  /// reads as a record (a digit for another) is told from the real thing.
  static constexpr const char* kDigestSuffix = ".sum";

  /// Whether `bytes`, read from the file at `path`, are what was last written there. A file with no digest beside
  /// it (written before digests were kept, or by hand) is taken as it is.
  static bool IsIntact(const std::string& path, std::string_view bytes);
  /// The same, for bytes whose digest was already made (by a worker that read them).
  static bool IsIntactByDigest(const std::string& path, const std::string& digest);

  /// The data folder, followed by "/".
  static std::string saveFilePath();
  static const JsonSettings& serializeSettings();
  /// Turns loose sections of a save into records.
  static JsonReader jsonObjectDeserializer() { return JsonReader(serializeSettings()); }

  void DeleteSaveFile(const std::string& name) const;
  /// The file with its previous state and their digests.
  void DeleteSaveFileWithGenerations(const std::string& name) const;
  bool IsSaveFileExists(const std::string& name) const;
  /// Whole seconds since 1970.
  int64_t GetSaveFileModifiedDate(const std::string& name) const;

 protected:
  /// With `previousName`, what the file held so far is kept under that name first, each with its digest. An `async`
  /// write calls `serialize` on the worker.
  void Write(const std::string& name, std::function<std::string()> serialize, bool async,
             const std::string& previousName = "") const;
  std::optional<std::string> Read(const std::string& name) const;

 private:
  /// A small notice that saving fails, once a run.
  static void TellThatSavesFail();
};

/// Stores records of one class as JSON in save containers. What cannot be read gives a new record.
template <class T>
class SaveFileHandler : public SaveFileHandlerBase {
 public:
  /// A failed write throws, or is logged if it is `async`. An `async` write takes down what the record holds before
  /// this returns, as the text would have it, and makes the text on a worker, so the record may change at once.
  void WriteSaveFile(const std::string& name, const Ref<T>& record, bool async = false,
                     const std::string& previousName = "") const {
    if (!async) return Write(name, [&] { return SerializeSaveFile(record); }, false, previousName);
    // Shared, for the copyable function that carries it to the worker; nothing changes it after this.
    const auto tape = std::make_shared<JsonTape>();
    if (!Guarded([&] { JsonWriter(*tape, serializeSettings()).Write(record); })) return;
    Write(
        name,
        [tape] {
          JsonWriter writer(serializeSettings());
          writer.Play(*tape);
          return writer.TakeText();
        },
        true, previousName);
  }
  Ref<T> ReadSaveFile(const std::string& name) const { return DeserializeSaveFile(Read(name)); }

  std::string SerializeSaveFile(const Ref<T>& record) const { return ToJson(record, serializeSettings()); }
  Ref<T> DeserializeSaveFile(const std::optional<std::string>& text) const {
    const Ref<T> record = text && !text->empty() ? FromJson<Ref<T>>(*text, serializeSettings()) : nullptr;
    return record ? record : MakeRef<T>();
  }
  /// The same for text already parsed.
  Ref<T> DeserializeSaveTree(const Json& tree) const {
    const Ref<T> record = FromJsonTree<Ref<T>>(tree, serializeSettings());
    return record ? record : MakeRef<T>();
  }
};

}  // namespace tide
