#pragma once

#include <variant>

#include "engine/reflect/reflect.h"

namespace tide {

class SceneObject;

/// What a tree's variable holds. An enumeration is held as its number.
using SharedValue = std::variant<std::monostate, bool, int, float, Vec3, std::string, Handle<SceneObject>>;

/// A named value of one tree: stored, or else read from the blackboard on each use.
struct TreeVariable {
  SharedValue value;
  std::function<SharedValue()> read;
};

/// The part of `Shared<T>` that does not depend on `T`.
class SharedBase {
 public:
  static constexpr const char* kTypeName = "shared value";

  /// Empty for a constant.
  const std::string& variableName() const { return variableName_; }
  void Bind(TreeVariable* variable) { variable_ = variable; }
  /// The value it has without a variable, which also tells its type.
  const SharedValue& ownValue() const { return value_; }

 protected:
  explicit SharedBase(SharedValue value) : value_(std::move(value)) {}
  SharedValue Get() const { return !variable_ ? value_ : variable_->read ? variable_->read() : variable_->value; }
  /// What `Get` answers, where it is stored rather than read from the blackboard; else none.
  const SharedValue* StoredValue() const {
    return !variable_ ? &value_ : variable_->read ? nullptr : &variable_->value;
  }
  void Set(SharedValue value) { (variable_ ? variable_->value : value_) = std::move(value); }
  /// False unless `json` has the form "<Name>".
  bool ReadVariableName(const Json& json);

 private:
  std::string variableName_;
  SharedValue value_;
  TreeVariable* variable_ = nullptr;
};

/// A task's parameter: in content a constant, or `<Name>` for a variable of the tree or its blackboard.
/// `T` is `bool`, `int`, `float`, `Vec3`, `std::string`, `Handle<SceneObject>` or an `ENUM`. List it with `FIELD`.
template <class T>
class Shared : public SharedBase {
  using Stored = std::conditional_t<std::is_enum_v<T>, int, T>;

 public:
  Shared(T value = T()) : SharedBase(static_cast<Stored>(value)) {}

  T value() const {
    // A stored value is read in place; only one that the blackboard gives is copied first.
    if (const SharedValue* stored = StoredValue()) return Of(*stored);
    return Of(Get());
  }
  /// The value where it is held, to be read without a copy; none for one that the blackboard gives.
  const T* held() const
    requires(!std::is_enum_v<T>)
  {
    const SharedValue* stored = StoredValue();
    if (!stored) return nullptr;
    return &std::get<Stored>(std::holds_alternative<Stored>(*stored) ? *stored : ownValue());
  }
  /// A blackboard's property stays as it is.
  void SetValue(T value) { Set(static_cast<Stored>(value)); }

  void Read(const Json& json, JsonReader& reader) {
    if (ReadVariableName(json)) return;
    if constexpr (std::is_same_v<T, Handle<SceneObject>>) {
      throw FormatError("Expected a variable, such as <Target>");
    } else {
      T constant{};
      reader.Read(json, constant);
      SetValue(constant);
    }
  }
  void Write(JsonWriter& writer) const {
    if (!variableName().empty()) {
      writer.Text("<" + variableName() + ">");
    } else if constexpr (std::is_same_v<T, Handle<SceneObject>>) {
      writer.Null();
    } else {
      writer.Write(value());
    }
  }

 private:
  T Of(const SharedValue& current) const {
    return static_cast<T>(std::get<Stored>(std::holds_alternative<Stored>(current) ? current : ownValue()));
  }
};

using SharedBool = Shared<bool>;
using SharedInt = Shared<int>;
using SharedFloat = Shared<float>;
using SharedVector3 = Shared<Vec3>;
using SharedString = Shared<std::string>;
using SharedObject = Shared<Handle<SceneObject>>;

template <class T>
struct TypeOfImpl<Shared<T>> {
  static const TypeInfo& Get() {
    static const TypeInfo& type = DefineLeaf<Shared<T>>(
        SharedBase::kTypeName,
        [](Shared<T>& shared, const Json& json, JsonReader& reader) { shared.Read(json, reader); },
        [](const Shared<T>& shared, JsonWriter& writer) { shared.Write(writer); });
    return type;
  }
};

}  // namespace tide
