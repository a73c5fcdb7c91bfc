/*
 * Checks that reflected records survive writing to JSON and reading back, and that the parser
 * agrees with a reference parser on whole, odd and damaged text. A few small record types bring in
 * references to derived records, optionals, maps, flags, bytes and a field that is not saved. For
 * the comparison, both parsers read the same texts, and each result becomes a string that tells
 * values, number bits and error messages apart. The remaining tests replay a recorded value and
 * check what faulty members leave behind.
 */
#include <bit>
#include <random>

#include "engine/reflect/json_parse.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

// Ore has a value that is not its position, while the map keys in the text are the names, as in
// "Ore":2.0.
ENUM(Cargo, Timber, Ore = 5);
// Flags are written as a number but may be read from names joined by a bar, such as "Main| jib".
FLAGS(Rigging, Main = 1, Jib = 4);

struct Hull : Record {
  REFLECTED(Hull, Record)
 public:
  // The default shows up again where a value cannot be read: the field then keeps 3.
  int planks = 3;
};
REFLECT(Hull) { FIELD(planks); }

struct IronHull : Hull {
  REFLECTED(IronHull, Hull)
 public:
  float rust = 0;
};
REFLECT(IronHull) { FIELD(rust); }

struct Ship {
  REFLECTED_STRUCT(Ship)
  List<Ref<Hull>> hulls;
  // Tells no list, written as null, from an empty one, written as [].
  std::optional<List<int>> crew;
  Map<Cargo, double> hold;
  Map<int, bool> cabins;
  // The values have no declared type, so even a plain Hull needs its type name in the text here,
  // which it does not in the list of hulls.
  Map<std::string, AnyValue> log;
  Rigging rigging = Rigging::Main;
  Vec3 heading;
  Bytes seal;
  std::string cache;
};
REFLECT(Ship) {
  FIELD(hulls);
  FIELD(crew);
  FIELD(hold);
  FIELD(cabins);
  FIELD(log);
  FIELD(rigging);
  FIELD(heading);
  FIELD(seal);
  // Left out of the text, yet still carried over by DeepCopy.
  FIELD(cache).NotSaved();
}

/// A value's kind and each number to the bit, so that an integer never passes for the real it equals.
std::string Exactly(const Json& json) {
  // Texts and keys carry their length so that different documents cannot give the same string. The
  // array ["a","b"] becomes [t1:a,t1:b,] while the single text in ["a,t1:b"] becomes [t6:a,t1:b,].
  switch (json.kind()) {
    case Json::Kind::Null: return "n";
    case Json::Kind::Bool: return json.AsBool() ? "T" : "F";
    case Json::Kind::Integer: return "i" + std::to_string(json.AsInt64());
    // Printing the bits tells -0.0 from 0.0 and shows a difference in the last digit, which
    // comparing the numbers or a shortened print could hide.
    case Json::Kind::Real: return fmt::format("r{:x}", std::bit_cast<uint64_t>(json.AsDouble()));
    case Json::Kind::Text: return fmt::format("t{}:{}", json.AsText().size(), json.AsText());
    case Json::Kind::Array: {
      std::string text = "[";
      for (const Json& item : json.items()) text += Exactly(item) + ",";
      return text + "]";
    }
    case Json::Kind::Object: {
      std::string text = "{";
      for (const Json::Member& member : json.members()) {
        text += fmt::format("{}:{}={},", member.key.size(), member.key, Exactly(member.value));
      }
      return text + "}";
    }
  }
  return "?";
}

/// Random documents of the kinds of numbers and texts that readers get wrong, and a few damaged pieces among them.
class DocumentMaker {
 public:
  std::string Document() { return Space() + Value(3) + Space(); }

