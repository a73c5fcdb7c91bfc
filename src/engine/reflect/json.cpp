/*
 * Holds one JSON value as a kind and a field for each sort of content, where a flag shares the
 * integer's field as 0 or 1. The `As` methods convert between kinds where the content allows it,
 * and otherwise throw a `FormatError` that names what was expected and what was found. Looking up
 * an absent key is no error, while `Set` and `Add` turn a null into a map or a list and throw on
 * other kinds.
 */
#include "engine/reflect/json.h"

#include "engine/base/text.h"
#include "engine/reflect/reflect.h"

namespace tide {
namespace {

[[noreturn]] void ThrowUnexpected(const Json& json, const char* expected) {
  const std::string found = json.isArray() ? "a list" : json.isObject() ? "a map" : json.ToString().substr(0, 80);
  throw FormatError(fmt::format("Expected {}, found {}", expected, found));
}

template <class T>
T Expect(std::optional<T> value, const Json& json, const char* expected) {
  if (!value) ThrowUnexpected(json, expected);
  return *value;
}

}  // namespace

std::string SourceLocation::ToString() const { return file ? fmt::format("{}:{}", *file, line) : "content"; }

Json::Json() = default;
Json::Json(bool value) : kind_(Kind::Bool), integer_(value) {}
Json::Json(int64_t value) : kind_(Kind::Integer), integer_(value) {}
// Goes through the shortest decimal text, so that 0.1f is kept as 0.1 and not as 0.10000000149.
// Text that does not parse leaves the widened float.
Json::Json(float value) : Json(TryParseDouble(fmt::format("{}", value)).value_or(value)) {}
Json::Json(double value) : kind_(Kind::Real), real_(value) {}
Json::Json(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Taking `other` by value completes the copy or move before anything here changes, so a value can
// be assigned one of its own members.
Json& Json::operator=(Json other) noexcept {
  location = other.location;
  kind_ = other.kind_;
  integer_ = other.integer_;
  real_ = other.real_;
  text_.swap(other.text_);
  items_.swap(other.items_);
  members_.swap(other.members_);
  return *this;
}

Json Json::MakeArray(std::initializer_list<Json> items) {
  Json array;
  array.kind_ = Kind::Array;
  array.items_.assign(items);
  return array;
}

Json Json::MakeObject() {
  Json object;
  object.kind_ = Kind::Object;
  return object;
}

Json Json::MakeObject(std::initializer_list<Member> members) {
  Json object = MakeObject();
  object.members_.assign(members);
  return object;
}

bool Json::AsBool() const {
  if (isBool() || isInteger()) return integer_ != 0;
  return Expect(TryParseBool(text_), *this, "true or false");
}

int Json::AsInt() const {
  const int64_t value = AsInt64();
  // Read as 64 bits first, so that 2147483648 throws instead of wrapping round.
  if (value < kMinInt || value > kMaxInt) ThrowUnexpected(*this, "a 32-bit integer");
  return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
  if (isBool() || isInteger()) return integer_;
  // A real counts as an integer only if nothing is lost: 3.0 gives 3, while 3.5 differs from its
  // truncated 3.
  if (kind_ == Kind::Real && static_cast<double>(ToInt64(real_)) == real_) return ToInt64(real_);
  return Expect(TryParseInt64(text_), *this, "an integer");
}

float Json::AsFloat() const { return static_cast<float>(AsDouble()); }

double Json::AsDouble() const {
  if (kind_ == Kind::Real) return real_;
  if (isBool() || isInteger()) return static_cast<double>(integer_);
  return Expect(TryParseDouble(text_), *this, "a number");
}

std::string Json::AsText() const {
  if (isText()) return text_;
  if (!isBool() && !isNumber()) ThrowUnexpected(*this, "a text");
  return ToString();
}

const Json* Json::Find(std::string_view key) const { return const_cast<Json*>(this)->Find(key); }

// Searches from the front, and finds nothing in a value that is not a map. The pointer leads into
// `members_`, so don't keep it across `Set` or `Remove`.
Json* Json::Find(std::string_view key) {
  for (Member& member : members_) {
    if (member.key == key) return &member.value;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
  // Static, since a reference to it is returned; lookups can thus be chained through absent keys.
  static const Json null;
  const Json* value = Find(key);
  return value ? *value : null;
}

Json& Json::Set(std::string_view key, Json value) {
  if (!isNull() && !isObject()) ThrowUnexpected(*this, "a map");
  kind_ = Kind::Object;
  // A value without a place of its own takes the map's, so that it can still be traced to a file.
  if (!value.location.file) value.location = location;
  if (Json* existing = Find(key)) return *existing = std::move(value);
  return members_.emplace_back(std::string(key), std::move(value)).value;
}

Json& Json::Add(Json value) {
  if (!isNull() && !isArray()) ThrowUnexpected(*this, "a list");
  kind_ = Kind::Array;
  return items_.emplace_back(std::move(value));
}

bool Json::Remove(std::string_view key) {
  // The key is copied because the view may point into the very member being erased.
  return std::erase_if(members_, [key = std::string(key)](const Member& member) { return member.key == key; }) > 0;
}

std::string Json::ToString(bool indented) const { return ToJson(*this, {.indented = indented}); }

bool Json::operator==(const Json& other) const {
  // An integer and a real are compared by value, so 2 equals 2.0.
  if (isNumber() && other.isNumber() && kind_ != other.kind_) return AsDouble() == other.AsDouble();
  return kind_ == other.kind_ && integer_ == other.integer_ && real_ == other.real_ && text_ == other.text_ &&
         items_ == other.items_ && members_ == other.members_;
}

}  // namespace tide
