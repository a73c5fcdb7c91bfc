/*
 * Builds the TypeInfo tables through which values are read, written, copied and looked up without
 * knowing their C++ type. A REFLECT body runs inside DefineClass, which first fills in what it can
 * detect about the class and then lets a TypeBuilder add the listed members. Leaves and containers
 * get their tables from DefineLeaf and the Define functions, reached through the TypeOfImpl
 * specialisations. Each table is made once, on first use, and holds plain function pointers that
 * take void*, so the caller must pass a pointer to exactly the type described.
 */
#pragma once

#include <optional>

#include "engine/base/curve.h"
#include "engine/base/date_time.h"
#include "engine/base/geometry.h"
#include "engine/reflect/any_value.h"
#include "engine/reflect/serializer.h"

/// Lists the fields of a class opened with `REFLECTED` or `REFLECTED_STRUCT`, in its .cpp file:
///
///   REFLECT(Beacon) { FIELD(drainPerSecond); FIELD(charge_).NotSaved(); METHOD(Recharge); }
///
/// The list serves content, saves, copies and by-name lookups. A class may also have public members
/// `OnBeforeWrite()` and `OnAfterRead()`, or take over its JSON form with `ReadJson(const Json&, JsonReader&)`
/// and `WriteJson(JsonWriter&) const`.
#define REFLECT(Class)                                                                                        \
  const ::tide::TypeInfo& Class::StaticType() {                                                               \
    static const ::tide::TypeInfo& info = ::tide::detail::DefineClass<Class>(#Class);                         \
    return info;                                                                                              \
  }                                                                                                           \
  [[maybe_unused]] static const bool TIDE_UNIQUE(registered) = ::tide::detail::Register(Class::StaticType()); \
  void Class::DescribeType([[maybe_unused]] ::tide::TypeBuilder& typeBuilder)

/// A data member, private or inherited ones too. A trailing "_" is not part of its name.
#define FIELD(member) FIELD_AS(#member, member)
// Passes the address of TypeOf, not its result, so listing a field doesn't call for the field's
// type while this class is still being defined. The offset counts from Self, so the owner pointer
// used with it must be adjusted to the class that lists the field, as FindMember does through
// baseOffset.
#define FIELD_AS(name, member) \
  typeBuilder.AddField(name, &::tide::TypeOf<decltype(Self::member)>, __builtin_offsetof(Self, member))

/// A value that is reached through a getter, whose name it has, and a setter.
#define PROPERTY(getter, setter)                                                          \
  typeBuilder.AddProperty<std::decay_t<decltype(std::declval<const Self&>().getter())>>(  \
      #getter,                                                                            \
      [](const void* owner, void* value) {                                                \
        auto&& current = static_cast<const Self*>(owner)->getter();                       \
        *static_cast<std::decay_t<decltype(current)>*>(value) = current;                  \
      },                                                                                  \
      [](void* owner, const void* value) {                                                \
        Self* self = static_cast<Self*>(owner);                                           \
        self->setter(*static_cast<const std::decay_t<decltype(self->getter())>*>(value)); \
      })

/// A method without overloads that content may call by name, with no argument or one.
#define METHOD(method)                                                                 \
  typeBuilder.AddMethod(#method, [](void* owner, const ::tide::Json& argument) {       \
    ::tide::detail::CallWithJson(*static_cast<Self*>(owner), &Self::method, argument); \
  })

/// A short form for content and configuration: `bool function(Self&, const Json&, JsonReader&)`, which
/// answers false to have the members read as usual.
#define SHORTHAND(function)                                                                        \
  typeBuilder.SetShorthand([](void* value, const ::tide::Json& json, ::tide::JsonReader& reader) { \
    return function(*static_cast<Self*>(value), json, reader);                                     \
  })

/// Declares a simple value whose `TypeOfImpl<Type>::Get` a .cpp file defines with `DefineLeaf`.
#define DECLARE_LEAF(Type)        \
  template <>                     \
  struct TypeOfImpl<Type> {       \
    static const TypeInfo& Get(); \
  }

// The extra step through TIDE_JOIN lets __COUNTER__ expand first; an operand of ## is pasted as it
// stands. Each use then gets a new number, so several REFLECT lines in one .cpp file don't clash.
#define TIDE_JOIN_(a, b) a##b
#define TIDE_JOIN(a, b) TIDE_JOIN_(a, b)
#define TIDE_UNIQUE(stem) TIDE_JOIN(stem, __COUNTER__)

