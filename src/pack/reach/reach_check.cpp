#include "pack/reach/reach_check.h"

#include <deque>

#include "engine/base/files.h"
#include "engine/behavior/behavior_task.h"
#include "engine/fsm/state_action.h"
#include "engine/reflect/members.h"
#include "game/combat/status_effects/status_effect_type.h"
#include "game/data/combat/weapon_type.h"
#include "game/data/game_config_manager.h"
#include "game/data/tables/static_game_config.h"
#include "game/stage/triggers/trigger_action_config.h"
#include "game/stage/triggers/trigger_condition_config.h"
#include "game/stage/tutorial/tutorial_action_config.h"
#include "game/stage/tutorial/tutorial_condition_config.h"
#include "game/units/commands/unit_command_type.h"
#include "pack/reach/code_scan.h"

namespace tide {
namespace {

constexpr const char* kExceptionsFile = "content/reach_exceptions.yaml";

/// The kinds that content names, with the folders of the code that carries them out: naming a kind there is
/// handling it, not asking for it.
struct KindEnum {
  const EnumInfo* info;
  List<std::string> homes;
  /// A table whose rows are named after the kinds, so that referring to a row names its kind.
  std::string rows;
};

const List<KindEnum>& KindEnums() {
  static const List<KindEnum> enums{
      {&EnumInfoOf<TriggerActionType>(), {"game/stage/triggers"}},
      {&EnumInfoOf<TriggerConditionType>(), {"game/stage/triggers"}},
      {&EnumInfoOf<TutorialActionType>(), {"game/stage/tutorial"}},
      {&EnumInfoOf<TutorialConditionType>(), {"game/stage/tutorial"}},
      {&EnumInfoOf<StatusEffectType>(), {"game/combat/status_effects"}},
      {&EnumInfoOf<UnitCommandType>(), {"game/units/commands"}},
      {&EnumInfoOf<WeaponType>(), {"game/combat", "game/data/combat"}, "WeaponTypeConfig"},
  };
  return enums;
}

/// The groups of the exceptions file, in its order.
const List<std::string>& Groups() {
  static const List<std::string> groups{"components", "tree tasks", "state actions", "kinds", "rows", "templates"};
  return groups;
}

std::string WhatIsMissing(const std::string& group) {
  if (group == "components") return "no shipped template or scene has it, and no game code adds it";
  if (group == "tree tasks") return "no shipped behaviour tree runs it, and no game code makes it";
  if (group == "state actions") return "no shipped state machine runs it, and no game code makes it";
  if (group == "kinds") return "no shipped content holds it, and no game code outside its own asks for it";
  if (group == "rows") return "no shipped content refers to it, no game code names it or walks its table";
  return "no shipped asset uses or refers to it, and no game code names it";
}

std::string Singular(const std::string& group) {
  if (group == "components") return "component";
  if (group == "tree tasks") return "tree task";
  if (group == "state actions") return "state action";
  if (group == "kinds") return "kind";
  if (group == "rows") return "row";
  return "template";
}

}  // namespace

void ReachCheck::Notes::Merge(const Notes& other) {
  for (const TypeInfo* type : other.classes) classes.Add(type);
  for (const auto& [name, values] : other.kinds) {
    for (const int value : values) kinds[name].Add(value);
  }
  for (const std::string& text : other.texts) texts.Add(text);
  for (const std::string& name : other.names) names.Add(name);
  for (const std::string& asset : other.assets) assets.Add(asset);
}

void ReachCheck::NoteObject(const std::string& by, const Object& object) {
  const TypeInfo& type = object.GetType();
  Notes& notes = NotesOf(by);
  notes.classes.Add(&type);
  if (type.fromObject) NoteValue(notes, type, type.fromObject(const_cast<Object*>(&object)));
}

void ReachCheck::NoteValue(Notes& notes, const TypeInfo& type, const void* value) {
  using enum TypeInfo::Kind;
  switch (type.kind) {
    case Enum: {
      // Rows named after a kind are looked up by its name.
      const int number = *static_cast<const int*>(value);
      notes.kinds[type.enumInfo->name].Add(number);
      notes.texts.Add(type.enumInfo->NameOf(number));
      return;
    }
    case Class:
      for (const TypeInfo* level = &type; level;
           value = detail::Offset(value, level->baseOffset), level = level->base) {
        for (const FieldInfo& field : level->fields) {
          // An asset's own name, and a row's own id, name nothing else.
          if ((level == &Asset::StaticType() && field.name == "name") ||
              (level == &StaticGameConfig::StaticType() && field.name == "id"))
            continue;
          const detail::FieldValue member(field, value);
          NoteValue(notes, field.type(), member.get());
        }
      }
      return;
    case List:
    case Map:
      type.visit(value, [&](const void* key, const void* element) {
        if (key) NoteValue(notes, type.key(), key);
        NoteValue(notes, type.element(), element);
      });
      return;
    case Optional:
      if (const void* held = type.target(value)) NoteValue(notes, type.element(), held);
      return;
    case Ref:
      // Objects that a reference holds were read from content, and are noted on their own.
      if (!type.setObject && type.target) {
        if (const void* held = type.target(value)) NoteValue(notes, type.element(), held);
      }
      return;
    case Leaf:
      if (&type == &TypeOf<std::string>()) notes.texts.Add(*static_cast<const std::string*>(value));
      return;
    case Handle: return;
  }
}

void ReachCheck::NoteName(const std::string& by, const std::string& domain, const std::string& name) {
  if (domain == std::string_view("asset")) return NoteAsset(by, name);
  NotesOf(by).names.Add(domain + "/" + name);
}

void ReachCheck::NoteAsset(const std::string& by, const std::string& path) {
  NotesOf(by).assets.Add(Archive::KeyOf(path));
}

SourceLocation ReachCheck::LocationIn(const std::string& file, int line) {
  files_.push_back(file);
  return {&files_.back(), line};
}

void ReachCheck::AddClasses(const CodeScan& scan, List<Candidate>& candidates) {
  struct Class {
    std::string name;
    const TypeInfo* type;
    std::string group;
    const CodeScan::Place* place;
  };
  List<Class> classes;
  Map<std::string, const TypeInfo*> byName;
  for (const auto& [name, place] : scan.reflected()) {
    const TypeInfo* type = TypeInfo::Find(name);
    if (!type) continue;
    std::string group;
    if (type->IsA(Component::StaticType()) && type->newComponent) {
      group = "components";
    } else if (type->IsA(BehaviorTask::StaticType()) && type->make) {
      group = "tree tasks";
    } else if (type->IsA(StateAction::StaticType()) && type->make) {
      group = "state actions";
    } else {
      continue;
    }
    classes.Add({name, type, group, &place});
    byName[name] = type;
  }
  // A class is at work wherever one derived from it is.
  const List<const TypeInfo*> placed = reached_.classes.ToList();
  Set<const TypeInfo*> made;
  const auto isReached = [&](const TypeInfo* type) {
    const auto derives = [&](const TypeInfo* other) { return other->IsA(*type); };
    return placed.Any(derives) || made.ToList().Any(derives);
  };
  // Code makes a class only where that code runs: the code of a class that nothing reaches runs nowhere, and a
  // class's own code makes it only in a function that other code calls.
  const auto runs = [&](const CodeScan::Maker& maker, const TypeInfo* made) {
    const List<std::string> owners =
        scan.ClassesOf(maker.file).Where([&](const std::string& owner) { return byName.Contains(owner); });
    return owners.empty() || owners.Any([&](const std::string& owner) {
      const TypeInfo* type = byName.At(owner);
      return type == made ? scan.CalledFromOutside(maker.file, maker.function) : isReached(type);
    });
  };
  for (bool more = true; more;) {
    more = false;
    for (const Class& c : classes) {
      if (made.Contains(c.type)) continue;
      if (scan.MakersOf(c.name).Any([&](const CodeScan::Maker& maker) { return runs(maker, c.type); })) {
        made.Add(c.type);
        more = true;
      }
    }
  }
  for (const Class& c : classes) {
    classReached_[c.name] = isReached(c.type);
    candidates.Add({c.group, c.name, LocationIn(codeFolder_ + "/" + c.place->file, c.place->line), isReached(c.type)});
  }
}

void ReachCheck::AddKinds(const CodeScan& scan, List<Candidate>& candidates) {
  // The code of a component, task or action that nothing reaches gives nothing.
  const auto runs = [&](const std::string& file) {
    const List<std::string> owners =
        scan.ClassesOf(file).Where([&](const std::string& owner) { return classReached_.Contains(owner); });
    return owners.empty() || owners.Any([&](const std::string& owner) { return classReached_.At(owner); });
  };
  for (const KindEnum& kind : KindEnums()) {
    const std::string& name = kind.info->name;
    // Only the kinds of the code at hand: a packer's test brings code of its own.
    const CodeScan::Place* place = scan.enums().Find(name);
    if (!place) continue;
    const SourceLocation location = LocationIn(codeFolder_ + "/" + place->file, place->line);
    const Set<int>* held = reached_.kinds.Find(name);
    for (const EnumInfo::Member& member : kind.info->members) {
      if (member.name == "None") continue;
      const bool reached = (held && held->Contains(member.value)) ||
                           (!kind.rows.empty() && reached_.names.Contains(kind.rows + "/" + member.name)) ||
                           scan.Gives(name, member.name, kind.homes, runs);
      candidates.Add({"kinds", name + "." + member.name, location, reached});
    }
  }
}

namespace {

/// "login_3" is "login" and 3 for code that counts through rows; none for an id without such an ending.
std::optional<std::string> StemOfNumbered(const std::string& id) {
  size_t end = id.size();
  while (end > 0 && std::isdigit(static_cast<unsigned char>(id[end - 1]))) --end;
  if (end == id.size() || end == 0) return std::nullopt;
  if (id[end - 1] == '_') --end;
  return end == 0 ? std::nullopt : std::optional(id.substr(0, end));
}

}  // namespace

bool ReachCheck::IsTemplateReached(const CodeScan& scan, const std::string& key, const std::string& path) const {
  if (reached_.assets.Contains(key)) return true;
  // A name in content is taken as written, so that a colour called "grass" is not the effect Grass.
  const std::string name = Files::NameOf(path);
  if (scan.HasLiteral(name) || reached_.texts.Contains(name) || reachedPaths_.Contains(key)) return true;
  // Code may leave out the first folders of a path, as the scene loader does, but not all of them.
  for (size_t slash = key.find('/'); slash != key.rfind('/'); slash = key.find('/', slash + 1)) {
    if (scan.paths().Contains(key.substr(slash + 1))) return true;
  }
  // A name from content that code completes with an ending of its own, as a stage scene's resource scene.
  if (scan.suffixes().Any([&](const std::string& suffix) {
        return name.size() > suffix.size() && name.ends_with(suffix) &&
               reached_.texts.Contains(name.substr(0, name.size() - suffix.size()));
      }))
    return true;
  // A folder and the start of a name that code completes with a name from content, which is taken as written.
  const std::string folder = Archive::KeyOf(Files::FolderOf(path) + "/");
  return scan.paths().Contains(key) || scan.prefixes().Any([&](const std::string& prefix) {
    const size_t nameStart = prefix.rfind('/') + 1;
    const std::string start = prefix.substr(nameStart);
    return Archive::KeyOf(prefix.substr(0, nameStart)) == folder && name.starts_with(start) &&
           reached_.texts.Contains(name.substr(start.size()));
  });
}

Set<std::string> ReachCheck::Spread(const CodeScan& scan) {
  Map<std::string, std::string> templates;
  for (const auto& [key, output] : pack_.outputs()) {
    const std::string& className = output.entry.className;
    if (!output.testOnly && !output.isAbstract && (className == "Template" || className == "SceneAsset"))
      templates[key] = output.entry.path;
  }
  for (const auto& [key, notes] : notes_) {
    if (!templates.Contains(key)) reached_.Merge(notes);
  }
  Set<std::string> reached;
  for (bool more = true; more;) {
    more = false;
    for (const std::string& text : reached_.texts) reachedPaths_.Add(Archive::KeyOf(text));
    // What one document makes is one thing: a model that is used for its mesh is used.
    Set<std::string> documents;
    for (const std::string& asset : reached_.assets) {
      const Pack::Output* output = pack_.outputs().Find(asset);
      if (output && !output->document.empty()) documents.Add(output->document);
    }
    for (const auto& [key, path] : templates) {
      if (reached.Contains(key)) continue;
      const std::string& document = pack_.outputs().At(key).document;
      if (!documents.Contains(document) && !IsTemplateReached(scan, key, path)) continue;
      reached.Add(key);
      if (const Notes* notes = notes_.Find(key)) reached_.Merge(*notes);
      more = true;
    }
  }
  return reached;
}

void ReachCheck::AddTemplates(const Set<std::string>& reached, List<Candidate>& candidates) {
  for (const auto& [key, output] : pack_.outputs()) {
    const std::string& className = output.entry.className;
    if (output.testOnly || output.isAbstract || (className != "Template" && className != "SceneAsset")) continue;
    candidates.Add({"templates", output.entry.path, output.location, reached.Contains(key)});
  }
}

void ReachCheck::AddRows(const CodeScan& scan, List<Candidate>& candidates) {
  struct Row {
    const TypeInfo* type;
    std::string id;
    int candidate;
  };
  List<Row> rows;
  for (const auto& [key, output] : pack_.outputs()) {
    const TypeInfo* row = TypeInfo::Find(output.entry.className);
    const std::string& path = output.entry.path;
    if (output.testOnly || !row || !row->IsA(StaticGameConfig::StaticType()) ||
        !path.starts_with(GameConfigManager::GameDataFolderPath))
      continue;
    const std::string id = Files::NameOf(path);
    bool reached = scan.HasLiteral(id) || scan.FormatsTo(id) || reached_.texts.Contains(id);
    for (const TypeInfo* level = row; level && !reached; level = level->base) {
      reached = reached_.names.Contains(level->name + "/" + id) || scan.walkedTables().Contains(level->name);
    }
    rows.Add({row, id, candidates.count()});
    candidates.Add({"rows", Files::NameOf(Files::FolderOf(path)) + "/" + id, output.location, reached});
  }
  // One id names the rows of one thing across tables (a hero's character and unit, an item and its weapon), and
  // code counts through numbered rows from a name it has ("<awakenId>_2").
  for (bool more = true; more;) {
    more = false;
    Set<std::string> reachedIds;
    for (const Row& row : rows) {
      if (candidates[row.candidate].reached) reachedIds.Add(row.id);
    }
    for (const Row& row : rows) {
      Candidate& candidate = candidates[row.candidate];
      if (candidate.reached) continue;
      const std::optional<std::string> stem = StemOfNumbered(row.id);
      candidate.reached =
          reachedIds.Contains(row.id) || (stem && (reachedIds.Contains(*stem) || scan.HasLiteral(*stem) ||
                                                   scan.HasLiteral(*stem + "_") || reached_.texts.Contains(*stem)));
      more = more || candidate.reached;
    }
  }
}

void ReachCheck::Run() {
  const CodeScan scan(codeFolder_, {"game", "platform", "app"});
  const Set<std::string> templates = Spread(scan);
  List<Candidate> candidates;
  AddClasses(scan, candidates);
  AddKinds(scan, candidates);
  AddRows(scan, candidates);
  AddTemplates(templates, candidates);
  Compare(candidates);
}

void ReachCheck::Compare(const List<Candidate>& candidates) {
  struct Exception {
    std::string group;
    std::string name;
    SourceLocation location;
  };
  Map<std::string, Exception> exceptions;
  const List<const SourceDocument*> documents =
      pack_.SourcesOfKind(ExceptionsKind).Where([](const SourceDocument* document) { return !document->testOnly; });
  if (documents.count() != 1) {
    pack_.Fail({},
               fmt::format("Expected one {} of kind {}, found {}", kExceptionsFile, ExceptionsKind, documents.count()));
  }
  for (const SourceDocument* document : documents) {
    for (const auto& [group, entries] : document->body.members()) {
      if (!Groups().Contains(group)) {
        pack_.Fail(entries.location, fmt::format("There is no group '{}'; expected {}", group, Join(Groups(), ", ")));
        continue;
      }
      std::string previous;
      for (const auto& [name, reason] : entries.members()) {
        if (!reason.isText() || Trim(reason.AsText()).empty()) {
          pack_.Fail(reason.location, "An exception needs its reason, in one line");
        }
        if (name < previous) pack_.Fail(reason.location, fmt::format("'{}' should come before '{}'", name, previous));
        previous = name;
        exceptions[group + " " + name] = {group, name, reason.location};
      }
    }
  }
  Set<std::string> known;
  for (const Candidate& candidate : candidates) {
    const std::string key = candidate.group + " " + candidate.name;
    known.Add(key);
    const Exception* exception = exceptions.Find(key);
    if (candidate.reached && exception) {
      pack_.Fail(exception->location, fmt::format("The {} {} is reached now; remove its exception",
                                                  Singular(candidate.group), candidate.name));
    } else if (!candidate.reached && !exception) {
      pack_.Fail(
          candidate.location,
          fmt::format("Nothing reaches the {} {}: {}. Give it a user, or list it under '{}' in {} with the reason",
                      Singular(candidate.group), candidate.name, WhatIsMissing(candidate.group), candidate.group,
                      kExceptionsFile));
    }
  }
  for (const auto& [key, exception] : exceptions) {
    if (!known.Contains(key)) {
      pack_.Fail(exception.location,
                 fmt::format("There is no {} {} to except", Singular(exception.group), exception.name));
    }
  }
}

namespace {
/// The exceptions are read by the check itself.
void IgnoreExceptions(Pack&, const SourceDocument&) {}
}  // namespace
PACK_KIND(ReachCheck::ExceptionsKind, IgnoreExceptions);

}  // namespace tide
