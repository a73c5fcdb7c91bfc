// Bakes the scripts of stages and the tutorial's steps.

#include "engine/assets/asset_bundle.h"
#include "engine/base/files.h"
#include "game/data/stages/game_settings.h"
#include "game/data/stages/stage_settings.h"
#include "game/stage/triggers/trigger_config.h"
#include "game/stage/tutorial/tutorial_config.h"
#include "pack/data/texts.h"
#include "pack/stage/script_compiler.h"

namespace tide {
namespace {

using namespace TriggerDomain;

// Shared by the registration of BakeScript and by FollowScene, which searches the sources of this
// kind for a scene's script.
constexpr const char* kScriptKind = "script";
// Scenes, templates and `namedInPlay` declare names in this domain, and RequireObjects demands
// them from it.
constexpr const char* kObjectName = "object named";

// Text keys and objective values start with this stem: the path `Stages/One` gives `Stages_One`.
std::string StemOf(const SourceDocument& document) { return Replace(document.path, "/", "_"); }

// Visits parents before their children but leaves out the root, so a caller that needs the root's
// name handles it itself. A child without a `name` goes by its key up to `#`, so the copy `wolf#2`
// is visited as `wolf`.
void VisitObjects(const Json& node, const std::function<void(const std::string&, const Json&)>& visit) {
  for (const auto& [key, child] : node["children"].members()) {
    visit(child.Contains("name") ? child["name"].AsText() : key.substr(0, key.find('#')), child);
    VisitObjects(child, visit);
  }
}

// Collects the ids of the scene's MapLocation components by object name. When two objects share a
// name, the one visited later replaces the earlier.
void AddLocationsOfScene(Pack& pack, const Json& path, Map<std::string, Json>& locations) {
  const Json* scene = pack.FindExpandedTemplate(path.AsText());
  if (!scene) throw ContentError(path.location, "There is no scene " + path.AsText());
  VisitObjects(*scene, [&](const std::string& objectName, const Json& node) {
    const Json& location = node["components"]["MapLocation"];
    if (!location.Contains("id")) return;
    locations[objectName] = location["id"];
    // The location can be reached by this name as well as by the object's, and both lead to the
    // same id.
    if (location.Contains("locationName")) locations[location["locationName"].AsText()] = location["id"];
  });
}

/// The interface paths in compiled entries. Screens come and go in play, so each name is only required to be some
/// object's.
void RequireObjects(Pack& pack, const Json& compiled) {
  static const List<std::string> pathFields{"showUIPaths", "buttonObjectPath", "buttonName",
                                            "objectPath",  "objectPaths",      "popupName"};
  // Arrays are walked through items and objects through members, so paths in nested parameters are
  // reached too.
  for (const Json& item : compiled.items()) RequireObjects(pack, item);
  for (const auto& [key, value] : compiled.members()) {
    RequireObjects(pack, value);
    if (!pathFields.Contains(key)) continue;
    for (const Json& path : ScriptCompiler::AsList(value)) {
      pack.Declare(kInterfacePath, path.AsText());
      // `Canvas/Shop(Clone)/Buy` is declared whole as an interface path, then requires the names
      // `Canvas`, `Shop` and `Buy` one by one.
      for (const std::string& name : Split(Replace(path.AsText(), "(Clone)", ""), "/"))
        pack.Require(kObjectName, name, compiled.location);
    }
  }
}

/// Compiles each member of `entries`; a mistake in one does not hide those in the others.
Json CompileEach(Pack& pack, const SourceDocument& document, ScriptCompiler& compiler, const Json& entries,
                 const std::function<Json(const std::string&, const Json&)>& compile) {
  // Null counts as no entries and gives an empty array.
  if (!entries.isObject() && !entries.isNull()) throw ContentError(entries.location, "Expected entries by their ids");
  Json compiled = Json::MakeArray();
  for (const auto& [id, entry] : entries.members()) {
    // Set anew for each entry, because TextKey builds the keys of inline texts from it.
    compiler.keyStem = StemOf(document) + "_" + id;
    try {
      compiled.Add(compile(id, entry)).location = entry.location;
    } catch (const ContentError& error) {
      // An error that carries no file is reported at the entry instead, so the message still
      // points into the source.
      pack.Fail(error.location.file ? error.location : entry.location, error.what());
    }
  }
  // Runs on the compiled form, since a path written as a bare value gets its field name during
  // compilation. Entries that failed are not in the array and so are not checked.
  RequireObjects(pack, compiled);
  return compiled;
}

// Copies the written trigger so that `enabled` and `onceOnly` pass through unchanged, and swaps
// `when` and `do` for compiled `conditions` and `actions`. The id doubles as the description when
// none is written.
Json CompileTrigger(ScriptCompiler& compiler, const std::string& id, const Json& written) {
  ScriptCompiler::AllowOnly(written, {"desc", "enabled", "onceOnly", "when", "do"});
  Json trigger = written;
  trigger.Remove("when");
  trigger.Remove("do");
  trigger.Set("id", id);
  if (!trigger.Contains("desc")) trigger.Set("desc", id);
  trigger.Set("conditions", compiler.CompileAll<TriggerConditionConfig>(written["when"]));
  trigger.Set("actions", compiler.CompileAll<TriggerActionConfig>(written["do"]));
  return trigger;
}

// Fields besides `id` and `desc` pass through as written, with no check of their names here.
Json CompileAchievement(ScriptCompiler& compiler, const std::string& id, Json achievement) {
  achievement.Set("id", id);
  if (achievement.Contains("desc")) achievement.Set("desc", compiler.TextKey(achievement["desc"]));
  return achievement;
}

// Turns the map round for the game's settings: `door` with index 0 becomes the member `"0":
// "door"`.
Json NamesByIndex(const Map<std::string, Json>& indexes) {
  Json names = Json::MakeObject();
  for (const auto& [name, index] : indexes) names.Set(index.AsText(), name);
  return names;
}

void DeclareNamesGivenInPlay(Pack& pack, const SourceDocument& document) {
  for (const Json& name : document.body["namedInPlay"].items()) pack.Declare(kObjectName, name.AsText());
}

void BakeScript(Pack& pack, const SourceDocument& document) {
  const Json& body = document.body;
  ScriptCompiler::AllowOnly(body, {"scene", "locations", "switches", "variables", "speakers", "objectives",
                                   "achievements", "triggers", "namedInPlay"});
  DeclareNamesGivenInPlay(pack, document);
  ScriptCompiler compiler;
  // Has to be in place before anything compiles, because Lookup resolves names through it.
  compiler.names = ScriptNames::Of(pack, document);
  auto& values = compiler.names.values;
  // What is declared is the value, not the short name: for an objective that is the stemmed id
  // made in ScriptNames::Of.
  for (const char* domain : {kObjective, kAchievement, kTrigger}) {
    for (const Json& id : values[domain].Values()) pack.Declare(domain, id.AsText());
  }
  // An objective's value is also the key of its text, so the text is stored under it directly,
  // without TextKey.
  for (const auto& [name, text] : body["objectives"].members())
    compiler.texts.Set(values[kObjective][name].AsText(), text);

  Json settings = Json::MakeObject(
      {{"switchNames", NamesByIndex(values[kSwitch])}, {"variableNames", NamesByIndex(values[kVariable])}});
  // std::ref binds the one compiler. A bound copy would miss the key stem that CompileEach sets
  // and would keep the texts it gathers to itself.
  settings.Set("achievementSettings", CompileEach(pack, document, compiler, body["achievements"],
                                                  std::bind_front(CompileAchievement, std::ref(compiler))));
  settings.Set("triggers", CompileEach(pack, document, compiler, body["triggers"],
                                       std::bind_front(CompileTrigger, std::ref(compiler))));
  pack.Emit(document.path, StageSettings::StaticType(), std::move(settings));
  // Comes after both CompileEach calls, which add the inline texts of achievements and triggers to
  // `compiler.texts`.
  EmitTexts(pack, document, "_script", compiler.texts);
}

/// From a step that waits for a scene on, names are those of that scene's script.
void FollowScene(Pack& pack, ScriptCompiler& compiler, const Json& conditions) {
  // The first condition with a text under `Scene` decides and ends the search. A step without one
  // keeps the names of the step before it, so the order of the steps matters.
  for (const Json& condition : ScriptCompiler::AsList(conditions)) {
    const Json& scene = condition["Scene"];
    if (!scene.isText()) continue;
    pack.Require("scene", scene.AsText(), scene.location);
    // Scripts give their scene as a path while the condition gives a bare name, so the path is cut
    // to its file name before the two are compared.
    const SourceDocument* script = pack.SourcesOfKind(kScriptKind).Find([&](const SourceDocument* candidate) {
      return candidate->body.Contains("scene") && Files::NameOf(candidate->body["scene"].AsText()) == scene.AsText();
    });
    // A scene without a script clears the names, so those of the previous scene do not carry over
    // into this step.
    compiler.names = script ? ScriptNames::Of(pack, *script) : ScriptNames();
    return;
  }
}

void BakeTutorial(Pack& pack, const SourceDocument& document) {
  ScriptCompiler::AllowOnly(document.body, {"steps", "namedInPlay"});
  DeclareNamesGivenInPlay(pack, document);
  ScriptCompiler compiler;
  const auto compileStep = [&](const std::string& id, const Json& written) {
    ScriptCompiler::AllowOnly(written, {"name", "isCheckPoint", "when", "do"});
    // Must come before the two CompileAll calls below, since the step's own conditions and actions
    // already use the new scene's names.
    FollowScene(pack, compiler, written["when"]);
    return Json::MakeObject({{"id", id},
                             {"name", written.Contains("name") ? written["name"] : Json(id)},
                             {"isCheckPoint", written["isCheckPoint"] == true},
                             {"conditions", compiler.CompileAll<TutorialConditionConfig>(written["when"])},
                             {"actions", compiler.CompileAll<TutorialActionConfig>(written["do"])}});
  };
  const Json steps = CompileEach(pack, document, compiler, document.body["steps"], compileStep);
  pack.Emit(document.path, GameSettings::StaticType(), Json::MakeObject({{"tutorials", steps}}));
  EmitTexts(pack, document, "_steps", compiler.texts);
}

/// What scripts refer to besides their own names, rows, texts and assets.
void DeclareScriptTargets(Pack& pack) {
  if (const SourceDocument* effects = pack.FindSource("Effects/Common/VFXDict")) {
    for (const Json::Member& effect : effects->body["effects"].members()) pack.Declare(kEffect, effect.key);
  }
  for (const auto& [key, output] : pack.outputs()) {
    const std::string name = Files::NameOf(output.entry.path);
    // A trailing `_0` is dropped, so the icon `Hero_0` is declared as `Hero`.
    if (AssetBundle::NameFor(key) == "ui/icon")
      pack.Declare(kDialogIcon, name.ends_with("_0") ? name.substr(0, name.size() - 2) : name);
    const bool isScene = output.entry.className == SceneAsset::StaticType().name;
    // From here on, outputs count if they have a source tree and are a scene or a template; the
    // rest hold no objects to name.
    if (!output.entry.source || (!isScene && output.entry.className != Template::StaticType().name)) continue;
    // Declares the root, which VisitObjects below does not visit.
    pack.Declare(isScene ? "scene" : kObjectName, name);
    VisitObjects(*output.entry.source,
                 [&](const std::string& objectName, const Json&) { pack.Declare(kObjectName, objectName); });
  }
}

}  // namespace

// Builds the lookup tables from the script's source alone, so BakeTutorial gets the same values
// for a scene's script as BakeScript does.
ScriptNames ScriptNames::Of(Pack& pack, const SourceDocument& script) {
  const Json& body = script.body;
  ScriptNames names{.values = {}, .speakers = body["speakers"]};
  auto& values = names.values;
  // The scene's locations go in first so that the script's own `locations` can replace those of
  // the same name.
  if (body.Contains("scene")) AddLocationsOfScene(pack, body["scene"], values[kLocation]);
  for (const auto& [name, id] : body["locations"].members()) values[kLocation][name] = id;
  // The index is the count before insertion, so a repeated name takes up no number: `[door, lamp,
  // door]` gives door 0 and lamp 1. Reordering the list changes the indexes.
  for (const Json& name : body["switches"].items()) values[kSwitch].TryAdd(name.AsText(), values[kSwitch].count());
  for (const Json& name : body["variables"].items()) values[kVariable].TryAdd(name.AsText(), values[kVariable].count());
  // In `Stages/One` the objective `find` becomes `Stages_One_goal_find`.
  for (const auto& [name, text] : body["objectives"].members())
    values[kObjective][name] = StemOf(script) + "_goal_" + name;
  // Achievements and triggers go by the ids they are written under, so Lookup checks that they
  // exist and returns them unchanged.
  for (const auto& [id, fields] : body["achievements"].members()) values[kAchievement][id] = id;
  for (const auto& [id, fields] : body["triggers"].members()) values[kTrigger][id] = id;
  return names;
}

PACK_KIND(kScriptKind, BakeScript);
PACK_KIND("tutorial", BakeTutorial);
PACK_STEP(PackStage::Loaded, DeclareScriptTargets);

}  // namespace tide
