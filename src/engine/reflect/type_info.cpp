/*
 * Holds the table of reflected classes by name and makes the descriptions it points at.
 * Descriptions live in `NewType`'s store; classes passed to `Register` are the ones that `Find`
 * and `DerivedFrom` see. Both hand out plain pointers, so a description must never move or be
 * freed.
 */
#include "engine/reflect/type_info.h"

#include <deque>
#include <mutex>

#include "engine/base/text.h"
#include "engine/reflect/reflect.h"

namespace tide {
namespace {

/// Filled before `main` and only read from then on.
Map<std::string, const TypeInfo*>& Classes() {
  // Made on first use, so registration from static initialisers works in whatever order they run,
  // and never destroyed, so lookups during exit still work.
  static auto& classes = *new Map<std::string, const TypeInfo*>();
  return classes;
}

}  // namespace

FieldInfo& FieldInfo::NotSaved() {
  saved = false;
  return *this;
}

FieldInfo& FieldInfo::RefersTo(const char* nameDomain) {
  domain = nameDomain;
  return *this;
}

bool TypeInfo::IsA(const TypeInfo& other) const { return this == &other || (base && base->IsA(other)); }

const TypeInfo* TypeInfo::Find(std::string_view name) { return Classes().Get(std::string(name)); }

List<const TypeInfo*> TypeInfo::DerivedFrom(const TypeInfo& base) {
  List<const TypeInfo*> types =
      Classes().Values().Where([&](const TypeInfo* type) { return type != &base && type->IsA(base); });
  types.SortBy([](const TypeInfo* type) { return type->name; });
  return types;
}

Ref<Object> MakeObject(const TypeInfo& type) {
  if (!type.make || !type.toObject) throw Error(type.name + " cannot be created by name");
  const Ref<void> value = type.make();
  // The object may not start where the value does, so `toObject` finds it, while the count stays
  // the one made with the value.
  return {type.toObject(value.get()), value.refCount()};
}

FieldInfo& TypeBuilder::AddField(std::string_view name, TypeGetter type, size_t offset) {
  // A member `speed_` is listed as `speed`.
  if (name.ends_with('_')) name.remove_suffix(1);
  // Saves write the key of every field of every record, so it is made once.
  if (std::ranges::any_of(name, [](unsigned char letter) { return letter < 0x20 || letter == '"' || letter == '\\'; }))
    throw Error(fmt::format("The field name {} would need escaping in JSON", name));
  return type_.fields.emplace_back(
      FieldInfo{.name = std::string(name), .key = fmt::format("\"{}\":", name), .type = type, .offset = offset});
}

void TypeBuilder::AddMethod(const char* name, void (*call)(void*, const Json&)) { type_.methods.Add({name, call}); }

namespace detail {

TypeInfo& NewType(TypeInfo::Kind kind, std::string_view name) {
  // Container types are described on first use, which may be on a worker.
  static std::mutex mutex;
  // A deque leaves its elements in place as it grows at the end, so references returned earlier
  // stay valid.
  static auto& types = *new std::deque<TypeInfo>();
  const std::scoped_lock lock(mutex);
  return types.emplace_back(TypeInfo{.kind = kind, .name = Replace(name, "::", "+")});
}

bool Register(const TypeInfo& type) {
  // A duplicate throws, which during static initialisation ends the program before `main`.
  if (!Classes().TryAdd(type.name, &type)) throw Error("Two classes are named " + type.name);
  return true;
}

const TypeInfo& DefineEnum(const EnumInfo& info) {
  TypeInfo& type = NewType(TypeInfo::Kind::Enum, info.name);
  type.enumInfo = &info;
  // Values are made and copied as an `int`, so the enum must be exactly that wide.
  type.make = &Make<int>;
  type.assign = [](void* to, const void* from) { std::memcpy(to, from, sizeof(int)); };
  return type;
}

}  // namespace detail
}  // namespace tide
