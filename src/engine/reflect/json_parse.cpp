#include <nlohmann/json.hpp>

#include "engine/reflect/json.h"

namespace tide {
namespace {

constexpr size_t kMaxDepth = 200;

/// Builds a `Json` from the parser's events.
class TreeBuilder {
 public:
  Json root;

  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(int64_t value) { return Put(value); }
  bool number_unsigned(uint64_t value) { return value > INT64_MAX ? Put(static_cast<double>(value)) : Put(value); }
  bool number_float(double value, const std::string&) { return Put(value); }
  bool string(std::string& value) { return Put(std::move(value)); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(size_t) { return Open(Json::MakeObject()); }
  bool start_array(size_t) { return Open(Json::MakeArray()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& name) {
    open_.back()->members().emplace_back(std::move(name), Json());
    return true;
  }
  bool parse_error(size_t, const std::string&, const std::exception& error) {
    throw FormatError(std::string(error.what()).substr(0, 300));
  }

 private:
  /// Makes the value where it belongs: an array's new item, the member whose key came last, or the root.
  template <class Value>
  Json& Place(Value&& value) {
    if (open_.empty()) return root = Json(std::forward<Value>(value));
    if (open_.back()->isArray()) return open_.back()->items().emplace_back(std::forward<Value>(value));
    return open_.back()->members().back().value = Json(std::forward<Value>(value));
  }
  template <class Value>
  bool Put(Value&& value) {
    Place(std::forward<Value>(value));
    return true;
  }
  bool Open(Json container) {
    if (open_.size() >= kMaxDepth) throw FormatError("The JSON is nested too deeply");
    open_.push_back(&Place(std::move(container)));
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  std::vector<Json*> open_;
};

}  // namespace

Json Json::Parse(std::string_view text) {
  TreeBuilder builder;
  nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
  return std::move(builder.root);
}

}  // namespace tide
