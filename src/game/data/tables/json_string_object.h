#pragma once

#include "engine/engine.h"

namespace tide {

/// A JSON object kept as text, and parsed into whatever its reader needs. In content it is written as a plain map.
struct JsonStringObject {
  REFLECTED_STRUCT(JsonStringObject)

  JsonStringObject() = default;
  explicit JsonStringObject(std::string text) : stringPresentation(std::move(text)) {}

  /// None without text. Members that do not fit are logged and keep their defaults.
  template <class T>
  Ref<T> ToObject() const {
    if (stringPresentation.empty()) return nullptr;
    Ref<T> value = MakeRef<T>();
    return Populate(TypeOf<T>(), value.get()) ? value : nullptr;
  }
  /// Throws `FormatError` for damaged text.
  Map<std::string, Json> ToDictionary() const;

  void ReadJson(const Json& json, JsonReader& reader);
  void WriteJson(JsonWriter& writer) const;

  std::string stringPresentation;

 private:
  bool Populate(const TypeInfo& type, void* value) const;
};

}  // namespace tide