  /// The document with one byte changed, or cut short.
  std::string Damaged(std::string text) {
    // An empty text has no byte to pick, and Pick needs a count of at least 1.
    if (text.empty()) return "";
    // The length picked is below the size, so at least one byte is lost and perhaps all of them.
    if (Pick(2)) return text.substr(0, static_cast<size_t>(Pick(static_cast<int>(text.size()))));
    static constexpr std::string_view kBytes = "{}[],:\\\"0-e. \x01\xff";
    // The byte put in may equal the one that stood there, so a few of these texts stay whole.
    text[static_cast<size_t>(Pick(static_cast<int>(text.size())))] = kBytes[static_cast<size_t>(Pick(kBytes.size()))];
    return text;
  }

 private:
  // The distribution includes both its ends, hence count - 1; the result is a valid index for
  // count elements.
  int Pick(int count) { return std::uniform_int_distribution(0, count - 1)(random_); }
  template <size_t N>
  std::string Any(const std::string_view (&choices)[N]) {
    return std::string(choices[Pick(N)]);
  }

  std::string Space() {
    static constexpr std::string_view kSpaces[] = {"", "", "", " ", "\n\t", "\r\n  "};
    return Any(kSpaces);
  }

  std::string Number() {
    static constexpr std::string_view kNumbers[] = {"0",
                                                    "-0",
                                                    "7",
                                                    "-12",
                                                    "9223372036854775807",
                                                    "9223372036854775808",
                                                    "-9223372036854775808",
                                                    "-9223372036854775809",
                                                    "18446744073709551615",
                                                    "18446744073709551616",
                                                    "123456789012345678901234567890",
                                                    "0.1",
                                                    "-0.0",
                                                    "1e5",
                                                    "1E+2",
                                                    "2.5e-3",
                                                    "4.9e-324",
                                                    "2.4703282292062327e-324",
                                                    "2.2250738585072011e-308",
                                                    "1e-400",
                                                    "-1e-400",
                                                    "1.7976931348623157e308",
                                                    "1.7976931348623158e308",
                                                    "0.30000000000000004",
                                                    "3.14159265358979323846264338327950288",
                                                    "1.00000000000000011102230246251565404236316680908203125",
                                                    "100000000000000000000000",
                                                    "1e309",
                                                    "01",
                                                    "1.",
                                                    ".5",
                                                    "-",
                                                    "1e+",
                                                    "+1",
                                                    "1.5.2"};
    switch (Pick(4)) {
      case 0: return Any(kNumbers);
      // The generator gives 32 bits, and the random shift spreads the numbers over all lengths
      // below that; a shift of 32 or more leaves 0.
      case 1: return std::to_string(static_cast<int64_t>(random_()) >> Pick(64));
      // Seventeen significant digits are enough to name any double exactly, so both parsers must
      // arrive at the same bits.
      case 2: return fmt::format("{:.17g}", std::uniform_real_distribution(-1e6, 1e6)(random_));
      // Any 64 bits may come up, also those of infinity and NaN, which print as words that are not
      // JSON numbers.
      default: return fmt::format("{}", std::bit_cast<double>(static_cast<uint64_t>(random_()) << 32 | random_()));
    }
  }

  std::string Text() {
    static constexpr std::string_view kPieces[] = {
        "plain", "a longer run of plain letters", "ñ", "日本", "😀", "\\n", "\\\"", "\\\\", "\\/", "\\b\\f\\r\\t",
        "\\u00e9", "\\u00E9\\u0041", "\\u0000", "\\uD83D\\uDE00", "\x7f", "", "", "", "", "", "", "", "", "",
        // Damaged: an escape, a surrogate left alone, a letter out of range, and UTF-8 cut short or too long.
        "\\x", "\\uDE00", "\\uD83D", "\\uD83D\\u0041", "\\u12G4", "\x01", "\xc3", "\xe0\x80\x80", "\xed\xa0\x80",
        "\xf4\x90\x80\x80", "\xc0\xaf", "\xff"};
    std::string text = "\"";
    // A third of the pieces come from the first 14, which are all well formed, so that enough
    // texts stay whole.
    for (int i = Pick(4); i > 0; --i) text += Pick(3) ? Any(kPieces) : std::string(kPieces[Pick(14)]);
    return text + "\"";
  }