namespace tide {

// The name is enough for DefineClass to test whether T* converts to Component*; a class that
// derives from it brings the full definition along.
class Component;

// A specialisation must be declared before TypeOf first needs it, which is why all of these stand
// in the header.
DECLARE_LEAF(bool);
DECLARE_LEAF(uint8_t);
DECLARE_LEAF(int16_t);
DECLARE_LEAF(uint16_t);
DECLARE_LEAF(int);
DECLARE_LEAF(uint32_t);
DECLARE_LEAF(int64_t);
DECLARE_LEAF(float);
DECLARE_LEAF(double);
DECLARE_LEAF(std::string);
DECLARE_LEAF(Bytes);
DECLARE_LEAF(Json);
DECLARE_LEAF(AnyValue);
DECLARE_LEAF(DateTime);
DECLARE_LEAF(TimeSpan);
// These are also read from arrays: [x, y, z]. Three numbers for a `Quat` are Euler angles.
DECLARE_LEAF(Vec2);
DECLARE_LEAF(Vec3);
DECLARE_LEAF(Vec4);
DECLARE_LEAF(Vec2Int);
DECLARE_LEAF(Vec3Int);
DECLARE_LEAF(Quat);
DECLARE_LEAF(Rect);
DECLARE_LEAF(Bounds);
DECLARE_LEAF(Color);
DECLARE_LEAF(Curve);
DECLARE_LEAF(Gradient);

/// Collects what a `REFLECT` body lists.
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& type) : type_(type) {}

  // Returns the entry so that a modifier can follow in the same statement, as NotSaved does after
  // FIELD.
  FieldInfo& AddField(std::string_view name, TypeGetter type, size_t offset);
  template <class T>
  FieldInfo& AddProperty(const char* name, void (*get)(const void*, void*), void (*set)(void*, const void*)) {
    // The offset of 0 is never used: FieldValue sees the getter, works on a temporary made by the
    // type, and Commit passes that to the setter.
    FieldInfo& field = AddField(name, &TypeOf<T>, 0);
    field.get = get;
    field.set = set;
    return field;
  }
  void AddMethod(const char* name, void (*call)(void*, const Json&));
  // A type holds one shorthand, so a second call replaces the first.
  void SetShorthand(bool (*read)(void*, const Json&, JsonReader&)) { type_.readShorthand = read; }

 private:
  TypeInfo& type_;
};

