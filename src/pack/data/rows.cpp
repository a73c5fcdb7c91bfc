// Gathers the rows of the data tables from every document of `kind: rows`.

#include "engine/assets/asset_bundle.h"
#include "engine/base/files.h"
#include "game/combat/status_effects/status_effect_type.h"
#include "game/data/combat/weapon_type.h"
#include "game/data/game_config_manager.h"
#include "game/data/shop/research_config.h"
#include "pack/data/row_parameters.h"
#include "pack/data/texts.h"

namespace tide {
namespace {

constexpr const char* kKind = "rows";
// The key, among the ids of a section, of the fields that its rows start from.
constexpr const char* kDefaults = "$defaults";

using TableFolder = GameConfigManager::TableFolder;

// One row as it was written. The pointers lead into the source document, which must outlive the
// index; `defaults` leads to a null value if the section has none.
struct SourceRow {
  /// Only there to be used by others.
  bool isAbstract() const { return id.starts_with('_'); }
  // Used both to emit the row and to list it in its table, so that the two agree.
  std::string path() const { return GameConfigManager::GameDataFolderPath + table.name + "/" + id; }

  std::string id;
  TableFolder table;
  const SourceDocument* document = nullptr;
  const Json* defaults = nullptr;
  const Json* fields = nullptr;
};

/// Every row of the content, tests' rows last.
class RowIndex {
 public:
  void Gather(Pack& pack);
  List<const SourceRow*> Rows(const std::function<bool(const SourceRow&)>& test) const;
  /// The row's fields over those of the rows it uses, over its section's defaults.
  Json Resolve(const SourceRow& row, int depth = 0) const;

  const GameConfigManager tables;

 private:
  // Ids must be unique within a row type, not across tables.
  static std::string KeyOf(const TableFolder& table, const std::string& id) { return table.rowType->name + "/" + id; }
  void AddSection(Pack& pack, const SourceDocument& document, const Json::Member& section);
  void Apply(Json& result, const Json& layer, const TableFolder& table, int depth) const;

