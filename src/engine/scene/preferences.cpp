/*
 * Keeps every preference as text in one map that is filled from a JSON file when the store is
 * made. Typed getters and setters convert to and from that text, and a change rewrites the whole
 * file.
 */
#include "engine/scene/preferences.h"

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/scene/runtime.h"

namespace tide::Preferences {
namespace {

struct Store {
  Store() {
    Guarded([this] {
      if (const std::optional<std::string> text = Files::TryRead(file)) PopulateFromJson(*text, values);
    });
  }

  void Save() const {
    Guarded([this] { Files::Write(file, ToJson(values, {.indented = true})); });
  }

  // Member initialisers run before the constructor's body, so the path is set by the time the body
  // reads the file.
  std::string file = Runtime::Current().options().dataFolder + "/preferences.json";
  Map<std::string, std::string> values;
};

Store& Current() { return RunState<Store>(); }

}  // namespace

bool HasKey(const std::string& key) { return Current().values.Contains(key); }

std::string GetString(const std::string& key, const std::string& fallback) {
  return Current().values.Get(key, fallback);
}

// Stored text that does not parse gives the fallback too: after storing "abc", asking with
// fallback 5 answers 5.
int GetInt(const std::string& key, int fallback) { return TryParseInt(GetString(key)).value_or(fallback); }

float GetFloat(const std::string& key, float fallback) { return TryParseFloat(GetString(key)).value_or(fallback); }

void SetString(const std::string& key, const std::string& value) {
  // An unchanged value costs no write. `HasKey` is needed because a missing key reads as empty
  // text, and storing empty text must still create the key.
  if (HasKey(key) && GetString(key) == value) return;
  Current().values[key] = value;
  Current().Save();
}

void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }

void SetFloat(const std::string& key, float value) { SetString(key, fmt::format("{}", value)); }

void DeleteKey(const std::string& key) {
  if (Current().values.Remove(key)) Current().Save();
}

void DeleteAll() {
  Current().values.clear();
  Current().Save();
}

}  // namespace tide::Preferences