  std::string Value(int depth) {
    // With no depth left only the first four cases can come up, and none of them nests, which ends
    // the recursion. Numbers have two cases and so come up twice as often as texts.
    switch (depth > 0 ? Pick(7) : Pick(4)) {
      case 0: return Number();
      case 1: return Text();
      case 2: {
        static constexpr std::string_view kWords[] = {"true", "false", "null", "nul", "True"};
        return Pick(6) ? Any(kWords).substr(0, 5) : "tru";
      }
      case 3: return Number();
      case 4:
      case 5: {
        std::string text = "{" + Space();
        for (int i = Pick(5); i > 0; --i) {
          // The comma follows each member but the last, when i is 1. The key is any text, so it
          // may be damaged, empty or used twice.
          text += Text() + Space() + ":" + Space() + Value(depth - 1) + Space() + (i > 1 ? "," : "") + Space();
        }
        return text + "}";
      }
      default: {
        std::string text = "[" + Space();
        for (int i = Pick(5); i > 0; --i) text += Value(depth - 1) + Space() + (i > 1 ? "," : "") + Space();
        return text + "]";
      }
    }
  }

  // The fixed seed gives the same documents on each run with the same standard library.
  std::mt19937 random_{38};
};

using JsonTest = RuntimeTest;

TEST_F(JsonTest, ARecordSurvivesTheRoundTripExactly) {
  Ship ship{.hulls = {MakeRef<Hull>(), MakeRef<IronHull>(), nullptr},
            .hold = {{Cargo::Ore, 2}, {Cargo::Timber, 0.1}},
            .cabins = {{9, true}, {2, false}},
            .log = {{"z", MakeRef<Hull>()}, {"a", 2}, {"m", "\"ñ\"\n"}, {"v", List<int>{1}}},
            .heading = {kInfinity, kNaN, 0.1f},
            .seal = {1, 2, 255, 4},
            .cache = "dropped"};
  const std::string text = ToJson(ship);
  // Maps keep the order of insertion, 9 before 2, and a double keeps its point, as in 2.0.
  // Infinity and NaN have no JSON number and become strings. A derived record names its type and
  // puts its own fields before those of its base.
  EXPECT_EQ(text, R"({"hulls":[{"planks":3},{"$type":"IronHull, Tidecamp","rust":0.0,"planks":3},null],"crew":null,)"
                  R"("hold":{"Ore":2.0,"Timber":0.1},"cabins":{"9":true,"2":false},)"
                  R"("log":{"z":{"$type":"Hull, Tidecamp","planks":3},"a":2,"m":"\"ñ\"\n","v":[1]},"rigging":1,)"
                  R"("heading":{"x":"Infinity","y":"NaN","z":0.1},"seal":"AQL/BA=="})");
  const Ship back = FromJson<Ship>(text);
  // Compared as text, since the heading holds a NaN, which does not equal itself.
  EXPECT_EQ(ToJson(back), text);
  EXPECT_EQ(ToJson(FromJson<Ship>(ToJson(ship, {.indented = true}))), text);
  EXPECT_EQ(back.log.At("z").As<Ref<Hull>>()->planks, 3);
  EXPECT_EQ(back.log.At("v").As<List<int>>(), List<int>{1});
  EXPECT_EQ(FromJson<Ship>(R"({"crew":[]})").crew, List<int>());

  const Ship copy = DeepCopy(ship);
  EXPECT_EQ(ToJson(copy), text);
  // The copy has hulls of its own, so a change to one ship's hull does not reach the other.
  EXPECT_NE(copy.hulls[1], ship.hulls[1]);
  EXPECT_EQ(copy.cache, "dropped");
}

TEST_F(JsonTest, ParsedTextPutsEachValueWhereItStood) {
  for (const std::string_view text : {"5", "null", R"("tide")", R"([1,[2.5,{}],{"k":[true,null],"e":[]},"x"])",
                                      R"({"a":{"b":[[]],"c":-1},"d":"ñ","f":false})"}) {
    // The texts contain no spare whitespace, so writing them back must give the very same letters.
    EXPECT_EQ(Json::Parse(text).ToString(), text);
  }
}

