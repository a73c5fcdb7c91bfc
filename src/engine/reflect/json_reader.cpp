/*
 * Fills reflected values from a `Json` tree, with a `TypeInfo` steering the walk. `Read` picks the
 * routine for a type's kind, and those routines call `Read` again for fields, items, keys and
 * elements. `ReadChild` wraps each nested step: it keeps `path_` in line with the position in the
 * tree and decides whether an error is reported or thrown. With `content_` set, errors carry
 * source locations and names are matched strictly; without it, unknown fields are passed over.
 */
#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/reflect/members.h"
#include "engine/reflect/serializer.h"

namespace tide {
namespace {

// Never read as data: `ReadFields` and `ReadMap` both skip a member with this key, so a map can't
// have it as an entry.
constexpr std::string_view kTypeKey = "$type";

// An array of flags is combined with a bitwise or: names that stand for 1 and 4 give 5, and an
// empty array gives 0.
int ReadEnum(const Json& json, const EnumInfo& info) {
  if (json.isArray() && info.isFlags) {
    int bits = 0;
    for (const Json& item : json.items()) bits |= ReadEnum(item, info);
    return bits;
  }
  return json.isNumber() ? json.AsInt() : info.Parse(json.AsText(), true);
}

/// Only records that fit the declared class may be named: the text may come from outside.
const TypeInfo& NamedClass(const std::string& typeName, const TypeInfo& declared) {
  // Cuts a qualified name down to the bare class name: "Game.Units.Hero, Main" becomes
  // "Game.Units.Hero" and then "Hero". Without a dot `rfind` gives `npos`, which plus 1 wraps to
  // 0, so nothing is erased.
  std::string name = Trim(Split(typeName, ",")[0]);
  name.erase(0, name.rfind('.') + 1);
  const TypeInfo* type = TypeInfo::Find(name);
  if (!type || !type->IsA(Record::StaticType()) || !type->IsA(declared)) {
    throw FormatError(fmt::format("'{}' is not a kind of {}", typeName, declared.name));
  }
  return *type;
}

std::string FieldNames(const TypeInfo& type) {
  List<std::string> names;
  for (const TypeInfo* level = &type; level; level = level->base) {
    for (const FieldInfo& field : level->fields) names.Add(field.name);
  }
  return names.empty() ? "none" : Join(names, ", ");
}

// The nearest class up the base chain that has a shorthand reader decides alone: if it returns
// false, the classes above it are not asked. `value` is moved by `baseOffset` at each level, so
// that the reader gets a pointer to its own part.
bool ReadShorthand(const Json& json, const TypeInfo& type, void* value, JsonReader& reader) {
  if (type.readShorthand) return type.readShorthand(value, json, reader);
  return type.base && ReadShorthand(json, *type.base, detail::Offset(value, type.baseOffset), reader);
}

}  // namespace

void JsonSettings::LogError(const std::string& message, const std::string& path, const std::string& owner) {
  Log::Error("Deserialization error:{}  path: {} obj: {} stacktrace: ", message, path, owner);
}

// The empty step adds nothing to the path. The result tells only of the outermost read: a field or
// item whose error was reported on the way still leaves it true.
bool JsonReader::TryRead(const Json& json, const TypeInfo& type, void* value) {
  return ReadChild({nullptr, -1}, json, [&] { Read(json, type, value); });
}

/// The members and indexes from the root to the value being read, as "characterData.ann.level".
template <class Steps>
static std::string PathOf(const Steps& steps) {
  std::string path;
  for (const auto& step : steps) {
    if (step.key) path += (path.empty() ? "" : ".") + *step.key;
    if (step.index >= 0) path += fmt::format("[{}]", step.index);
  }
  return path;
}

bool JsonReader::ReadChild(Step step, const Json& json, const std::function<void()>& read) {
  const size_t depth = path_.size();
  const TypeInfo* const owner = owner_;
  path_.push_back(step);
  bool succeeded = true;
  try {
    read();
  } catch (const std::exception& error) {
    // Without content and without an error callback the read is strict, and the exception goes on
    // to the caller.
    if (!content_ && !settings_.onError) {
      // A strict read stops at the first fault. The steps to it are still on the path, as the inner reads left it:
      // the outermost one names them, so that the message says which member failed.
      if (depth > 0 || !dynamic_cast<const FormatError*>(&error)) throw;
      const std::string where = PathOf(path_);
      path_.resize(depth);
      if (where.empty()) throw;
      throw FormatError(fmt::format("{}: {}", where, error.what()));
    }
    // An exception leaves `ReadFields` before it can put `owner_` back, so that is done here,
    // before `Report` uses it.
    owner_ = owner;
    Report(error.what(), json);
    succeeded = false;
  }
  path_.resize(depth);
  return succeeded;
}

void JsonReader::Report(const std::string& message, const Json& json) {
  const std::string path = PathOf(path_);
  if (content_) {
    content_->OnError(path.empty() ? message : path + ": " + message, json.location);
  } else {
    settings_.onError(message, path, owner_ ? owner_->name : "");
  }
}

void JsonReader::Read(const Json& json, const TypeInfo& type, void* value) {
  using enum TypeInfo::Kind;
  // A type without `clear` goes on to its own routine; a class read by its fields then keeps them
  // unchanged.
  if (json.isNull() && type.clear) return type.clear(value);
  switch (type.kind) {
    case Leaf: return type.read(value, json, *this);
    case Class: return ReadClass(json, type, value);
    case List: return ReadList(json, type, value);
    case Map: return ReadMap(json, type, value);
    case Enum: {
      const int number = ReadEnum(json, *type.enumInfo);
      return type.assign(value, &number);
    }
    case Handle:
      if (!content_) throw FormatError("Only content can refer to scene objects");
      return content_->ResolveHandle(json.AsText(), type, value);
    case Ref:
      if (type.setObject) return ReadObjectRef(json, type, value);
      [[fallthrough]];
    // Shared by optionals and by references that hold no reflected object: `add` supplies the
    // element, and the value is read into it.
    case Optional: return type.add(value, nullptr, [&](void* element) { Read(json, type.element(), element); });
  }
}

void JsonReader::ReadClass(const Json& json, const TypeInfo& type, void* value) {
  if (!settings_.shorthands || !ReadShorthand(json, type, value, *this)) {
    type.read ? type.read(value, json, *this) : ReadFields(json, type, value);
  }
  // Runs whichever way the value was read, but not after an exception. Where field errors are
  // reported instead of thrown, it can meet a value with only some of its fields read.
  if (type.afterRead) type.afterRead(value);
  if (content_ && type.toObject) content_->OnObjectRead(*type.toObject(value), json.location);
}

void JsonReader::ReadFields(const Json& json, const TypeInfo& type, void* value) {
  if (json.isNull()) return;
  if (!json.isObject()) throw FormatError("Expected the fields of " + type.name);
  const TypeInfo* const outer = std::exchange(owner_, &type);
  for (const Json::Member& member : json.members()) {
    if (member.key == kTypeKey) continue;
    auto found =
        detail::FindMember(type, value, &TypeInfo::fields, [&](const std::string& name) { return name == member.key; });
    // The exact name is tried first, so with fields "id" and "ID" each key finds its own. Only
    // then, and outside content, does case stop mattering.
    if (!found.info && !content_) {
      found = detail::FindMember(type, value, &TypeInfo::fields,
                                 [&](const std::string& name) { return EqualsIgnoreCase(name, member.key); });
    }
    // Content doesn't skip here: it reads unsaved fields too, and an unknown one throws inside
    // `ReadChild`, so that the error's path names the member.
    if (!content_ && (!found.info || !found.info->saved)) continue;
    ReadChild({&member.key, -1}, member.value, [&] {
      if (!found.info)
        throw FormatError(fmt::format("{} has no such field; its fields are {}", type.name, FieldNames(type)));
      ReadField(member.value, *found.info, found.owner);
    });
  }
  owner_ = outer;
}

void JsonReader::ReadField(const Json& json, const FieldInfo& field, void* owner) {
  const detail::FieldValue value(field, owner);
  Read(json, field.type(), value.get());
  // Comes after the read, so a read that throws commits nothing.
  value.Commit();
  if (content_ && field.domain) NoteReferences(field.domain, json);
}

// Reports names used as references: a text, the texts in a list at any depth, and the keys of an
// object. For {"sword": 2} that is "sword", located at its value.
void JsonReader::NoteReferences(const char* domain, const Json& json) {
  if (json.isText() && !json.AsText().empty()) content_->OnReference(domain, json.AsText(), json.location);
  for (const Json& item : json.items()) NoteReferences(domain, item);
  for (const Json::Member& member : json.members()) content_->OnReference(domain, member.key, member.value.location);
}

void JsonReader::ReadList(const Json& json, const TypeInfo& type, void* value) {
  if (!json.isArray()) throw FormatError("Expected a list");
  type.clear(value);
  for (int i = 0; i < json.items().count(); ++i) {
    const Json& item = json.items()[i];
    // Each item has its own `ReadChild`, so with error reporting on, a bad second item is reported
    // as "[1]" and the third is still read.
    ReadChild({nullptr, i}, item,
              [&] { type.add(value, nullptr, [&](void* element) { Read(item, type.element(), element); }); });
  }
}

void JsonReader::ReadMap(const Json& json, const TypeInfo& type, void* value) {
  if (!json.isObject()) throw FormatError("Expected a map");
  type.clear(value);
  // One key object serves all members and is overwritten for each.
  const tide::Ref<void> key = type.key().make();
  for (const Json::Member& member : json.members()) {
    if (member.key == kTypeKey) continue;
    ReadChild({&member.key, -1}, member.value, [&] {
      // The key is read as a text value of the key type, so enum keys may be given by name.
      Read(Json(member.key), type.key(), key.get());
      type.add(value, key.get(), [&](void* element) { Read(member.value, type.element(), element); });
    });
  }
}

void JsonReader::ReadObjectRef(const Json& json, const TypeInfo& type, void* value) {
  const TypeInfo& declared = type.element();
  const bool isAsset = declared.IsA(Asset::StaticType());
  Ref<Object> object;
  if (content_ && isAsset && json.isText()) {
    if (json.AsText().empty()) return type.clear(value);
    object = content_->ResolveAsset(json.AsText());
  } else {
    const Json* typeName = settings_.typeNames ? json.Find(kTypeKey) : nullptr;
    const TypeInfo& actual = typeName ? NamedClass(typeName->AsText(), declared) : declared;
    // A record that a constructor has set up, and that nothing else holds, keeps its defaults.
    Object* existing = type.getObject(value);
    // A count of 1 means this reference is the sole holder, so changing the object in place shows
    // nowhere else. Assets are never reused.
    const bool reusable = existing && !isAsset && &existing->GetType() == &actual && existing->refCount()->count == 1;
    object = reusable ? RefTo(existing) : MakeObject(actual);
    ReadClass(json, actual, actual.fromObject(object.get()));
  }
  // A resolved asset may be of another class than the field declares, and `setObject` then refuses
  // it.
  if (!type.setObject(value, object.get())) {
    throw FormatError(fmt::format("Expected a {}, found a {}", declared.name, object->className()));
  }
}

// Text that can't be parsed goes to `onError` with an empty path, and `value` stays untouched.
// Without a callback the `FormatError` reaches the caller.
bool PopulateFromJson(std::string_view text, const TypeInfo& type, void* value, const JsonSettings& settings) {
  Json json;
  try {
    json = Json::Parse(text);
  } catch (const FormatError& error) {
    if (!settings.onError) throw;
    settings.onError(error.what(), "", type.name);
    return false;
  }
  return JsonReader(settings).TryRead(json, type, value);
}

}  // namespace tide