namespace detail {

/// Lives as long as the process.
TypeInfo& NewType(TypeInfo::Kind kind, std::string_view name);
// Returns a value so that REFLECT can call it from the initialiser of a static variable, which
// registers the class even if no other code asks for its type.
bool Register(const TypeInfo& type);

template <class T>
Ref<void> Make() {
  auto* box = new RefBox<T>();
  // Callers see the address of the value alone, while the box goes along as the thing to be
  // released.
  return Ref<void>(&box->value, box);
}

template <class T>
void Assign(void* to, const void* from) {
  *static_cast<T*>(to) = *static_cast<const T*>(from);
}

template <class T>
const TypeInfo& DefineClass(const char* name) {
  // What T lacks leaves its pointer unset, and users such as CopyClass test for that before they
  // call.
  TypeInfo& type = NewType(TypeInfo::Kind::Class, name);
  if constexpr (!std::is_void_v<typename T::Super>) {
    // A class template between two reflected classes has no type of its own.
    using Base = typename T::Super::Self;
    // Any address but null will do, because a cast of null stays null and would hide the offset.
    // If Base lies 16 bytes into T, the cast turns 0x1000 into 0x1010 and the difference is 16. No
    // memory is touched.
    constexpr uintptr_t anyAddress = 0x1000;
    // Defines the base first if that hasn't happened yet.
    type.base = &Base::StaticType();
    type.baseOffset = reinterpret_cast<uintptr_t>(static_cast<Base*>(reinterpret_cast<T*>(anyAddress))) - anyAddress;
  }
  if constexpr (std::is_convertible_v<T*, Object*>) {
    // Both casts go through T*, since the Object part need not lie at the start of T. A void* cast
    // straight to Object* would miss that shift.
    type.toObject = [](void* value) -> Object* { return static_cast<T*>(value); };
    type.fromObject = [](Object* object) -> void* { return static_cast<T*>(object); };
  }
  // A component gets `newComponent` and no `make`, other classes the reverse. Without a default
  // constructor neither is set.
  if constexpr (std::is_convertible_v<T*, Component*>) {
    type.callbacks = T::template OverriddenCallbacks<T>();
    if constexpr (std::is_default_constructible_v<T>) type.newComponent = []() -> Object* { return new T(); };
  } else if constexpr (std::is_default_constructible_v<T>) {
    type.make = &Make<T>;
  }
  // Only an accessible member that can be called without arguments is detected; a private or
  // misspelt one compiles and is not called. An inherited hook counts as well, but CopyClass calls
  // just the one of the value's own type, so a class that declares its own hides that of its base.
  if constexpr (requires(T& value) { value.OnBeforeWrite(); }) {
    type.beforeWrite = [](void* value) { static_cast<T*>(value)->OnBeforeWrite(); };
  }
  if constexpr (requires(T& value) { value.OnAfterRead(); }) {
    type.afterRead = [](void* value) { static_cast<T*>(value)->OnAfterRead(); };
  }
  if constexpr (requires { &T::ReadJson; }) {
    // CopyClass uses this when the class lists no fields, as its content would otherwise not be
    // copied. With a field listed, it copies field by field.
    if constexpr (std::is_copy_assignable_v<T>) type.assign = &Assign<T>;
    type.read = [](void* value, const Json& json, JsonReader& reader) {
      static_cast<T*>(value)->ReadJson(json, reader);
    };
  }
  if constexpr (requires { &T::WriteJson; }) {
    type.write = [](const void* value, JsonWriter& writer) { static_cast<const T*>(value)->WriteJson(writer); };
  }
  TypeBuilder builder(type);
  T::DescribeType(builder);
  return type;
}

template <class T, class Owner, class Result, class... Parameter>
void CallWithJson(T& target, Result (Owner::*method)(Parameter...), [[maybe_unused]] const Json& argument) {
  // Without a parameter the expansion below is empty and the argument is ignored. With one, the
  // JSON is converted to the parameter's plain type, so a `const std::string&` binds to a
  // temporary that lives until the call returns. The method's result is dropped, and const methods
  // don't match the signature.
  static_assert(sizeof...(Parameter) <= 1);
  (target.*method)(FromJsonTree<std::decay_t<Parameter>>(argument, {.onError = nullptr})...);
}

template <class Container, class Element>
TypeInfo& DefineContainer(TypeInfo::Kind kind, const char* name) {
  TypeInfo& type = NewType(kind, name);
  type.make = &Make<Container>;
  // Stored as a function and called later, so a class may hold a list of references to itself.
  if constexpr (!std::is_void_v<Element>) type.element = &TypeOf<Element>;
  // Assigning a new container empties a list or map and turns an optional or reference into none.
  type.clear = [](void* container) { *static_cast<Container*>(container) = Container(); };
  return type;
}

template <class Container, class T>
const TypeInfo& DefineList() {
  TypeInfo& type = DefineContainer<Container, T>(TypeInfo::Kind::List, "list");
  type.visit = [](const void* list, const TypeInfo::Visitor& visitor) {
    for (const T& element : *static_cast<const Container*>(list)) visitor(nullptr, &element);
  };
  // The element is filled before it is added, because this also serves Set, where an element has
  // to have its final value when it goes in. Lists have no keys, so visitors receive null and the
  // key here is ignored.
  type.add = [](void* list, const void*, const std::function<void(void*)>& fill) {
    T element{};
    fill(&element);
    static_cast<Container*>(list)->Add(static_cast<T&&>(element));
  };
  return type;
}

template <class K, class V>
const TypeInfo& DefineMap() {
  TypeInfo& type = DefineContainer<Map<K, V>, V>(TypeInfo::Kind::Map, "map");
  type.key = &TypeOf<K>;
  type.visit = [](const void* map, const TypeInfo::Visitor& visitor) {
    for (const auto& entry : *static_cast<const Map<K, V>*>(map)) visitor(&entry.key, &entry.value);
  };
  type.add = [](void* map, const void* key, const std::function<void(void*)>& fill) {
    V element{};
    // Filled before the map is touched, so an exception adds no entry. The key must not be null,
    // and a key that is already there gets the new value.
    fill(&element);
    (*static_cast<Map<K, V>*>(map))[*static_cast<const K*>(key)] = static_cast<V&&>(element);
  };
  return type;
}

template <class T>
const TypeInfo& DefineOptional() {
  TypeInfo& type = DefineContainer<std::optional<T>, T>(TypeInfo::Kind::Optional, "optional");
  // Null stands for an empty optional; CopyValue then adds nothing after its clear.
  type.target = [](const void* value) -> void* {
    auto& optional = *static_cast<std::optional<T>*>(const_cast<void*>(value));
    return optional ? &*optional : nullptr;
  };
  type.add = [](void* value, const void*, const std::function<void(void*)>& fill) {
    T element{};
    fill(&element);
    *static_cast<std::optional<T>*>(value) = static_cast<T&&>(element);
  };
  return type;
}

template <class T>
const TypeInfo& DefineRef() {
  TypeInfo& type = DefineContainer<Ref<T>, T>(TypeInfo::Kind::Ref, "reference");
  // References to an Object are copied by CopyReference, which shares assets and clones the rest.
  // Other targets are copied by value through `target` and `add`, so two references to one value
  // end up with a copy each.
  if constexpr (std::is_convertible_v<T*, Object*>) {
    type.getObject = [](const void* ref) -> Object* { return static_cast<const Ref<T>*>(ref)->get(); };
    type.setObject = [](void* ref, Object* object) {
      T* typed = dynamic_cast<T*>(object);
      // For null or an object of another class the reference keeps its old target and the answer
      // is false. Setting it to none therefore goes through `clear`.
      if (typed) *static_cast<Ref<T>*>(ref) = RefTo(typed);
      return typed != nullptr;
    };
  } else {
    type.target = [](const void* ref) -> void* { return static_cast<const Ref<T>*>(ref)->get(); };
    type.add = [](void* ref, const void*, const std::function<void(void*)>& fill) {
      Ref<T> element = MakeRef<T>();
      fill(element.get());
      *static_cast<Ref<T>*>(ref) = element;
    };
  }
  return type;
}

template <class T>
const TypeInfo& DefineHandle() {
  TypeInfo& type = DefineContainer<Handle<T>, void>(TypeInfo::Kind::Handle, "handle");
  // T may be an interface without a StaticType, in which case the handle has no element type. The
  // dynamic_cast below still reaches the Object behind it.
  if constexpr (requires { T::StaticType(); }) type.element = &T::StaticType;
  type.getObject = [](const void* handle) {
    return dynamic_cast<Object*>(static_cast<const Handle<T>*>(handle)->get());
  };
  type.setObject = [](void* handle, Object* object) {
    T* typed = dynamic_cast<T*>(object);
    if (typed) *static_cast<Handle<T>*>(handle) = typed;
    return typed != nullptr;
  };
  return type;
}

const TypeInfo& DefineEnum(const EnumInfo& info);

}  // namespace detail

