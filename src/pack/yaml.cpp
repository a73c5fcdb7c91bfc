/*
 * Reads YAML with yaml-cpp and rebuilds each document as a `Json` tree that knows its lines.
 * `ParseYaml` loads the documents, `Convert` descends through maps and sequences, and
 * `ScalarValue` decides the type of each scalar. Errors of the library leave as `ContentError`,
 * with lines counted from 1 where yaml-cpp counts from 0.
 */
#include "pack/yaml.h"

#include <yaml-cpp/yaml.h>

#include <set>

#include "pack/pack.h"

namespace tide {
namespace {

/// Locations point at these for as long as the process lives.
const std::string* Intern(const std::string& file) {
  // A set never moves its elements, so earlier pointers survive later insertions.
  static auto& files = *new std::set<std::string>();
  return &*files.insert(file).first;
}

Json ScalarValue(const YAML::Node& node) {
  const std::string& text = node.Scalar();
  // yaml-cpp tags quoted scalars with "!", so "12" in quotes stays text.
  const bool quoted = node.Tag() == "!";
  if (quoted || text.empty()) return text;
  if (text == "true" || text == "false") return text == "true";
  // Leading zeros mark a name, such as 001.
  if (text.size() > 1 && text[0] == '0' && text[1] != '.') return text;
  if (const std::optional<int64_t> integer = TryParseInt64(text)) return *integer;
  // Infinities and NaN stay text.
  if (const std::optional<double> real = TryParseDouble(text); real && std::isfinite(*real)) return *real;
  return text;
}

Json Convert(const YAML::Node& node, SourceLocation location) {
  Json json = node.IsScalar()     ? ScalarValue(node)
              : node.IsSequence() ? Json::MakeArray()
              : node.IsMap()      ? Json::MakeObject()
                                  : Json();
  json.location = location;
  for (const auto& entry : node) {
    if (node.IsSequence()) {
      json.Add(Convert(entry, {location.file, entry.Mark().line + 1}));
      continue;
    }
    // A map's value takes the line of its key, even if it starts further down.
    const SourceLocation at{location.file, entry.first.Mark().line + 1};
    const std::string key = entry.first.IsNull() ? "null" : entry.first.Scalar();
    if (json.Contains(key)) throw ContentError(at, fmt::format("'{}' stands twice in this map", key));
    json.members().push_back({key, Convert(entry.second, at)});
  }
  return json;
}

}  // namespace

List<Json> ParseYaml(const std::string& text, const std::string& file) {
  try {
    List<Json> documents;
    for (const YAML::Node& node : YAML::LoadAll(text)) {
      // Empty documents are dropped, so the list can be shorter than the file suggests.
      if (!node.IsNull()) documents.Add(Convert(node, {Intern(file), node.Mark().line + 1}));
    }
    return documents;
  } catch (const YAML::Exception& error) {
    throw ContentError({Intern(file), error.mark.line + 1}, error.msg);
  }
}

}  // namespace tide
