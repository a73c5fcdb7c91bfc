#pragma once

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

/// Streams values into one string.
class JsonWriter {
 public:
  explicit JsonWriter(const JsonSettings& settings = {}) : settings_(settings) {}

  void Write(const TypeInfo& type, const void* value);
  template <class T>
  void Write(const T& value) {
    Write(TypeOf<T>(), &value);
  }
  /// Writes the object as its actual class, with "$type" if that is not `declared`.
  void WriteObject(const Object& object, const TypeInfo& declared);

  void Null();
  void Bool(bool value);
  void Integer(int64_t value);
  void Real(float value);
  void Real(double value);
  void Text(std::string_view value);
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void BeginObject() { Open('{'); }
  void Key(std::string_view key);
  void EndObject() { Close('}'); }

  std::string TakeText() { return std::move(text_); }

 private:
  void BeginValue();
  void EndKey();
  void Open(char bracket);
  void Close(char bracket);
  void Quote(std::string_view text);
  void WriteClass(const TypeInfo& type, const void* value, bool named);
  void WriteFields(const TypeInfo& type, const void* value);
  void WriteKey(const TypeInfo& type, const void* key);

  JsonSettings settings_;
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

/// A copy that another thread may write out while the original lives on: it writes the same JSON as the original
/// would now. What a class does just before it is written is done to the original first; what it does after it was
/// read is not done to the copy.
void CopyValueForWriting(const TypeInfo& type, void* to, const void* from);
template <class T>
T CopyForWriting(const T& value) {
  T copy{};
  CopyValueForWriting(TypeOf<T>(), &copy, &value);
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
