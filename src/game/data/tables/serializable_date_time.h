#pragma once

#include "engine/engine.h"

namespace tide {

/// A date in a table, written as ISO 8601 text and taken as UTC.
struct SerializableDateTime {
  REFLECTED_STRUCT(SerializableDateTime)

  void Initialize(DateTime value) { tick = value.ticks; }
  DateTime dateTime() const { return {tick}; }
  operator DateTime() const { return dateTime(); }

  void ReadJson(const Json& json, JsonReader& reader);
  void WriteJson(JsonWriter& writer) const { writer.Write(dateTime()); }

  int64_t tick = 0;
};

}  // namespace tide
