#include "engine/reflect/serializer.h"

#include "engine/assets/asset.h"
#include "engine/reflect/members.h"

namespace tide {
namespace {

void CopyFields(const TypeInfo& type, void* to, const void* from, const HandleRemap& remap) {
  if (type.base)
    CopyFields(*type.base, detail::Offset(to, type.baseOffset), detail::Offset(from, type.baseOffset), remap);
  for (const FieldInfo& field : type.fields) {
    const detail::FieldValue target(field, to);
    CopyValue(field.type(), target.get(), detail::FieldValue(field, from).get(), remap);
    target.Commit();
  }
}

void CopyClass(const TypeInfo& type, void* to, const void* from, const HandleRemap& remap) {
  // A class with a JSON form of its own may list no fields at all.
  if (type.assign && type.fields.empty()) return type.assign(to, from);
  // A copy writes nothing out, so the original is left as it is: a record that fills a field lazily before it is
  // written would otherwise hand the same value to every copy of it.
  CopyFields(type, to, from, remap);
  if (type.afterRead) type.afterRead(to);
}

Ref<Object> Clone(const Object& object, const HandleRemap& remap) {
  const Ref<Object> copy = MakeObject(object.GetType());
  CopyClass(object.GetType(), detail::ValueOf(*copy), detail::ValueOf(object), remap);
  return copy;
}

void CopyReference(const TypeInfo& type, void* to, const void* from, const HandleRemap& remap) {
  Object* object = type.getObject(from);
  if (!object) return type.clear(to);
  if (type.kind == TypeInfo::Kind::Handle) {
    type.setObject(to, remap ? remap(object) : object);
  } else {
    type.setObject(to, object->GetType().IsA(Asset::StaticType()) ? object : Clone(*object, remap).get());
  }
}

template <class Info>
detail::FoundMember<Info> Find(const TypeInfo& type, const void* value, List<Info> TypeInfo::* members,
                               std::string_view name) {
  return detail::FindMember(type, value, members, [name](const std::string& candidate) { return candidate == name; });
}

detail::FoundMember<FieldInfo> RequireField(const Object& source, std::string_view name) {
  const auto found = Find(source.GetType(), detail::ValueOf(source), &TypeInfo::fields, name);
  if (!found.info) throw Error(source.className() + " has no field " + std::string(name));
  return found;
}

}  // namespace

void CopyValue(const TypeInfo& type, void* to, const void* from, const HandleRemap& remap) {
  if (type.kind == TypeInfo::Kind::Class) return CopyClass(type, to, from, remap);
  if (type.assign) return type.assign(to, from);
  if (type.getObject) return CopyReference(type, to, from, remap);

  // Each function below holds a single pointer, which a `std::function` keeps in place: a copy of a list or map hands
  // them on once for the container and once for each element, and larger ones were allocated every time.
  struct Copying {
    const TypeInfo& type;
    void* to;
    const HandleRemap& remap;
    const void* element = nullptr;
  } copying{type, to, remap};
  const auto addCopy = [c = &copying](const void* key, const void* element) {
    c->element = element;
    c->type.add(c->to, key, [c](void* copy) { CopyValue(c->type.element(), copy, c->element, c->remap); });
  };
  type.clear(to);
  if (type.visit) {
    type.visit(from, addCopy);
  } else if (const void* target = type.target(from)) {
    addCopy(nullptr, target);
  }
}

Ref<Object> CloneObject(const Object& object) { return Clone(object, nullptr); }

Json GetFieldValue(const Object& source, std::string_view name) {
  const auto [field, owner] = RequireField(source, name);
  JsonWriter writer;
  writer.Write(field->type(), detail::FieldValue(*field, owner).get());
  return Json::Parse(writer.TakeText());
}

void SetFieldValue(Object& source, std::string_view name, const Json& value) {
  const auto [field, owner] = RequireField(source, name);
  const detail::FieldValue target(*field, owner);
  JsonReader({.onError = nullptr}).Read(value, field->type(), target.get());
  target.Commit();
}

bool HasField(const TypeInfo& type, std::string_view name) { return Find(type, nullptr, &TypeInfo::fields, name).info; }

bool CallMethod(Object& target, std::string_view name, const Json& argument) {
  const auto [method, owner] = Find(target.GetType(), detail::ValueOf(target), &TypeInfo::methods, name);
  if (method) method->call(owner, argument);
  return method;
}

bool HasMethod(const TypeInfo& type, std::string_view name) {
  return Find(type, nullptr, &TypeInfo::methods, name).info;
}

}  // namespace tide
