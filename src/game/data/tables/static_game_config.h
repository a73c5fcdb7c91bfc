#pragma once

#include "game/data/tables/json_string_object.h"

namespace tide {

/// A row that fails its `Validate`.
class GameConfigInvalidException : public Error {
 public:
  explicit GameConfigInvalidException(const std::string& msg) : Error(msg), msg(msg) {}
  std::string msg;
};

/// The base of the records that a row's parameters are read as. The packer accepts the fields of those that are
/// nested in a row's class as that row's parameters.
struct RowParams {
  REFLECTED_STRUCT(RowParams)
};

/// A row of a data table. What only some rows of a table need goes into `parameters`.
class StaticGameConfig : public Asset {
  REFLECTED(StaticGameConfig, Asset)

 public:
  /// Once, when the table is first used.
  virtual void Initialize() {}
  /// Throws `GameConfigInvalidException` for a missing id or a broken reference.
  virtual void Validate() const;

  /// Text keys.
  virtual std::string displayName() const { return id + "_name"; }
  virtual std::string desc() const { return id + "_desc"; }
  std::string ToString() const override { return id; }

  /// The parameters as a `T`: the same object each time, and none for a row without parameters.
  template <class T>
  Ref<T> GetParameters() const {
    if (!parameters) return nullptr;
    const Ref<void>* cached = cachedParams_.Find(&TypeOf<T>());
    if (!cached) cached = &(cachedParams_[&TypeOf<T>()] = parameters->ToObject<T>());
    return Ref<T>(static_cast<T*>(cached->get()), cached->refCount());
  }
  /// The parameters that are numbers.
  const Map<std::string, float>& parameterDict() const;

  /// An empty id stands for no reference, and is valid.
  static bool IsIdValid(const std::string& value, const List<std::string>& knownIds);
  void ValidateId(const std::string& value, const List<std::string>& knownIds) const;
  void ValidateIdArray(const List<std::string>& values, const List<std::string>& knownIds) const;
  void ValidateResourcePath(const std::string& path) const;

  std::string id;
  std::optional<JsonStringObject> parameters;

 protected:
  template <class Params, class Value>
  Value ParameterOrZero(Value Params::* field) const {
    const Ref<Params> values = GetParameters<Params>();
    return values ? (*values).*field : Value{};
  }

 private:
  [[noreturn]] void Reject(const std::string& detail) const;

  mutable Map<const TypeInfo*, Ref<void>> cachedParams_;
  mutable std::optional<Map<std::string, float>> parameterDict_;
};

}  // namespace tide
