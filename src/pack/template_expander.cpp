/*
 * Expands a template's source into one tree by laying a node's own members over those of the
 * templates it uses. ExpandFile fills in parameters and hands the file to Apply, ApplyUse calls
 * ExpandFile again for each used template, and ApplyChild leads back to Apply for each child.
 * Later layers win over earlier ones, and a null removes a component or a child. `using_` holds
 * the paths under expansion, which turns a template that uses itself into an error instead of
 * endless recursion.
 */
#include "pack/template_expander.h"

namespace tide {
namespace {

using NodeShorthand = void (*)(Json& node, const Json& value);

// Built on first use, so a shorthand can be registered during static initialisation whatever order
// the source files are initialised in.
Map<std::string, NodeShorthand>& NodeShorthands() {
  static Map<std::string, NodeShorthand> shorthands;
  return shorthands;
}

// Returns a copy, since removing the member would end the life of a reference to it.
Json Take(Json& node, std::string_view key) {
  Json value = node[key];
  node.Remove(key);
  return value;
}

Json& MapAt(Json& node, std::string_view key) {
  Json* map = node.Find(key);
  return map ? *map : node.Set(key, Json::MakeObject());
}

// Null passes and counts as an empty map.
void ExpectMap(const Json& json, std::string_view what) {
  if (!json.isNull() && !json.isObject()) throw ContentError(json.location, fmt::format("Expected a map for {}", what));
}

const Json& ParameterValue(const Json& values, const std::string& name, SourceLocation location) {
  if (!values.Contains(name)) throw ContentError(location, "There is no parameter " + name);
  return values[name];
}

std::string SubstituteInText(std::string text, const Json& values, SourceLocation location) {
  // The search resumes behind the inserted value, so a `${` inside that value is not expanded
  // again. An unclosed `${` ends the loop and stays in the text. With `n` at 3, `Door_${n}`
  // becomes `Door_3`.
  for (size_t start = 0, end;
       (start = text.find("${", start)) != text.npos && (end = text.find('}', start)) != text.npos;) {
    const std::string value = ParameterValue(values, text.substr(start + 2, end - start - 2), location).AsText();
    text.replace(start, end - start + 1, value);
    start += value.size();
  }
  return text;
}

// `$speed` stands for the value itself and keeps its type, so a number stays a number. `${speed}`
// fails the letter test and is substituted as text.
bool IsWholeParameter(const std::string& text) {
  return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
}

void ExpandShorthands(Json& node) {
  // A shorthand may expand into another.
  for (size_t i = 0; i < node.members().size();) {
    const std::string key = node.members()[i].key;
    const NodeShorthand expand = NodeShorthands().Get(key);
    if (!expand) {
      ++i;
      continue;
    }
    // Taken out before expanding, so that the scan does not meet the same shorthand again. An
    // expansion must not put its own key back, or the loop would not end.
    const Json value = Take(node, key);
    try {
      expand(node, value);
    } catch (const FormatError& error) {
      throw ContentError(value.location, key + ": " + error.what());
    }
    // The expansion may have changed members anywhere in the node, so the scan starts over.
    i = 0;
  }
}

void ApplyComponent(Json& components, const std::string& key, Json fields) {
  if (fields.isNull()) {
    components.Remove(key);
    return;
  }
  // Renames the old component in place, so its position and fields survive and the new fields are
  // merged into them. If the old one is absent, the component is simply added.
  if (const Json replaced = Take(fields, "$replaces"); !replaced.isNull()) {
    const auto old = std::ranges::find(components.members(), replaced.AsText(), &Json::Member::key);
    if (old != components.members().end()) old->key = key;
  }
  Json* existing = components.Find(key);
  existing ? MergeJson(*existing, fields) : void(components.Set(key, fields));
}

}  // namespace

bool detail::RegisterNodeShorthand(const char* key, NodeShorthand expand) {
  return NodeShorthands().TryAdd(key, expand);
}

void MergeJson(Json& base, const Json& overrides) {
  // A different `$type` replaces the whole value, because fields of the old class should not mix
  // with those of the new one. Arrays are replaced whole too, and a null override is stored as
  // null rather than removing the member.
  const bool otherClass = overrides.Contains("$type") && overrides["$type"] != base["$type"];
  if (!base.isObject() || !overrides.isObject() || otherClass) {
    base = overrides;
    return;
  }
  if (overrides.location.file) base.location = overrides.location;
  for (const Json::Member& member : overrides.members()) {
    Json* existing = base.Find(member.key);
    existing ? MergeJson(*existing, member.value) : void(base.Set(member.key, member.value));
  }
}

void SubstituteParameters(Json& json, const Json& values) {
  if (json.isText() && Contains(json.AsText(), "$")) {
    // Kept aside because the assignment below replaces the whole value, its location included. A
    // whole parameter instead brings the location of its own value.
    const SourceLocation location = json.location;
    if (IsWholeParameter(json.AsText())) {
      json = ParameterValue(values, json.AsText().substr(1), location);
    } else {
      json = SubstituteInText(json.AsText(), values, location);
      json.location = location;
    }
    return;
  }
  for (Json& item : json.items()) SubstituteParameters(item, values);
  for (Json::Member& member : json.members()) {
    // Keys take the `${name}` form; a bare `$name` is left alone in them.
    member.key = SubstituteInText(member.key, values, member.value.location);
    SubstituteParameters(member.value, values);
  }
}

Json TemplateExpander::ExpandFile(Json source, const Json& arguments) {
  source.Remove("abstract");
  Json values = Take(source, "params");
  for (const Json::Member& argument : arguments.members()) {
    // Arguments this file does not declare are skipped, since they may belong to another template
    // in the same `use`; ApplyUse reports those that none of them declares.
    if (values.Contains(argument.key)) values.Set(argument.key, argument.value);
  }
  // A file without `params` is not substituted, so a `$` in its texts stays literal.
  if (!values.isNull()) SubstituteParameters(source, values);
  Json tree = Json::MakeObject();
  Apply(tree, std::move(source));
  return tree;
}

void TemplateExpander::Apply(Json& target, Json node) {
  ExpectMap(node, "an object");
  if (node.location.file) target.location = node.location;
  // Comes first, so that whatever a shorthand expands into, `use` and `with` included, is handled
  // below like written members.
  ExpandShorthands(node);
  const Json arguments = Take(node, "with");
  const Json use = Take(node, "use");
  // The used templates go in before the node's own members, which can then override them.
  if (!use.isNull()) {
    ApplyUse(target, use, arguments);
  } else if (!arguments.isNull()) {
    throw ContentError(arguments.location, "'with' needs a 'use' beside it");
  }

  for (const auto& [key, value] : node.members()) {
    if (key == "components") {
      ExpectMap(value, key);
      for (const Json::Member& component : value.members())
        ApplyComponent(MapAt(target, key), component.key, component.value);
    } else if (key == "children") {
      ExpectMap(value, key);
      for (const Json::Member& child : value.members()) ApplyChild(target, child.key, child.value);
    } else if (!value.isNull()) {
      // Plain members are replaced, not merged, and a null leaves the inherited value in place.
      target.Set(key, value);
    }
  }
}

void TemplateExpander::ApplyUse(Json& target, const Json& use, const Json& arguments) {
  // Gathers the parameters of all used templates, because they share one set of arguments and an
  // unknown name shows only after the last of them.
  Set<std::string> parameters;
  for (const Json& entry : use.isArray() ? use.items() : List<Json>{use}) {
    const std::string path = entry.AsText();
    const Json* source = lookup_(path);
    if (!source) throw ContentError(entry.location, "There is no template " + path);
    if (using_.Contains(path)) throw ContentError(entry.location, path + " uses itself");
    for (const Json::Member& parameter : (*source)["params"].members()) parameters.Add(parameter.key);

    using_.Add(path);
    Json used = ExpandFile(*source, arguments);
    using_.pop_back();
    // The object is named by the node that uses the template, not by the template.
    used.Remove("name");
    used.location = target.location;
    // Into an empty target the first template moves as it is; any further one is laid over it
    // member by member.
    if (target.members().empty()) {
      target = std::move(used);
    } else {
      Apply(target, std::move(used));
    }
  }
  for (const Json::Member& argument : arguments.members()) {
    if (parameters.Contains(argument.key)) continue;
    throw ContentError(argument.value.location, fmt::format("There is no parameter {}; expected one of: {}",
                                                            argument.key, Join(parameters.ToList(), ", ")));
  }
}

void TemplateExpander::ApplyChild(Json& parent, const std::string& key, const Json& node) {
  Json& children = MapAt(parent, "children");
  // `body/arm` steps into the existing child `body` and goes on with `arm`. Children along the way
  // must exist; the last part may be new.
  if (const size_t slash = key.find('/'); slash != key.npos) {
    Json* next = children.Find(key.substr(0, slash));
    if (!next) throw ContentError(node.location, "There is no child " + key.substr(0, slash));
    ApplyChild(*next, key.substr(slash + 1), node);
  } else if (node.isNull()) {
    children.Remove(key);
  } else if (node.Contains("copies")) {
    ApplyCopies(parent, key, node);
  } else {
    Apply(MapAt(children, key), node);
  }
}

void TemplateExpander::ApplyCopies(Json& parent, const std::string& key, Json node) {
  const Json copies = Take(node, "copies");
  // `copies` is either a count, where a negative one gives none, or a list with the overrides for
  // each copy.
  const List<Json> entries =
      copies.isArray() ? copies.items() : List<Json>(std::max(copies.AsInt(), 0), Json::MakeObject());
  for (int i = 0; i < entries.count(); ++i) {
    Json copy = node;
    MergeJson(copy, entries[i]);
    // `wolf` with 3 copies gives `wolf`, `wolf#2` and `wolf#3`. The first keeps the plain key and
    // so merges over an inherited child of that name.
    ApplyChild(parent, i == 0 ? key : fmt::format("{}#{}", key, i + 1), copy);
  }
}

}  // namespace tide
