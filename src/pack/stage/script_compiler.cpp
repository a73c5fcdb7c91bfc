/*
 * Turns each short entry into a kind and a `parameters` object whose shape follows the reflected
 * type of that kind's record. Compile checks the kind and lets the config create its parameters,
 * and Parameters then rewrites the written value to fit their type. Fields and Value call each
 * other down through nested records until a value becomes a text key, a team number or a looked-up
 * name, or stays as written. A caller sets `names` and `keyStem` before compiling and collects
 * `texts` afterwards, since inline texts leave a mere key in the result.
 */
#include "pack/stage/script_compiler.h"

#include "engine/reflect/members.h"
#include "game/core/global_var.h"
#include "game/stage/triggers/params/condition_params.h"
#include "game/stage/triggers/params/entity_action_params.h"
#include "game/stage/triggers/params/flow_action_params.h"
#include "game/stage/triggers/params/stage_action_params.h"
#include "game/stage/triggers/trigger_config.h"
#include "game/stage/tutorial/tutorial_action_params.h"
#include "game/stage/tutorial/tutorial_config.h"

namespace tide {
namespace {

using namespace TriggerDomain;

// Gives newly built Json the location of what it was made from, so that later errors point at the
// author's text.
Json At(SourceLocation location, Json json) {
  json.location = location;
  return json;
}

// The result is null when there is no such field; ExpandBareValue, FillInObvious and Fields all
// test for that.
const FieldInfo* FindField(const TypeInfo& type, const std::string& name) {
  return detail::FindMember(type, nullptr, &TypeInfo::fields, [&](const std::string& field) { return field == name; })
      .info;
}

/// The first of the fields that the class has.
std::string OneOf(const TypeInfo& type, const List<std::string>& fields) {
  // ExpandOperators takes an empty result to mean that the class has none of these fields.
  return fields.Find([&](const std::string& field) { return HasField(type, field); });
}

/// The field that a value on its own fills.
std::string MainField(const TypeInfo& type) {
  // These records take a bare value in a named field rather than by the position rule below.
  if (&type == &TypeOf<DialogActionParams>()) return "msg";
  if (&type == &TypeOf<SetMapLocationIndicatorActionParams>()) return "location";
  if (type.IsA(TypeOf<EntityRemovalParams>())) return "entityId";
  // A class without fields of its own hands the question to its base. The name is empty when the
  // whole chain has no field, and a bare value is then refused.
  if (type.fields.empty()) return type.base ? MainField(*type.base) : "";
  return type.fields[0].name;
}

// Tells a text written in place from a map of fields: `{en: Hello}` given to a dialog goes into
// `msg` as a whole, instead of `en` being taken for a field.
bool IsInlineText(const Json& json) { return json.Contains("en"); }

Json ExpandBareValue(const TypeInfo& type, const Json& written) {
  // A kind written without a value starts from no fields and leaves the rest to FillInObvious and
  // the record's defaults.
  if (written.isNull()) return At(written.location, Json::MakeObject());
  const FieldInfo* main = FindField(type, MainField(type));
  const bool namesFields = written.isObject() && !IsInlineText(written);
  // With a lone field of class type, a map that does not name that field is taken as the field's
  // content. If the field is `amount`, `{KillCount: wolf}` becomes `{amount: {KillCount: wolf}}`,
  // while `{amount: 3}` stays as it is.
  const bool isRewardOrFigure =
      main && type.fields.count() == 1 && main->type().kind == TypeInfo::Kind::Class && !written.Contains(main->name);
  if (namesFields && !isRewardOrFigure) return written;
  // One switch sets four fields here: `true` gives fog on and the other three off, `false` turns
  // all four on.
  if (&type == &TypeOf<SetCutsceneModeActionParams>()) {
    const bool leaves = !written.AsBool();
    return Json::MakeObject({{"fog", true}, {"playerInput", leaves}, {"gameTime", leaves}, {"removeEntities", leaves}});
  }
  if (!main) throw ContentError(written.location, "This takes no value");
  return At(written.location, Json::MakeObject({{main->name, written}}));
}

/// Rewrites `atLeast: 3` and `add: 1` into a mode and an amount.
void ExpandOperators(const TypeInfo& type, Json& fields) {
  static const Map<std::string, std::string> comparisons{{"above", "GreaterThan"},
                                                         {"atLeast", "GreaterThanEqualTo"},
                                                         {"below", "LessThan"},
                                                         {"atMost", "LessThanEqualTo"},
                                                         {"equals", "Equal"}};
  static const Map<std::string, std::string> assignments{
      {"add", "Add"}, {"subtract", "Subtract"}, {"multiply", "Multiply"}, {"divide", "Divide"}};
  // The name of the mode field picks the vocabulary: `mode` takes the assignments, the other two
  // the comparisons. These are looked up as reflected field names, so they must be spelled as the
  // records spell them.
  const std::string modeField = OneOf(type, {"comparison", "comparsion", "mode"});
  const std::string amountField = OneOf(type, {"quantity", "juice", "value"});
  if (modeField.empty() || amountField.empty()) return;
  for (const auto& [word, mode] : modeField == "mode" ? assignments : comparisons) {
    if (!fields.Contains(word)) continue;
    // The first word has already set the mode when a second is met, so `{atLeast: 3, below: 9}` is
    // refused, and so is a word beside an explicit mode.
    if (fields.Contains(modeField))
      throw ContentError(fields.location, "Only one comparison or operation fits in an entry");
    fields.Set(modeField, mode);
    // The value is copied before Set, which changes the same members that the reference points
    // into.
    fields.Set(amountField, Json(fields[word]));
    fields.Remove(word);
  }
}

/// What an author who leaves a field out means, where that is not the record's default.
void FillInObvious(const TypeInfo& type, Json& fields) {
  // Fills gaps without touching what the author wrote.
  const auto assume = [&](const char* field, Json value) {
    if (!fields.Contains(field)) fields.Set(field, std::move(value));
  };
  if (const FieldInfo* value = FindField(type, "value"); value && &value->type() == &TypeOf<bool>())
    assume("value", true);
  if (type.IsA(TypeOf<SpawnActionParams>())) assume("quantity", 1);
  if (&type == &TypeOf<InventoryConditionParams>()) assume("slotIdx", -1);
  // The last part of the path names the button: `Shop/Buy` gives `Buy`.
  if (&type == &TypeOf<TutorialActionButtonParams>() && fields.Contains("buttonObjectPath"))
    assume("buttonName", Split(fields["buttonObjectPath"].AsText(), "/").back());
}

void RefuseHiddenFields(const TypeInfo& type, const Json& fields) {
  if (!type.IsA(TypeOf<TriggerParams>())) return;
  // Which fields are hidden can depend on the values of others, so the fields are read into a real
  // record, which is then asked. They must already have been through Fields, because the reader
  // expects the record's form.
  const auto params = MakeObject<TriggerParams>(type);
  // Faulty values are reported later, when the asset is read.
  const JsonSettings lenient{.shorthands = true, .onError = [](const auto&, const auto&, const auto&) {}};
  JsonReader(lenient).TryRead(fields, type, detail::ValueOf(*params));
  for (const std::string& field : params->HiddenFields()) {
    if (fields.Contains(field))
      throw ContentError(fields[field].location, field + " means nothing beside the other fields");
  }
}

bool IsOptionalProperty(const TypeInfo& type) {
  return &type == &TypeOf<TriggerPropertyFloat>() || &type == &TypeOf<TriggerPropertyBool>() ||
         &type == &TypeOf<TriggerPropertyStatusEffect>();
}

bool IsDeclaredByScript(const std::string& domain) {
  return List<std::string>{kLocation, kSwitch, kVariable, kObjective, kAchievement, kTrigger}.Contains(domain);
}

// Integers pass through without a check against the known teams; names are turned into their
// numbers.
Json TeamNumber(const Json& team) {
  using namespace GlobalVar::Team;
  static const Map<std::string, int> teams{
      {"any", Default}, {"player", PlayerTeam}, {"enemy", EnemyTeam}, {"neutral", NeutralTeam}};
  if (team.isInteger()) return team;
  if (!teams.Contains(team.AsText())) throw ContentError(team.location, "A team is one of " + Join(teams.Keys(), ", "));
  return teams.At(team.AsText());
}

}  // namespace

// An entry is either the text `Kind` or a map with the single member `Kind: value`; empty maps and
// maps with two kinds are refused.
template <class Config>
Json ScriptCompiler::Compile(const Json& entry) {
  if (!entry.isText() && entry.members().size() != 1)
    throw ContentError(entry.location, "Expected 'Kind' or 'Kind: ...'");
  const std::string kind = entry.isText() ? entry.AsText() : entry.members()[0].key;
  // Relies on the kind being the first field declared in each `Config`.
  const FieldInfo& kindField = TypeOf<Config>().fields[0];
  if (!kindField.type().enumInfo->TryParse(kind, false)) {
    const auto kinds =
        kindField.type().enumInfo->members.Select([](const EnumInfo::Member& member) { return member.name; });
    throw ContentError(entry.location, fmt::format("There is no kind {}; expected one of {}", kind, Join(kinds, ", ")));
  }

  Json compiled = At(entry.location, Json::MakeObject({{kindField.name, kind}}));
  // The config is read with nothing but its kind, so that InitParameters can create the matching
  // parameters. Their runtime type then steers the conversion of the written value.
  auto config = FromJsonTree<Config>(compiled);
  config.InitParameters();
  // Takes the entry's location, so an error about a value that was left out still has a place to
  // point to.
  const Json written = At(entry.location, entry[kind]);
  if (config.parameters) {
    compiled.Set("parameters", Parameters(config.parameters->GetType(), written));
  } else if (!written.isNull()) {
    throw ContentError(entry.location, kind + " takes no value");
  }
  return compiled;
}

// The body of Compile is in this source file while CompileAll in the header calls it, so each
// config type needs its instantiation here or the program fails to link.
template Json ScriptCompiler::Compile<TriggerConditionConfig>(const Json&);
template Json ScriptCompiler::Compile<TriggerActionConfig>(const Json&);
template Json ScriptCompiler::Compile<TutorialConditionConfig>(const Json&);
template Json ScriptCompiler::Compile<TutorialActionConfig>(const Json&);

// The order matters: bare values get field names first, operators then become mode and amount, and
// defaults fill what is still missing. Fields converts afterwards, so defaults are converted like
// written values. With a `comparison` and a FloatVar `quantity`, `{atLeast: 3}` becomes
// GreaterThanEqualTo and 3, and the 3 then becomes `{value: 3}`.
Json ScriptCompiler::Parameters(const TypeInfo& type, const Json& written) {
  Json fields = ExpandBareValue(type, written);
  ExpandOperators(type, fields);
  FillInObvious(type, fields);
  fields = Fields(type, fields);
  RefuseHiddenFields(type, fields);
  fields.Set("$type", type.name);
  return fields;
}

// Members that match no field stay as they are and raise no error here.
Json ScriptCompiler::Fields(const TypeInfo& type, const Json& written) {
  Json fields = written;
  for (Json::Member& member : fields.members()) {
    if (const FieldInfo* field = FindField(type, member.key))
      member.value = At(member.value.location, Value(field->type(), field->domain, member.value));
  }
  return fields;
}

Json ScriptCompiler::Value(const TypeInfo& type, const char* domain, const Json& written) {
  // The domain is passed on to the elements, so each name in a list is looked up by itself. A lone
  // value becomes a list of one.
  if (type.kind == TypeInfo::Kind::List) {
    Json items = Json::MakeArray();
    for (const Json& item : AsList(written)) items.Add(At(item.location, Value(type.element(), domain, item)));
    return items;
  }
  if (type.kind == TypeInfo::Kind::Optional) return Value(type.element(), domain, written);
  // Tested before the class case below, which would take the short forms for maps of fields.
  if (&type == &TypeOf<FloatVar>()) return Number(written);
  // Giving a value at all switches the property on. The wrapped value goes through Fields, so it
  // is converted by its own type and domain.
  if (IsOptionalProperty(type)) return Fields(type, Json::MakeObject({{"enabled", true}, {"value", written}}));
  // A text names one of the script's speakers, whose data is inserted as declared. A map falls
  // through to the class case and is read as fields.
  if (&type == &TypeOf<DialogActionParams::AvatarData>() && written.isText()) {
    if (!names.speakers.Contains(written.AsText()))
      throw ContentError(written.location, "The script has no speaker " + written.AsText());
    return names.speakers[written.AsText()];
  }
  if (type.kind == TypeInfo::Kind::Class) return Fields(type, written);

  const std::string meaning = domain ? domain : "";
  if (meaning == "text") return TextKey(written);
  if (meaning == kTeam) return TeamNumber(written);
  // Names in other domains are left as written; those the script declares must resolve.
  return IsDeclaredByScript(meaning) ? Lookup(meaning, written) : written;
}

// With the variable `gold` at index 2, `3` gives `{value: 3}`, `gold` gives type `variable` with
// varIndex 2, and `[1, 4]` gives a `randomInt` from 1 to 4.
Json ScriptCompiler::Number(const Json& written) {
  if (written.isNumber()) return Json::MakeObject({{"value", written}});
  if (written.isText()) return Json::MakeObject({{"type", "variable"}, {"varIndex", Lookup(kVariable, written)}});
  if (const List<Json>& range = written.items(); range.count() == 2) {
    // Both ends must be integers for a whole-number range: `[1, 4.5]` becomes `randomFloat`.
    const char* type = range[0].isInteger() && range[1].isInteger() ? "randomInt" : "randomFloat";
    return Json::MakeObject({{"type", type}, {"randMin", range[0]}, {"randMax", range[1]}});
  }
  // The size is tested first, so the first member exists when its key is parsed.
  if (written.members().size() != 1 || !TryParseTo<FloatVarRefType>(written.members()[0].key))
    throw ContentError(written.location,
                       "Expected a number, a variable, [least, most] or a figure such as {KillCount: wolf}");
  const auto& [figure, id] = written.members()[0];
  return Json::MakeObject({{"type", "special"}, {"varRefType", figure}, {"varRefId", id.isNull() ? Json("") : id}});
}

Json ScriptCompiler::Lookup(const std::string& domain, const Json& name) const {
  const Map<std::string, Json> known = names.values.Get(domain);
  // Raw numbers are accepted if they are -1 or a value that the script has. With door 0 and lamp
  // 1, both `lamp` and `1` give 1, while `5` is refused unless something is named so.
  if (name.isInteger() && (name.AsInt() == -1 || known.Values().Contains(name))) return name;
  if (const Json* value = known.Find(name.AsText())) return *value;
  throw ContentError(name.location, fmt::format("The script has no {} '{}'; it has: {}", domain, name.AsText(),
                                                Join(known.Keys(), ", ")));
}

// Numbers count up until a free key is found: two texts under the stem `Stages_One_start` get `_1`
// and `_2`, even if they are alike. The order of compilation thus decides the keys, and a text
// added earlier in an entry shifts the later ones.
Json ScriptCompiler::TextKey(const Json& text) {
  if (!text.isObject()) return text;
  int number = 1;
  while (texts.Contains(fmt::format("{}_{}", keyStem, number))) ++number;
  const std::string key = fmt::format("{}_{}", keyStem, number);
  texts.Set(key, text);
  return key;
}

List<Json> ScriptCompiler::AsList(const Json& json) {
  // A map is one entry, not a list of its members; null gives an empty list.
  return json.isArray() || json.isNull() ? json.items() : List<Json>{json};
}

void ScriptCompiler::AllowOnly(const Json& map, const List<std::string>& keys) {
  // Null is refused as well, so a trigger with nothing written after its id is an error.
  if (!map.isObject()) throw ContentError(map.location, "Expected a map of " + Join(keys, ", "));
  for (const auto& [key, value] : map.members()) {
    if (!keys.Contains(key))
      throw ContentError(value.location, fmt::format("There is no '{}' here; expected {}", key, Join(keys, ", ")));
  }
}

}  // namespace tide