/// `read(T&, const Json&, JsonReader&)` throws for JSON of the wrong form; `write(const T&, JsonWriter&)`.
template <class T, class Read, class Write>
TypeInfo& DefineLeaf(const char* name, Read, Write) {
  TypeInfo& type = detail::NewType(TypeInfo::Kind::Leaf, name);
  type.make = &detail::Make<T>;
  type.assign = &detail::Assign<T>;
  // Creates the function object anew on each call, so only its type counts: it must be default
  // constructible and hold no state, as a lambda without captures is.
  type.read = [](void* value, const Json& json, JsonReader& reader) { Read()(*static_cast<T*>(value), json, reader); };
  type.write = [](const void* value, JsonWriter& writer) { Write()(*static_cast<const T*>(value), writer); };
  return type;
}

#define TIDE_TYPE_OF(definition)              \
  static const TypeInfo& Get() {              \
    static const TypeInfo& type = definition; \
    return type;                              \
  }

template <NamedEnum E>
struct TypeOfImpl<E> {
  TIDE_TYPE_OF(detail::DefineEnum(EnumInfoOf<E>()))
};
template <class T>
struct TypeOfImpl<List<T>> {
  // The inner parentheses keep the comma between template arguments from splitting the macro's
  // argument.
  TIDE_TYPE_OF((detail::DefineList<List<T>, T>()))
};
template <class T>
struct TypeOfImpl<Set<T>> {
  // A set is described as a list, so code that goes by kind treats both alike.
  TIDE_TYPE_OF((detail::DefineList<Set<T>, T>()))
};
template <class K, class V>
struct TypeOfImpl<Map<K, V>> {
  TIDE_TYPE_OF((detail::DefineMap<K, V>()))
};
template <class T>
struct TypeOfImpl<std::optional<T>> {
  TIDE_TYPE_OF(detail::DefineOptional<T>())
};
template <class T>
struct TypeOfImpl<Ref<T>> {
  TIDE_TYPE_OF(detail::DefineRef<T>())
};
template <class T>
struct TypeOfImpl<Handle<T>> {
  TIDE_TYPE_OF(detail::DefineHandle<T>())
};

#undef TIDE_TYPE_OF

}  // namespace tide
