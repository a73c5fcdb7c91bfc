/*
 * Checks the free-form `parameters` of a row against the records that could read them. For shop
 * packages whose keys are ids of a table, each key is required as an id there and its value must
 * be a whole number. Otherwise each parameter is checked alone: the records with a field of that
 * name are tried quietly, and the one that fits is read again through the pack.
 */
#include "pack/data/row_parameters.h"

#include "game/data/entities/command_button_config.h"
#include "game/data/shop/shop_package_config.h"

namespace tide {
namespace {

List<const TypeInfo*> RecordsOf(const TypeInfo& rowType) {
  // Command buttons have their records listed here. Other rows find theirs by name, as types
  // nested in the row's class: `A+B` belongs to `A`.
  if (&rowType == &TypeOf<CommandButtonConfig>()) {
    return {&TypeOf<CampfireRefillParams>(), &TypeOf<BuildingModeTransformParams>(),
            &TypeOf<ShowFacilityPopupParams>()};
  }
  return TypeInfo::DerivedFrom(TypeOf<RowParams>()).Where([prefix = rowType.name + "+"](const TypeInfo* record) {
    return record->name.starts_with(prefix);
  });
}

/// The table whose ids are the keys of a package's parameters; none where they are a record's fields.
const char* TableCountedBy(const Json& package) {
  // Comes first, so a bundle counts packages whatever its `type` is.
  if (package["bundle"] == true) return "ShopPackageConfig";
  if (package["type"] == "Gacha") return "GachaConfig";
  if (package["type"] == "Powerup") return "PowerupConfig";
  return nullptr;
}

void CheckParameter(Pack& pack, const TypeInfo& rowType, const Json::Member& parameter) {
  const List<const TypeInfo*> records =
      RecordsOf(rowType).Where([&](const TypeInfo* record) { return HasField(*record, parameter.key); });
  if (records.empty())
    return pack.Fail(parameter.value.location, fmt::format("{} has no parameter '{}'", rowType.name, parameter.key));

  // Records share names, such as a `radius` that is whole in one of them: any that takes the value will do.
  const Json single = Json::MakeObject({parameter});
  const TypeInfo* fitting = records.Find([&](const TypeInfo* record) {
    try {
      // A trial on a scratch object, which reports nothing to the pack. A false answer and an
      // exception both mean that the record does not fit.
      return JsonReader({.onError = nullptr}).TryRead(single, *record, record->make().get());
    } catch (const Error&) {
      return false;
    }
  });
  // If none fits, the first is read all the same, so that the read below reports what is wrong
  // with the value.
  const TypeInfo& record = fitting ? *fitting : *records[0];
  pack.Read(single, record, record.make().get());
}

}  // namespace

void CheckRowParameters(Pack& pack, const TypeInfo& rowType, const Json& row) {
  const char* countedTable = &rowType == &TypeOf<ShopPackageConfig>() ? TableCountedBy(row) : nullptr;
  for (const Json::Member& parameter : row["parameters"].members()) {
    if (!countedTable) {
      CheckParameter(pack, rowType, parameter);
      continue;
    }
    // The key is the id and the value the count: `{X: 3}` needs a row `X` in the table.
    pack.Require(countedTable, parameter.key, parameter.value.location);
    if (!parameter.value.isInteger()) pack.Fail(parameter.value.location, "Expected a count of " + parameter.key);
  }
}

}  // namespace tide
