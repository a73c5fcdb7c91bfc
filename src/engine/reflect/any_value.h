#pragma once

#include "engine/reflect/serializer.h"

namespace tide {

/// A value of any reflected type, for maps that hold a bit of everything.
///
/// A record behind a `Ref` is held by reference, saved with its "$type" and read back as that class. Whatever
/// else was read stays plain JSON until `As` is asked for a type.
class AnyValue {
 public:
  AnyValue() = default;
  AnyValue(std::nullptr_t) {}
  AnyValue(Json json) : json_(std::move(json)) {}
  AnyValue(const char* text) : json_(text) {}
  template <class T>
  AnyValue(const T& value) {
    if constexpr (std::is_convertible_v<T, Ref<Object>>) {
      object_ = value;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      json_ = value;
    } else {
      type_ = &TypeOf<T>();
      value_ = MakeRef<T>(value);
    }
  }

  bool isNull() const { return !object_ && !value_ && json_.isNull(); }
  /// Null unless it holds a number, flag, text or unconverted JSON.
  const Json& json() const { return json_; }
  /// None unless it holds a record.
  const Ref<Object>& object() const { return object_; }

  /// Throws if the value cannot be converted. Faulty members of a record are logged and skipped.
  template <class T>
  T As() const {
    if (type_ == &TypeOf<T>()) return *static_cast<const T*>(value_.get());
    T result{};
    ConvertTo(TypeOf<T>(), &result);
    return result;
  }

  /// A text as it is; anything else as compact JSON.
  std::string ToString() const;

 private:
  friend struct TypeOfImpl<AnyValue>;
  void ConvertTo(const TypeInfo& type, void* result) const;

  Json json_;
  Ref<Object> object_;
  const TypeInfo* type_ = nullptr;
  Ref<void> value_;
};

}  // namespace tide
