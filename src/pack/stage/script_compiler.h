#pragma once

#include "pack/pack.h"

namespace tide {

/// What a stage's script calls its switches, variables, locations and the rest.
struct ScriptNames {
  /// Reads a script's declarations, and the locations of its scene.
  static ScriptNames Of(Pack& pack, const SourceDocument& script);

  /// By domain and name, the value that the game knows each by.
  Map<std::string, Map<std::string, Json>> values;
  Json speakers;
};

/// Turns the short forms of conditions and actions (docs/stages.md) into the fields of their records.
/// A mistake throws `ContentError`.
class ScriptCompiler {
 public:
  ScriptNames names;
  /// Texts that are written in place get keys that start so.
  std::string keyStem;
  /// Those texts, by their keys.
  Json texts = Json::MakeObject();

  /// `Config` is the condition or the action of a trigger or a tutorial step.
  template <class Config>
  Json Compile(const Json& entry);
  /// The same for a list, or for one entry that stands alone.
  template <class Config>
  Json CompileAll(const Json& entries) {
    Json compiled = Json::MakeArray();
    for (const Json& entry : AsList(entries)) compiled.Add(Compile<Config>(entry));
    return compiled;
  }

  /// The key of a text that is written in place; a key stays as it is.
  Json TextKey(const Json& text);

  static List<Json> AsList(const Json& json);
  static void AllowOnly(const Json& map, const List<std::string>& keys);

 private:
  Json Parameters(const TypeInfo& type, const Json& written);
  Json Fields(const TypeInfo& type, const Json& written);
  Json Value(const TypeInfo& type, const char* domain, const Json& written);
  Json Number(const Json& written);
  Json Lookup(const std::string& domain, const Json& name) const;
};

}  // namespace tide
