#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/list.h"

namespace tide {

/// Where a value stands in the content sources. Known only inside the packer.
struct SourceLocation {
  const std::string* file = nullptr;
  int line = 0;

  std::string ToString() const;
};

/// A JSON value. Objects keep the order of their members; integers and reals stay apart.
class Json {
 public:
  enum class Kind : uint8_t { Null, Bool, Integer, Real, Text, Array, Object };
  struct Member;

  Json();
  Json(std::nullptr_t) : Json() {}
  Json(bool value);
  Json(int64_t value);
  template <std::integral T>
  Json(T value) : Json(static_cast<int64_t>(value)) {}
  /// The real with the float's shortest text, so that 0.1f is written as 0.1.
  Json(float value);
  Json(double value);
  Json(std::string text);
  Json(std::string_view text) : Json(std::string(text)) {}
  Json(const char* text) : Json(std::string(text)) {}
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json MakeArray(std::initializer_list<Json> items = {});
  static Json MakeObject();
  static Json MakeObject(std::initializer_list<Member> members);
  /// Throws `FormatError` for damaged text, and for nesting deeper than any real document has.
  static Json Parse(std::string_view text);

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }
  bool isBool() const { return kind_ == Kind::Bool; }
  bool isInteger() const { return kind_ == Kind::Integer; }
  bool isNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
  bool isText() const { return kind_ == Kind::Text; }
  bool isArray() const { return kind_ == Kind::Array; }
  bool isObject() const { return kind_ == Kind::Object; }

  /// These convert between numbers, flags and their texts, and throw `FormatError` for anything else.
  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  std::string AsText() const;

  /// Empty unless it is an array, or an object.
  const List<Json>& items() const { return items_; }
  List<Json>& items() { return items_; }
  const std::vector<Member>& members() const { return members_; }
  std::vector<Member>& members() { return members_; }

  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  /// Null if there is no such member.
  const Json& operator[](std::string_view key) const;
  /// `Set` makes a null value an object, and `Add` makes it an array.
  Json& Set(std::string_view key, Json value);
  Json& Add(Json value);
  bool Remove(std::string_view key);

  std::string ToString(bool indented = false) const;
  bool operator==(const Json& other) const;

  SourceLocation location;

 private:
  Kind kind_ = Kind::Null;
  int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
  List<Json> items_;
  std::vector<Member> members_;
};

struct Json::Member {
  std::string key;
  Json value;
  bool operator==(const Member&) const = default;
};

}  // namespace tide