  // Rows hands out pointers into this map, so it is left alone once Gather is done.
  Map<std::string, SourceRow> rows_;
  bool gathered_ = false;
};

void RowIndex::Gather(Pack& pack) {
  // Each document of rows calls this, but the first call takes in all of them, because a row may
  // use or lead to rows of another document.
  if (std::exchange(gathered_, true)) return;
  for (const SourceDocument* document : pack.SourcesOfKind(kKind)) {
    for (const Json::Member& section : document->body.members()) AddSection(pack, *document, section);
  }
}

void RowIndex::AddSection(Pack& pack, const SourceDocument& document, const Json::Member& section) {
  const TableFolder table =
      tables.folders().Find([&](const TableFolder& folder) { return folder.name == section.key; });
  // A folder without a row type is what the search answers when nothing matched.
  if (!table.rowType) {
    const List<std::string> names = tables.folders().Select([](const TableFolder& folder) { return folder.name; });
    return pack.Fail(section.value.location,
                     fmt::format("There is no table {}; expected one of {}", section.key, Join(names, ", ")));
  }
  if (!section.value.isObject()) return pack.Fail(section.value.location, "Expected rows by their ids");
  for (const auto& [id, fields] : section.value.members()) {
    if (!fields.isObject()) {
      // The defaults must be an object like any row, but are not kept as one. If an id comes
      // twice, the first row stays and the second is reported with the place of the first.
      pack.Fail(fields.location, "Expected the fields of " + id);
    } else if (id != kDefaults &&
               !rows_.TryAdd(KeyOf(table, id), {id, table, &document, &section.value[kDefaults], &fields})) {
      pack.Fail(fields.location,
                fmt::format("The row {} is also at {}", id, rows_.At(KeyOf(table, id)).fields->location.ToString()));
    }
  }
}

List<const SourceRow*> RowIndex::Rows(const std::function<bool(const SourceRow&)>& test) const {
  List<const SourceRow*> found;
  for (const auto& [key, row] : rows_) {
    // Abstract rows are never handed out, so they are neither emitted nor listed; Apply finds them
    // by key.
    if (!row.isAbstract() && test(row)) found.Add(&row);
  }
  return found;
}

Json RowIndex::Resolve(const SourceRow& row, int depth) const {
  // Rows that use each other in a ring would never end. Counting is enough to stop them, and
  // leaves room for a chain of 32 uses.
  if (depth > 32) throw ContentError(row.fields->location, "The row " + row.id + " uses itself");
  Json result = Json::MakeObject();
  // An abstract row brings only what it says itself. With the defaults in it, they would cover
  // values from rows that were used before it.
  if (!row.isAbstract()) Apply(result, *row.defaults, row.table, depth);
  Apply(result, *row.fields, row.table, depth);
  return result;
}

void RowIndex::Apply(Json& result, const Json& layer, const TableFolder& table, int depth) const {
  if (layer.isNull()) return;
  const Json& use = layer["use"];
  // `use` may be one id, a list of ids or absent. Later ids win over earlier ones.
  for (const Json& id : use.isArray() || use.isNull() ? use.items() : List<Json>{use}) {
    const SourceRow* used = rows_.Find(KeyOf(table, id.AsText()));
    if (!used)
      throw ContentError(use.location, fmt::format("There is no {} '{}' to use", table.rowType->name, id.AsText()));
    MergeJson(result, Resolve(*used, depth + 1));
  }
  // The layer's own fields go on last. If the defaults say 10, a used row 20 and the row itself
  // 30, the result is 30; without its own value it is 20.
  MergeJson(result, layer);
  // Neither is a field of the row's class. Dropping `texts` here also keeps a row from inheriting
  // the texts of those it uses; BakeRows takes them from the fields as written.
  result.Remove("use");
  result.Remove("texts");
}

Json PathsOf(const List<const SourceRow*>& rows) {
  Json paths = Json::MakeArray();
  for (const SourceRow* row : rows) paths.Add(row->path());
  return paths;
}

// Turns `nextResearch` round: the parents are the rows of the same table that name the child
// there. A shipped child leaves out parents from test documents, as they would not exist in the
// shipped game.
Json ResearchParents(const RowIndex& index, const SourceRow& child) {
  return PathsOf(index.Rows([&](const SourceRow& row) {
    return row.table.name == child.table.name && (child.document->testOnly || !row.document->testOnly) &&
           (*row.fields)["nextResearch"].items().Contains(Json(child.id));
  }));
}

/// The ending of the text key that every shipped row of a table must have, if there is one.
const char* RequiredText(const TableFolder& table) {
  if (table.name == "StageConfig") return "_title";
  return table.name == "ItemConfig" || table.name == "CharacterConfig" ? "_name" : nullptr;
}

void EmitRow(Pack& pack, const RowIndex& index, const SourceRow& row) {
  const TypeInfo& type = *row.table.rowType;
  // Declares the id for the row's class and for each base below StaticGameConfig, so a reference
  // to a base class accepts it too. The class must derive from StaticGameConfig, or the walk would
  // not end there.
  for (const TypeInfo* domain = &type; domain != &TypeOf<StaticGameConfig>(); domain = domain->base)
    pack.Declare(domain->name, row.id);
  if (const char* ending = RequiredText(row.table); ending && !row.document->testOnly)
    pack.Require("text", row.id + ending, row.fields->location);

  Json fields = index.Resolve(row);
  // The merged object is new, so it is given the row's place for errors to point to.
  fields.location = row.fields->location;
  // Set after the merge, so that a used row can't pass on its id.
  fields.Set("id", row.id);
  if (&type == &TypeOf<ResearchConfig>()) fields.Set("parents", ResearchParents(index, row));
  CheckRowParameters(pack, type, fields);
  pack.Emit(row.path(), type, std::move(fields));
}

void BakeRows(Pack& pack, const SourceDocument& document) {
  RowIndex& index = RunState<RowIndex>();
  index.Gather(pack);
  Json texts;
  // The index knows the rows of all documents, but each document emits only its own.
  for (const SourceRow* row : index.Rows([&](const SourceRow& row) { return row.document == &document; })) {
    try {
      EmitRow(pack, index, *row);
    } catch (const ContentError& error) {
      // Reported here so that one bad row does not stop the others, and its texts are still
      // gathered below.
      pack.Fail(error.location, error.what());
    }
    for (const auto& [ending, text] : (*row->fields)["texts"].members()) {
      // The ending `name` of the row `sword` makes the key `sword_name`, the form that
      // RequiredText asks for.
      const std::string key = row->id + "_" + ending;
      // Can happen within one document when rows of two tables have the same id.
      if (texts.Contains(key)) pack.Fail(text.location, fmt::format("The text '{}' is given twice", key));
      texts.Set(key, text);
    }
  }
  if (!texts.isNull()) EmitTexts(pack, document, "_rows", texts);
}

// Declares the members of an enum under its name, so that fields which refer to them can be
// checked.
template <NamedEnum E>
void DeclareMembers(Pack& pack) {
  for (const EnumInfo::Member& member : EnumInfoOf<E>().members) pack.Declare(EnumInfoOf<E>().name, member.name);
}

/// What rows refer to besides rows, texts and assets.
void DeclareRowNames(Pack& pack) {
  DeclareMembers<AttackType>(pack);
  DeclareMembers<ResearchConfigPage>(pack);
  DeclareMembers<StatusEffectType>(pack);
  for (const auto& [key, output] : pack.outputs()) {
    if (AssetBundle::NameFor(key) == "ui/icon") pack.Declare("icon", Files::NameOf(output.entry.path));
  }
}

Json TableOf(const List<const SourceRow*>& rows) { return Json::MakeObject({{"data", PathsOf(rows)}}); }

void EmitTables(Pack& pack) {
  const RowIndex& index = RunState<RowIndex>();
  for (const TableFolder& table : index.tables.folders()) {
    // A row that failed has no output and is left out, so a table never names an asset that isn't
    // there.
    const List<const SourceRow*> all = index.Rows([&](const SourceRow& row) {
      return row.table.name == table.name && pack.outputs().Contains(Archive::KeyOf(row.path()));
    });
    const List<const SourceRow*> shipped = all.Where([](const SourceRow* row) { return !row->document->testOnly; });
    // Emitted even if it has no rows.
    pack.Emit(table.AssetPath(), DataAsset::StaticType(), TableOf(shipped));
    // Tests get a table of their own only where they add rows to it.
    if (all.count() > shipped.count()) pack.ReplaceForTests(table.AssetPath(), TableOf(all));
  }
}

}  // namespace

PACK_KIND(kKind, BakeRows);
// Has to run after the rows of all documents are emitted, since it looks for their outputs.
PACK_STEP(PackStage::Baked, EmitTables);
PACK_STEP(PackStage::Loaded, DeclareRowNames);

}  // namespace tide
