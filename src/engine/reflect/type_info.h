#pragma once

#include <string>
#include <string_view>

#include "engine/base/enum.h"
#include "engine/base/map.h"

namespace tide {

class Json;
class JsonReader;
class JsonWriter;

using TypeGetter = const TypeInfo& (*)();

struct FieldInfo {
  /// Left out of saves and other plain JSON; still authored in content and copied.
  FieldInfo& NotSaved();
  /// Each text in the field (map keys too) must be a name that content declares in `domain`, such as
  /// "asset", "text" or a row class. Checked by the packer; empty texts pass.
  FieldInfo& RefersTo(const char* domain);

  std::string name;
  /// The name as JSON writes it in front of the value: "name":
  std::string key;
  TypeGetter type = nullptr;
  /// From the start of the class that lists the field.
  size_t offset = 0;
  /// Set for a property, which is reached through its accessors.
  void (*get)(const void* owner, void* value) = nullptr;
  void (*set)(void* owner, const void* value) = nullptr;
  bool saved = true;
  const char* domain = nullptr;
};

/// A method that content may call by name. It takes nothing or one value.
struct MethodInfo {
  std::string name;
  void (*call)(void* owner, const Json& argument) = nullptr;
};

/// What the engine knows of a type: enough to read, write and copy a value through an untyped pointer.
struct TypeInfo {
  enum class Kind { Leaf, Enum, Class, List, Map, Optional, Ref, Handle };

  /// Whether this class is `other` or derives from it.
  bool IsA(const TypeInfo& other) const;
  /// The class of that name ("Outer+Inner" for a nested one), or none.
  static const TypeInfo* Find(std::string_view name);
  /// Every reflected class derived from `base`, by name.
  static List<const TypeInfo*> DerivedFrom(const TypeInfo& base);

  Kind kind = Kind::Leaf;
  std::string name;
  /// A new default value. None for an abstract class.
  Ref<void> (*make)() = nullptr;

  // Leaves, and classes with a JSON form of their own.
  void (*read)(void* value, const Json& json, JsonReader& reader) = nullptr;
  void (*write)(const void* value, JsonWriter& writer) = nullptr;
  void (*assign)(void* to, const void* from) = nullptr;

  const EnumInfo* enumInfo = nullptr;

  // Classes.
  const TypeInfo* base = nullptr;
  size_t baseOffset = 0;
  List<FieldInfo> fields;
  List<MethodInfo> methods;
  bool (*readShorthand)(void* value, const Json& json, JsonReader& reader) = nullptr;
  void (*beforeWrite)(void* value) = nullptr;
  void (*afterRead)(void* value) = nullptr;
  // Classes derived from `Object`.
  Object* (*toObject)(void* value) = nullptr;
  void* (*fromObject)(Object* object) = nullptr;
  Object* (*newComponent)() = nullptr;
  unsigned callbacks = 0;

  // Containers and references.
  TypeGetter key = nullptr;
  TypeGetter element = nullptr;
  using Visitor = std::function<void(const void* key, const void* element)>;
  void (*visit)(const void* container, const Visitor& visitor) = nullptr;
  void (*clear)(void* container) = nullptr;
  /// Adds a default element (under `key`, in a map) and has `fill` fill it.
  void (*add)(void* container, const void* key, const std::function<void(void* element)>& fill) = nullptr;
  /// What an optional, or a `Ref` to a plain value, holds; or none.
  void* (*target)(const void* reference) = nullptr;
  /// References to objects. `setObject` answers false for an object of the wrong class.
  Object* (*getObject)(const void* reference) = nullptr;
  bool (*setObject)(void* reference, Object* object) = nullptr;
};

/// Specialised in reflect.h for containers and references, and by `DECLARE_LEAF` for simple values.
template <class T>
struct TypeOfImpl {
  static const TypeInfo& Get() { return T::StaticType(); }
};

template <class T>
const TypeInfo& TypeOf() {
  return TypeOfImpl<std::remove_cv_t<T>>::Get();
}

/// Makes a `Ref`-owned object of a class found at run time. Throws if it cannot be made or is no `T`.
Ref<Object> MakeObject(const TypeInfo& type);
template <class T>
Ref<T> MakeObject(const TypeInfo& type) {
  Ref<T> object = MakeObject(type).As<T>();
  if (!object) throw Error(type.name + " is not of the expected class");
  return object;
}

}  // namespace tide
