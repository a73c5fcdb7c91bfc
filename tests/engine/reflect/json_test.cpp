#include "support/runtime_test.h"

namespace tide {
namespace {

ENUM(Cargo, Timber, Ore = 5);
FLAGS(Rigging, Main = 1, Jib = 4);

struct Hull : Record {
  REFLECTED(Hull, Record)
 public:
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
  std::optional<List<int>> crew;
  Map<Cargo, double> hold;
  Map<int, bool> cabins;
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
  FIELD(cache).NotSaved();
}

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
  EXPECT_EQ(text, R"({"hulls":[{"planks":3},{"$type":"IronHull, Tidecamp","rust":0.0,"planks":3},null],"crew":null,)"
                  R"("hold":{"Ore":2.0,"Timber":0.1},"cabins":{"9":true,"2":false},)"
                  R"("log":{"z":{"$type":"Hull, Tidecamp","planks":3},"a":2,"m":"\"ñ\"\n","v":[1]},"rigging":1,)"
                  R"("heading":{"x":"Infinity","y":"NaN","z":0.1},"seal":"AQL/BA=="})");
  const Ship back = FromJson<Ship>(text);
  EXPECT_EQ(ToJson(back), text);
  EXPECT_EQ(ToJson(FromJson<Ship>(ToJson(ship, {.indented = true}))), text);
  EXPECT_EQ(back.log.At("z").As<Ref<Hull>>()->planks, 3);
  EXPECT_EQ(back.log.At("v").As<List<int>>(), List<int>{1});
  EXPECT_EQ(FromJson<Ship>(R"({"crew":[]})").crew, List<int>());

  const Ship copy = DeepCopy(ship);
  EXPECT_EQ(ToJson(copy), text);
  EXPECT_NE(copy.hulls[1], ship.hulls[1]);
  EXPECT_EQ(copy.cache, "dropped");
}

TEST_F(JsonTest, ParsedTextPutsEachValueWhereItStood) {
  for (const std::string_view text : {"5", "null", R"("tide")", R"([1,[2.5,{}],{"k":[true,null],"e":[]},"x"])",
                                      R"({"a":{"b":[[]],"c":-1},"d":"ñ","f":false})"}) {
    EXPECT_EQ(Json::Parse(text).ToString(), text);
  }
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
    JsonWriter(tape, settings).Write(ship);
    ship.hulls[0]->planks = 8;
    ship.log["m"] = "changed";
    ship.heading.z = 5;
    JsonWriter writer(settings);
    writer.Play(tape);
    EXPECT_EQ(writer.TakeText(), text) << "indented " << settings.indented;
    ship.hulls[0]->planks = 3;
    ship.log["m"] = "\"ñ\"\n\x01";
    ship.heading.z = 0.1f;
  }
}

TEST_F(JsonTest, AFaultSkipsOnlyItsMember) {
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
  const Ship ship = FromJson<Ship>(
      R"({"hulls":[{"$type":"TextAsset, Tidecamp"},{"$type":"Nothing"}],"log":{"a":{"$type":"SceneObject"},"b":{"$type":"Component"}}})");
  EXPECT_TRUE(ship.hulls.empty());
  EXPECT_TRUE(ship.log.empty());
  EXPECT_EQ(TakeErrors("is not a kind of"), 4);
}

TEST_F(JsonTest, DamagedTextGivesAnErrorLineAndNothingElse) {
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  for (const std::string& text :
       {std::string(R"({"planks":)"), std::string(), std::string("\xff\xfe"), std::string("7"), deep}) {
    EXPECT_FALSE(FromJson<Ref<Hull>>(text));
    ExpectError("Deserialization error:");
  }
}

}  // namespace
}  // namespace tide