TEST_F(JsonTest, ATextReadsAsTheLibraryReadsItAndFailsWithItsError) {
  // Turns a result or a FormatError into one string, so values and error messages are compared
  // alike. Any other exception passes through and fails the test.
  const auto read = [](Json (*parse)(std::string_view), std::string_view text) {
    try {
      return Exactly(parse(text));
    } catch (const FormatError& error) {
      return std::string("error: ") + error.what();
    }
  };
  // Texts with a zero byte are built with their length, as a plain literal would end at that byte.
  std::vector<std::string> texts = {
      "", " ", "\xef\xbb\xbf[1]", "[1] 2", "{\"a\":1,\"a\":2}", std::string(200, '[') + std::string(200, ']'),
      std::string(201, '[') + std::string(201, ']'), std::string("[\"\0\"]", 5), std::string("[1]\0", 4),
      // Numbers too long or too far out for the generator, and whitespace JSON has not.
      "1" + std::string(1000, '0'), "[0." + std::string(800, '3') + "e-300]",
      "2.4703282292062327" + std::string(900, '0') + "1e-324", "[1e-2147483649, 1e2147483648]", "\f1", "1\v"};
  // Whatever stands at each place of a text, around the runs of eight letters read at once.
  for (size_t length = 1; length < 20; ++length) {
    for (size_t at = 0; at < length; ++at) {
      for (const char letter : {'"', '\\', '\x1f', '\x20', '\x7f', '\x80', '\0'}) {
        std::string text(length, 'a');
        text[at] = letter;
        texts.push_back("[\"" + text + "\"]");
      }
    }
  }
  // Nesting of objects, and of both kinds, at the limit and far past it as a hostile text would be.
  for (const size_t depth : {200, 201, 100000}) {
    std::string objects;
    std::string mixed;
    for (size_t i = 0; i < depth; ++i) {
      objects += "{\"a\":";
      mixed += i % 2 ? "{\"k\":" : "[";
    }
    objects += "1" + std::string(depth, '}');
    mixed += "0";
    // Closes in the reverse order of opening, so the brackets match: depth 3 gives [{"k":[0]}].
    // The check comes before the decrement, so the unsigned counter reaches 0 in the body and the
    // loop then ends.
    for (size_t i = depth; i-- > 0;) mixed += i % 2 ? "}" : "]";
    texts.push_back(objects);
    texts.push_back(mixed);
    // Only opened and never closed, so even the depths within the limit must end in an error.
    texts.push_back(std::string(depth, '['));
  }
  DocumentMaker maker;
  for (int i = 0; i < 1500; ++i) {
    texts.push_back(maker.Document());
    // Each document is followed by a damaged copy of itself.
    texts.push_back(maker.Damaged(texts.back()));
  }
  int read_whole = 0;
  for (const std::string& text : texts) {
    const std::string expected = read(&detail::ParseByLibrary, text);
    // The message shows at most 300 letters, as some of these texts run to hundreds of thousands.
    EXPECT_EQ(read(&Json::Parse, text), expected) << text.substr(0, 300);
    read_whole += !expected.starts_with("error: ");
  }
  // Without these two limits the comparison could pass on errors alone, or without any damaged
  // text being tried.
  EXPECT_GT(read_whole, 500) << "most documents are whole";
  EXPECT_GT(static_cast<int>(texts.size()) - read_whole, 500) << "and many damaged";
}

