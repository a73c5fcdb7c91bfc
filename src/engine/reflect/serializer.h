#pragma once

#include <cstring>
#include <memory>

#include "engine/reflect/json.h"
#include "engine/reflect/type_info.h"

namespace tide {

class Asset;

struct JsonSettings {
  /// Writes and obeys "$type" where the actual class differs from the declared one.
  bool typeNames = true;
  bool indented = false;
  /// Lets classes read the short forms they declare with `SHORTHAND`.
  bool shorthands = false;
  /// A fault skips its member or element and is reported here; without a handler it throws.
  void (*onError)(const std::string& message, const std::string& path, const std::string& owner) = LogError;

  static void LogError(const std::string& message, const std::string& path, const std::string& owner);
};

/// What reading needs beyond JSON when the source is content. With it, unknown fields are faults.
class ContentContext {
 public:
  virtual ~ContentContext() = default;
  /// Points a `Handle` at the scene object or template that `path` names. Throws if there is none.
  virtual void ResolveHandle(const std::string& path, const TypeInfo& type, void* handle) = 0;
  virtual Ref<Object> ResolveAsset(const std::string& path) = 0;
  virtual void OnReference(const char* domain, const std::string& name, SourceLocation location) = 0;
  virtual void OnObjectRead(const Object& object, SourceLocation location) = 0;
  virtual void OnError(const std::string& message, SourceLocation location) = 0;
};

/// Fills values from JSON. Missing members keep what they held; containers are replaced.
class JsonReader {
 public:
  explicit JsonReader(const JsonSettings& settings = {}, ContentContext* content = nullptr)
      : settings_(settings), content_(content) {}

  /// Reports a fault as the settings say, and then answers false.
  bool TryRead(const Json& json, const TypeInfo& type, void* value);
  /// For use in a `ReadJson` or a shorthand: a fault in the value itself throws.
  void Read(const Json& json, const TypeInfo& type, void* value);
  template <class T>
  void Read(const Json& json, T& value) {
    Read(json, TypeOf<T>(), &value);
  }
  /// Reads members by name, without the class's own form or shorthand.
  void ReadFields(const Json& json, const TypeInfo& type, void* value);
  template <class T>
  void ReadFields(const Json& json, T& value) {
    ReadFields(json, TypeOf<T>(), &value);
  }

  const JsonSettings& settings() const { return settings_; }
  /// None unless the source is content.
  ContentContext* content() const { return content_; }

 private:
  struct Step {
    const std::string* key;
    int index;
  };

  bool ReadChild(Step step, const Json& json, const std::function<void()>& read);
  void ReadClass(const Json& json, const TypeInfo& type, void* value);
  void ReadField(const Json& json, const FieldInfo& field, void* owner);
  void ReadList(const Json& json, const TypeInfo& type, void* value);
  void ReadMap(const Json& json, const TypeInfo& type, void* value);
  void ReadObjectRef(const Json& json, const TypeInfo& type, void* value);
  void NoteReferences(const char* domain, const Json& json);
  void Report(const std::string& message, const Json& json);

  JsonSettings settings_;
  ContentContext* content_;
  std::vector<Step> path_;
  const TypeInfo* owner_ = nullptr;
};

/// What a writer was asked to write, kept to be turned into text later, on another thread. Values are taken as they
/// are at once: texts are copied, numbers kept unformatted, field keys and class names pointed at in their types, which
/// live as long as the program. Each step takes a byte and what it carries, in blocks that are filled in turn and never
/// move, so that taking a stage down writes memory in order and allocates once a block.
class JsonTape {
 public:
  JsonTape() = default;
  JsonTape(JsonTape&&) = default;
  JsonTape& operator=(JsonTape&&) = default;

  bool empty() const { return blocks_.empty(); }

 private:
  friend class JsonWriter;

  enum class Step : uint8_t {
    Null,
    False,
    True,
    Integer,
    Real32,
    Real64,
    Text,
    Key,
    FieldKey,
    TypeName,
    OpenArray,
    OpenObject,
    CloseArray,
    CloseObject,
  };
  struct Block {
    std::unique_ptr<char[]> bytes;
    size_t size = 0;
    /// Bytes written; the last block's grow as the tape does.
    size_t used = 0;
  };
  static constexpr size_t kBlockBytes = size_t{64} << 10;

  char* Reserve(size_t size) {
    if (size > room_) AddBlock(size);
    char* at = free_;
    free_ += size;
    room_ -= size;
    return at;
  }
  void Add(Step step) { *Reserve(1) = static_cast<char>(step); }
  template <class T>
  void Add(Step step, const T& value) {
    char* at = Reserve(1 + sizeof(T));
    *at = static_cast<char>(step);
    std::memcpy(at + 1, &value, sizeof(T));
  }
  void AddText(Step step, std::string_view text);
  void AddBlock(size_t size);

  std::vector<Block> blocks_;
  char* free_ = nullptr;
  size_t room_ = 0;
};

/// Streams values into one string, or onto a tape to be played into a string later.
class JsonWriter {
 public:
  explicit JsonWriter(const JsonSettings& settings = {}) : settings_(settings) {}
  /// Writes onto `tape`, which must outlive the writer; what the text would be, were it written now, is kept.
  JsonWriter(JsonTape& tape, const JsonSettings& settings) : settings_(settings), tape_(&tape) {}

