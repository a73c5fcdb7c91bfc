#include <bit>
#include <cstdio>
#include <cstdlib>

#include "engine/reflect/json_parse.h"
#include "fuzz_run.h"

using namespace tide;

namespace {

/// The same tree to the bit: of the same kinds, an integer never the real it equals, and -0 never 0.
bool Same(const Json& a, const Json& b) {
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case Json::Kind::Null: return true;
    case Json::Kind::Bool: return a.AsBool() == b.AsBool();
    case Json::Kind::Integer: return a.AsInt64() == b.AsInt64();
    case Json::Kind::Real: return std::bit_cast<uint64_t>(a.AsDouble()) == std::bit_cast<uint64_t>(b.AsDouble());
    case Json::Kind::Text: return a.AsText() == b.AsText();
    case Json::Kind::Array:
      if (a.items().size() != b.items().size()) return false;
      for (size_t i = 0; i < a.items().size(); ++i) {
        if (!Same(a.items()[i], b.items()[i])) return false;
      }
      return true;
    case Json::Kind::Object:
      if (a.members().size() != b.members().size()) return false;
      for (size_t i = 0; i < a.members().size(); ++i) {
        if (a.members()[i].key != b.members()[i].key || !Same(a.members()[i].value, b.members()[i].value)) {
          return false;
        }
      }
      return true;
  }
  return false;
}

/// The tree a reader makes of the text, or the error it fails with.
struct Reading {
  Json tree;
  std::string error;
  bool failed = false;
};

Reading Read(Json (*parse)(std::string_view), std::string_view text) {
  Reading reading;
  try {
    reading.tree = parse(text);
  } catch (const FormatError& error) {
    reading.error = error.what();
    reading.failed = true;
  }
  return reading;
}

}  // namespace

// Every text, whole or damaged, reads as the library reads it: the same tree, or the same error.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzRun();
  const std::string text = TextOf(data, size);
  const Reading quick = Read(&Json::Parse, text);
  const Reading library = Read(&detail::ParseByLibrary, text);
  if (quick.failed != library.failed || quick.error != library.error ||
      (!quick.failed && !Same(quick.tree, library.tree))) {
    std::fprintf(stderr, "The reader and the library disagree: \"%s\" against \"%s\"\n", quick.error.c_str(),
                 library.error.c_str());
    std::abort();
  }
  return 0;
}