TEST_F(JsonTest, ATapePlaysTheTextTheValueHadWhenItWasTaken) {
  Ship ship{.hulls = {MakeRef<Hull>(), MakeRef<IronHull>(), nullptr},
            .crew = List<int>{4, -7},
            .hold = {{Cargo::Ore, 2}, {Cargo::Timber, 0.1}},
            .cabins = {{9, true}, {2, false}},
            .log = {{"z", MakeRef<Hull>()}, {"a", 2}, {"m", "\"ñ\"\n\x01"}, {"v", List<int>{1}}, {"n", Json()}},
            .heading = {kInfinity, kNaN, 0.1f},
            .seal = {1, 2, 255, 4}};
  // Enough for several blocks of entries, and a text longer than a block of letters between short ones.
  for (int i = 0; i < 3000; ++i) ship.hulls.Add(i % 2 ? MakeRef<Hull>() : MakeRef<IronHull>());
  for (int i = 0; i < 40; ++i) ship.log["k" + std::to_string(i)] = std::string(i == 20 ? 70000 : 3000, 'a' + i % 26);
  for (const JsonSettings settings : {JsonSettings{}, JsonSettings{.typeNames = false, .indented = true}}) {
    const std::string text = ToJson(ship, settings);
    JsonTape tape;
    // The tape takes the ship as it is now. The changes below must not show when it is played, so
    // it may not lean on the ship's own strings or records.
    JsonWriter(tape, settings).Write(ship);
    ship.hulls[0]->planks = 8;
    ship.log["m"] = "changed";
    ship.heading.z = 5;
    JsonWriter writer(settings);
    writer.Play(tape);
    EXPECT_EQ(writer.TakeText(), text) << "indented " << settings.indented;
    // Puts back each of the three changed values, since the second round of settings writes the
    // same ship and compares against a text made from it.
    ship.hulls[0]->planks = 3;
    ship.log["m"] = "\"ñ\"\n\x01";
    ship.heading.z = 0.1f;
  }
}

TEST_F(JsonTest, AFaultSkipsOnlyItsMember) {
  // Each fault costs as little as possible. The unknown flag is dropped and Main stays, the
  // unreadable planks keep their default, and the list loses just the object and 3e20, which is
  // beyond an int, leaving 1 and 4.
  const Ship ship =
      FromJson<Ship>(R"({"unknown":1,"rigging":"Main|Keel","hulls":[{"planks":"many"}],"crew":[1,{},3e20,4]})");
  EXPECT_EQ(ship.rigging, Rigging::Main);
  EXPECT_EQ(ship.hulls[0]->planks, 3);
  EXPECT_EQ(ship.crew, (List<int>{1, 4}));
  ExpectError("path: hulls[0].planks obj: Hull");
  EXPECT_EQ(TakeErrors("Deserialization error:"), 3);
  EXPECT_EQ(FromJson<Ship>(R"({"rigging":"Main| jib"})").rigging, Rigging::Main | Rigging::Jib);
}

TEST_F(JsonTest, OnlyRecordsThatFitMayBeNamed) {
  // Two of the names stand in a typed list and two in a map of any values, and each gives an error
  // of its own. The refused entries are left out altogether and do not stay behind as nulls.
  const Ship ship = FromJson<Ship>(
      R"({"hulls":[{"$type":"TextAsset, Tidecamp"},{"$type":"Nothing"}],"log":{"a":{"$type":"SceneObject"},"b":{"$type":"Component"}}})");
  EXPECT_TRUE(ship.hulls.empty());
  EXPECT_TRUE(ship.log.empty());
  EXPECT_EQ(TakeErrors("is not a kind of"), 4);
}

TEST_F(JsonTest, DamagedTextGivesAnErrorLineAndNothingElse) {
  // Well formed but nested 100,000 deep, which a reader that calls itself for each level could
  // answer by running out of stack.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  for (const std::string& text :
       {std::string(R"({"planks":)"), std::string(), std::string("\xff\xfe"), std::string("7"), deep}) {
    // The text "7" is valid JSON but no object, so it gives an empty reference just like the
    // broken texts, and no exception comes out of the call.
    EXPECT_FALSE(FromJson<Ref<Hull>>(text));
    ExpectError("Deserialization error:");
  }
}

}  // namespace
}  // namespace tide
