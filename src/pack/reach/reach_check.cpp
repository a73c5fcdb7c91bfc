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

void ReachCheck::NoteObject(const Object& object) {
  const TypeInfo& type = object.GetType();
  readClasses_.Add(&type);
  if (type.fromObject) NoteValue(type, type.fromObject(const_cast<Object*>(&object)));
}

void ReachCheck::NoteValue(const TypeInfo& type, const void* value) {
  using enum TypeInfo::Kind;
  switch (type.kind) {
    case Enum: {
      // Rows named after a kind are looked up by its name.
      const int number = *static_cast<const int*>(value);
      heldKinds_[type.enumInfo->name].Add(number);
      heldTexts_.Add(type.enumInfo->NameOf(number));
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
          NoteValue(field.type(), member.get());
        }
      }
      return;
    case List:
    case Map:
      type.visit(value, [&](const void* key, const void* element) {
        if (key) NoteValue(type.key(), key);
        NoteValue(type.element(), element);
      });
      return;
    case Optional:
      if (const void* held = type.target(value)) NoteValue(type.element(), held);
      return;
    case Ref:
      // Objects that a reference holds were read from content, and are noted on their own.
      if (!type.setObject && type.target) {
        if (const void* held = type.target(value)) NoteValue(type.element(), held);
      }
      return;
    case Leaf:
      if (&type == &TypeOf<std::string>()) heldTexts_.Add(*static_cast<const std::string*>(value));
      return;
    case Handle: return;
  }
}

void ReachCheck::NoteName(const std::string& domain, const std::string& name) {
  if (domain == std::string_view("asset")) return NoteAsset(name);
  names_.Add(domain + "/" + name);
}

void ReachCheck::NoteAsset(const std::string& path) { assets_.Add(Archive::KeyOf(path)); }

SourceLocation ReachCheck::LocationIn(const std::string& file, int line) {
  files_.push_back(file);
  return {&files_.back(), line};
}

void ReachCheck::AddClasses(const CodeScan& scan, List<Candidate>& candidates) {
  List<const TypeInfo*> made;
  for (const auto& [name, place] : scan.reflected()) {
    const TypeInfo* type = TypeInfo::Find(name);
    if (type && (scan.Creates(name) || scan.HasLiteral(name))) made.Add(type);
  }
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
    // A class is at work wherever one derived from it is.
    const auto derives = [&](const TypeInfo* other) { return other->IsA(*type); };
    const bool reached = readClasses_.ToList().Any(derives) || made.Any(derives);
    candidates.Add({group, name, LocationIn(codeFolder_ + "/" + place.file, place.line), reached});
  }
}

void ReachCheck::AddKinds(const CodeScan& scan, List<Candidate>& candidates) {
  for (const KindEnum& kind : KindEnums()) {
    const std::string& name = kind.info->name;
    // Only the kinds of the code at hand: a packer's test brings code of its own.
    const CodeScan::Place* place = scan.enums().Find(name);
    if (!place) continue;
    const SourceLocation location = LocationIn(codeFolder_ + "/" + place->file, place->line);
    const Set<int>* held = heldKinds_.Find(name);
    for (const EnumInfo::Member& member : kind.info->members) {
      if (member.name == "None") continue;
      const bool reached = (held && held->Contains(member.value)) ||
                           (!kind.rows.empty() && names_.Contains(kind.rows + "/" + member.name)) ||
                           scan.NamesOutside(name, member.name, kind.homes);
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

void ReachCheck::AddTemplates(const CodeScan& scan, List<Candidate>& candidates) {
  Set<std::string> literalKeys;
  Set<std::string> literalNames;
  List<std::string> prefixes;
  for (const std::string& literal : scan.literals()) {
    literalKeys.Add(Archive::KeyOf(literal));
    literalNames.Add(ToLower(literal));
    // The start of a path that code completes with a name from content: "BehaviorTree/BT_" + name.
    if (literal.find('/') != std::string::npos && (literal.ends_with('/') || literal.ends_with('_')))
      prefixes.Add(Archive::KeyOf(literal));
  }
  Set<std::string> heldNames;
  for (const std::string& text : heldTexts_) heldNames.Add(ToLower(text));
  for (const auto& [key, output] : pack_.outputs()) {
    const std::string& className = output.entry.className;
    if (output.testOnly || output.isAbstract || (className != "Template" && className != "SceneAsset")) continue;
    const std::string name = ToLower(Files::NameOf(output.entry.path));
    // Code may leave out the first folders of a path, as the scene loader does.
    bool named = literalNames.Contains(name) || heldNames.Contains(name) || heldNames.Contains(key);
    for (size_t slash = 0; !named && slash != std::string::npos; slash = key.find('/', slash + 1)) {
      named = literalKeys.Contains(slash == 0 ? key : key.substr(slash + 1));
    }
    const bool completed = prefixes.Any([&](const std::string& prefix) {
      return key.starts_with(prefix) && heldNames.Contains(key.substr(prefix.size()));
    });
    candidates.Add({"templates", output.entry.path, output.location, assets_.Contains(key) || named || completed});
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
    bool reached = scan.HasLiteral(id) || scan.FormatsTo(id) || heldTexts_.Contains(id);
    for (const TypeInfo* level = row; level && !reached; level = level->base) {
      reached = names_.Contains(level->name + "/" + id) || scan.walkedTables().Contains(level->name);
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
                                                   scan.HasLiteral(*stem + "_") || heldTexts_.Contains(*stem)));
      more = more || candidate.reached;
    }
  }
}

void ReachCheck::Run() {
  const CodeScan scan(codeFolder_, {"game", "platform", "app"});
  List<Candidate> candidates;
  AddClasses(scan, candidates);
  AddKinds(scan, candidates);
  AddRows(scan, candidates);
  AddTemplates(scan, candidates);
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
