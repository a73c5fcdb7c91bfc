/*
 * Keeps a JSON object as text, and turns that text back into a map, JSON output or a typed struct.
 */
#include "game/data/tables/json_string_object.h"

#include "game/core/game_json_serialization_settings.h"

namespace tide {

REFLECT(JsonStringObject) { FIELD(stringPresentation); }

Map<std::string, Json> JsonStringObject::ToDictionary() const {
  Map<std::string, Json> dictionary;
  // Empty text is not valid JSON, so it is answered before the parser sees it.
  if (stringPresentation.empty()) return dictionary;
  const Json json = Json::Parse(stringPresentation);
  for (const auto& [key, value] : json.members()) dictionary[key] = value;
  return dictionary;
}

void JsonStringObject::ReadJson(const Json& json, JsonReader&) {
  // Arrays, numbers and null are refused, because ToDictionary reads the text by its members.
  if (!json.isObject()) throw FormatError("Expected an object");
  stringPresentation = json.ToString();
}

void JsonStringObject::WriteJson(JsonWriter& writer) const { writer.Write(ToDictionary()); }

bool JsonStringObject::Populate(const TypeInfo& type, void* value) const {
  return PopulateFromJson(stringPresentation, type, value,
                          GameJsonSerializationSettings::GameConfigParametersSerializationSettings);
}

}  // namespace tide
