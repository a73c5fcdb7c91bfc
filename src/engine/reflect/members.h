#pragma once

#include "engine/reflect/type_info.h"

namespace tide::detail {

/// A member of a class or of one of its bases, and the part of the value that it belongs to.
template <class Info>
struct FoundMember {
  const Info* info = nullptr;
  void* owner = nullptr;
};

inline void* Offset(const void* value, size_t bytes) {
  return value ? static_cast<char*>(const_cast<void*>(value)) + bytes : nullptr;
}

/// Searches `type`, then its bases.
template <class Info, class Test>
FoundMember<Info> FindMember(const TypeInfo& type, const void* value, List<Info> TypeInfo::* members, Test test) {
  for (const Info& info : type.*members) {
    if (test(info.name)) return {&info, Offset(value, 0)};
  }
  return type.base ? FindMember(*type.base, Offset(value, type.baseOffset), members, test) : FoundMember<Info>{};
}

/// A field's value: the member itself, or a property's current value in a temporary.
class FieldValue {
 public:
  FieldValue(const FieldInfo& field, const void* owner) : field_(field), owner_(Offset(owner, 0)) {
    if (!field.get) return;
    temporary_ = field.type().make();
    field.get(owner, temporary_.get());
  }

  void* get() const { return temporary_ ? temporary_.get() : Offset(owner_, field_.offset); }
  /// Hands a changed property to its setter.
  void Commit() const {
    if (temporary_) field_.set(owner_, temporary_.get());
  }

 private:
  const FieldInfo& field_;
  void* owner_;
  Ref<void> temporary_;
};

inline void* ValueOf(const Object& object) { return object.GetType().fromObject(const_cast<Object*>(&object)); }

}  // namespace tide::detail
