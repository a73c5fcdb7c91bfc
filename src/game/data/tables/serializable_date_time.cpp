/*
 * Takes a table's date from JSON text and keeps it as ticks, throwing on JSON that is not text or
 * does not parse.
 */
#include "game/data/tables/serializable_date_time.h"

namespace tide {

REFLECT(SerializableDateTime) { FIELD(tick); }

void SerializableDateTime::ReadJson(const Json& json, JsonReader&) {
  const std::optional<DateTime> date = json.isText() ? DateTime::TryParse(json.AsText()) : std::nullopt;
  if (!date) throw FormatError("Expected a date, not " + json.ToString());
  Initialize(*date);
}

}  // namespace tide