  void Write(const TypeInfo& type, const void* value);
  template <class T>
  void Write(const T& value) {
    Write(TypeOf<T>(), &value);
  }
  /// Writes the object as its actual class, with "$type" if that is not `declared`.
  void WriteObject(const Object& object, const TypeInfo& declared);
  /// Writes what the tape holds, as the writer that made it would have written it then (given the same settings).
  void Play(const JsonTape& tape);

  // In line onto a tape: a stage takes hundreds of thousands of these.
  void Null() { tape_ ? tape_->Add(JsonTape::Step::Null) : PrintNull(); }
  void Bool(bool value) { tape_ ? tape_->Add(value ? JsonTape::Step::True : JsonTape::Step::False) : PrintBool(value); }
  void Integer(int64_t value) { tape_ ? tape_->Add(JsonTape::Step::Integer, value) : PrintInteger(value); }
  void Real(float value) { tape_ ? tape_->Add(JsonTape::Step::Real32, value) : PrintReal(value); }
  void Real(double value) { tape_ ? tape_->Add(JsonTape::Step::Real64, value) : PrintReal(value); }
  void Text(std::string_view value) { tape_ ? tape_->AddText(JsonTape::Step::Text, value) : PrintText(value); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void BeginObject() { Open('{'); }
  void Key(std::string_view key) { tape_ ? tape_->AddText(JsonTape::Step::Key, key) : PrintKey(key); }
  void EndObject() { Close('}'); }

  std::string TakeText() { return std::move(text_); }

 private:
  static constexpr int kMaxDepth = 200;

  void Open(char bracket) {
    if (!tape_ || depth_ >= kMaxDepth) return PrintOpen(bracket);
    tape_->Add(bracket == '[' ? JsonTape::Step::OpenArray : JsonTape::Step::OpenObject);
    ++depth_;
  }
  void Close(char bracket) {
    if (!tape_) return PrintClose(bracket);
    --depth_;
    tape_->Add(bracket == ']' ? JsonTape::Step::CloseArray : JsonTape::Step::CloseObject);
  }
  void PrintNull();
  void PrintBool(bool value);
  void PrintInteger(int64_t value);
  void PrintReal(float value);
  void PrintReal(double value);
  void PrintText(std::string_view value);
  void PrintKey(std::string_view key);
  void PrintOpen(char bracket);
  void PrintClose(char bracket);
  void BeginValue();
  void EndKey();
  void Quote(std::string_view text);
  void FieldKey(const std::string& key);
  void TypeName(const std::string& name);
  void WriteClass(const TypeInfo& type, const void* value, bool named);
  void WriteFields(const TypeInfo& type, const void* value);
  void WriteKey(const TypeInfo& type, const void* key);

  JsonSettings settings_;
  JsonTape* tape_ = nullptr;
  std::string text_;
  int depth_ = 0;
  bool first_ = true;
  bool afterKey_ = false;
};

template <class T>
std::string ToJson(const T& value, const JsonSettings& settings = {}) {
  JsonWriter writer(settings);
  writer.Write(value);
  return writer.TakeText();
}

/// Fills an existing value. False if the text, or the value as a whole, could not be read.
bool PopulateFromJson(std::string_view text, const TypeInfo& type, void* value, const JsonSettings& settings);
template <class T>
bool PopulateFromJson(std::string_view text, T& value, const JsonSettings& settings = {}) {
  return PopulateFromJson(text, TypeOf<T>(), &value, settings);
}

/// A default `T` (none, for a `Ref`) if the text cannot be read.
template <class T>
T FromJson(std::string_view text, const JsonSettings& settings = {}) {
  T value{};
  PopulateFromJson(text, value, settings);
  return value;
}

template <class T>
T FromJsonTree(const Json& json, const JsonSettings& settings = {}) {
  T value{};
  JsonReader(settings).TryRead(json, TypeOf<T>(), &value);
  return value;
}

/// Answers the object that a copy should point at in place of the given one.
using HandleRemap = std::function<Object*(Object*)>;

/// Copies the reflected fields. Records behind a `Ref` are copied too; assets stay shared.
void CopyValue(const TypeInfo& type, void* to, const void* from, const HandleRemap& remap = nullptr);
/// The same for an object of any class, an asset included.
Ref<Object> CloneObject(const Object& object);

template <class T>
T DeepCopy(const T& value) {
  T copy{};
  CopyValue(TypeOf<T>(), &copy, &value);
  return copy;
}

/// A reflected field by name, as JSON. These throw if there is no such field.
Json GetFieldValue(const Object& source, std::string_view name);
void SetFieldValue(Object& source, std::string_view name, const Json& value);
bool HasField(const TypeInfo& type, std::string_view name);
/// Calls a method declared with `METHOD`. False if the object has none of that name.
bool CallMethod(Object& target, std::string_view name, const Json& argument = {});
bool HasMethod(const TypeInfo& type, std::string_view name);

}  // namespace tide
