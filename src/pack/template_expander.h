#pragma once

#include "pack/pack.h"

namespace tide {

/// Resolves `use`, parameters, shorthands, paths and copies, leaving the plain tree that the game reads.
class TemplateExpander {
 public:
  /// Answers a template as it was written, or none.
  using Lookup = std::function<const Json*(const std::string& path)>;

  explicit TemplateExpander(Lookup lookup) : lookup_(std::move(lookup)) {}

  /// Throws `ContentError`.
  Json Expand(const Json& source) { return ExpandFile(source, {}); }

 private:
  Json ExpandFile(Json source, const Json& arguments);
  void Apply(Json& target, Json node);
  void ApplyUse(Json& target, const Json& use, const Json& arguments);
  void ApplyChild(Json& parent, const std::string& key, const Json& node);
  void ApplyCopies(Json& parent, const std::string& key, Json node);

  Lookup lookup_;
  List<std::string> using_;
};

/// Replaces `$name` (a whole value) and `${name}` (in a text or key) by the members of `values`.
/// Throws `ContentError` for a name that has no value.
void SubstituteParameters(Json& json, const Json& values);

}  // namespace tide
