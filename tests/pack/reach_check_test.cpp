#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "pack/pack.h"
#include "support/test_run.h"

namespace tide {
namespace {

class ReachedBell : public Component {
  REFLECTED(ReachedBell, Component)

 public:
  float loudness = 1;
};
REFLECT(ReachedBell) { FIELD(loudness); }

class ReachedChime : public ReachedBell {
  REFLECTED(ReachedChime, ReachedBell)
};
REFLECT(ReachedChime) {}

class ReachedHorn : public Component {
  REFLECTED(ReachedHorn, Component)

 public:
  std::string call;
};
REFLECT(ReachedHorn) { FIELD(call); }

class ReachedGong : public Component {
  REFLECTED(ReachedGong, Component)
};
REFLECT(ReachedGong) {}

/// Packs a small content folder with its own small game code, as the build packs the game.
class ReachChecking : public testing::Test {
 protected:
  ReachChecking() {
    Write("content/localization/en/LocalizationSettings.yaml", "{kind: LocalizationSettings, languages: [en]}");
    Write("code/game/bells.cpp", "REFLECT(ReachedBell) {}\nREFLECT(ReachedChime) {}\n");
    Write("content/reach_exceptions.yaml", "kind: reach_exceptions\n");
  }

  void Write(const std::string& path, const std::string& text) { Files::Write(folder_.path() + "/" + path, text); }

  /// The mistakes, with the folder left out of their files.
  std::string Mistakes() {
    const List<std::string> mistakes = Pack(folder_.path() + "/content", folder_.path() + "/tests",
                                            folder_.path() + "/build", folder_.path() + "/code")
                                           .Run();
    return Replace(Join(mistakes, "\n"), folder_.path() + "/", "");
  }

 private:
  TemporaryFolder folder_;
};

TEST_F(ReachChecking, NamesWhatNothingReachesWithItsFile) {
  Write("code/game/ring.cpp", "LoadScene(\"bell\");\n");
  Write("content/bell.yaml", "components: {ReachedChime: {}}\n");
  Write("content/spare.yaml", "components: {}\n");
  Write("content/rows.yaml", "kind: rows\nWeaponConfig:\n  _base: {damage: 1}\n  rusty: {use: _base}\n");
  const std::string mistakes = Mistakes();
  EXPECT_THAT(mistakes, testing::HasSubstr("content/spare.yaml:1: Nothing reaches the template spare"));
  EXPECT_THAT(mistakes, testing::HasSubstr("content/rows.yaml:4: Nothing reaches the row WeaponConfig/rusty"));
  // A base class is at work wherever a class derived from it is; an abstract row is only there to be used.
  EXPECT_THAT(mistakes, testing::Not(testing::HasSubstr("Reached")));
  EXPECT_THAT(mistakes, testing::Not(testing::HasSubstr("_base")));
}

TEST_F(ReachChecking, ContentAndCodeReachButTestsAndCommentsDoNot) {
  // The scene uses the hall, and the hall holds the chime: neither counts while nothing reaches the scene.
  Write("code/game/start.cpp", "// AddComponent<ReachedBell>() and LoadScene(\"Start\") are only in a comment\n");
  Write("content/Start.yaml", "kind: scene\nchildren: {Hall: {use: hall}}\n");
  Write("content/hall.yaml", "components: {ReachedChime: {}}\n");
  EXPECT_THAT(Mistakes(),
              testing::AllOf(testing::HasSubstr("the template Start"), testing::HasSubstr("the template hall"),
                             testing::HasSubstr("the component ReachedChime")));

  // Loaded by name from code, the scene brings in what it uses.
  Write("code/game/start.cpp", "LoadScene(\"Start\");\n");
  EXPECT_EQ(Mistakes(), "");

  // What only tests use is not part of the game.
  Write("content/hall.yaml", "components: {}\n");
  Write("tests/hall_test.yaml", "components: {ReachedChime: {}}\n");
  Write("code/game/test_only.cpp", "// REFLECT(ReachedChime)\n");
  EXPECT_THAT(Mistakes(), testing::HasSubstr("code/game/bells.cpp:2: Nothing reaches the component ReachedChime"));

  Write("code/game/bells_made.cpp", "object->AddComponent<ReachedChime>();\n");
  EXPECT_EQ(Mistakes(), "");
}

TEST_F(ReachChecking, ANameFromContentThatCodeEndsWithItsOwnTextReachesThatScene) {
  Write("code/game/start.cpp", "LoadScene(\"Start\");\nLoadScene(row->sceneName + \"_res\");\n");
  Write("content/Start.yaml", "kind: scene\nchildren: {Hall: {components: {ReachedHorn: {call: Cove}}}}\n");
  Write("content/Cove_res.yaml", "kind: scene\nchildren: {Hall: {components: {ReachedChime: {}}}}\n");
  Write("content/Reef_res.yaml", "kind: scene\nchildren: {}\n");
  const std::string mistakes = Mistakes();
  EXPECT_THAT(mistakes, testing::Not(testing::HasSubstr("Cove_res")));
  EXPECT_THAT(mistakes, testing::Not(testing::HasSubstr("ReachedChime"))) << "what the reached scene holds";
  EXPECT_THAT(mistakes, testing::HasSubstr("Nothing reaches the template Reef_res")) << "no name in content before it";
}

TEST_F(ReachChecking, CodeMakesAClassOnlyWhereThatCodeRuns) {
  Write("code/game/bells.cpp", "REFLECT(ReachedBell) {}\n");
  Write("code/game/chime.cpp",
        "REFLECT(ReachedChime) {}\nvoid ReachedChime::OnWake() { AddComponent<ReachedGong>(); }\n");
  Write("code/game/gong.h", "class ReachedGong { void Ring() { ReachedGong::Instance(); } };\n");
  Write("code/game/gong.cpp", "REFLECT(ReachedGong) {}\nvoid ReachedGong::OnWake() { LoadScene(\"ReachedGong\"); }\n");
  Write("code/game/ring.cpp", "LoadScene(\"bell\");\n");
  Write("content/bell.yaml", "components: {ReachedBell: {}}\n");
  // The chime that nothing places adds no gong, and the gong's own code, which names it, makes none.
  EXPECT_THAT(Mistakes(), testing::AllOf(testing::HasSubstr("chime.cpp:1: Nothing reaches the component ReachedChime"),
                                         testing::HasSubstr("gong.cpp:1: Nothing reaches the component ReachedGong")));

  // Placed, the chime's code runs and adds one.
  Write("content/bell.yaml", "components: {ReachedChime: {}}\n");
  EXPECT_EQ(Mistakes(), "");

  // A function of the gong's own makes one when other code calls it.
  Write("content/bell.yaml", "components: {ReachedBell: {}}\n");
  Write("code/game/ring.cpp", "LoadScene(\"bell\");\nvoid Tap() { gong->Ring(); }\n");
  const std::string mistakes = Mistakes();
  EXPECT_THAT(mistakes, testing::HasSubstr("Nothing reaches the component ReachedChime"));
  EXPECT_THAT(mistakes, testing::Not(testing::HasSubstr("ReachedGong")));
}

TEST_F(ReachChecking, CodeGivesAKindWhereItMakesOneNotWhereItHandlesOne) {
  Write("code/game/units/commands/unit_command_type.h", "ENUM(UnitCommandType, None, Attack, Move);\n");
  // The receiver makes the commands that others issue through it, and handles them all.
  Write("code/game/units/commands/receiver.cpp", R"(
void Receiver::IssueAttack() { Give(UnitCommandType::Attack); }
void Receiver::IssueFollow() const { Give(UnitCommandType::AttackFollow); }
void Receiver::Run(UnitCommandType type) {
  switch (type) { case UnitCommandType::Move: return; case UnitCommandType::CastSkill: return; }
})");
  Write("code/game/ui/squad.cpp", R"(
using Kind = UnitCommandType;
void Squad::Tap() { receiver->IssueAttack(); }
bool Squad::Moving() { return shown == Kind::Move; }
void Squad::Collect() { Give(Kind::Collect); }
)");
  // The code of a component that nothing reaches gives nothing.
  Write("code/game/ui/gong.cpp",
        "REFLECT(ReachedGong) {}\nvoid ReachedGong::Ring() { Give(UnitCommandType::Deploy); }\n");
  const std::string mistakes = Mistakes();
  for (const char* kind : {"Attack:", "Collect:"}) {
    EXPECT_THAT(mistakes, testing::Not(testing::HasSubstr(std::string("the kind UnitCommandType.") + kind)));
  }
  // One that only a function nobody calls makes, or that is only handled, is not given.
  for (const char* kind : {"AttackFollow:", "Move:", "CastSkill:", "Deploy:"}) {
    EXPECT_THAT(mistakes, testing::HasSubstr(std::string("unit_command_type.h:1: Nothing reaches the kind "
                                                         "UnitCommandType.") +
                                             kind));
  }
}

TEST_F(ReachChecking, ExceptionsMustBeTrueSortedAndGiveTheirReason) {
  Write("code/game/ring.cpp", "LoadScene(\"bell\");\n");
  Write("content/bell.yaml", "components: {ReachedChime: {}}\n");
  Write("content/spare.yaml", "components: {}\n");
  const Map<std::string, std::string> cases{
      {"templates:\n  spare: nothing opens it yet\n", ""},
      {"templates:\n  spare: ''\n", "reach_exceptions.yaml:3: An exception needs its reason"},
      {"templates:\n  spare: x\ncomponents:\n  ReachedBell: x\n",
       "reach_exceptions.yaml:5: The component ReachedBell is reached now; remove its exception"},
      {"templates:\n  spare: x\n  zither: x\n", "reach_exceptions.yaml:4: There is no template zither to except"},
      {"templates:\n  zither: x\n  spare: x\n", "reach_exceptions.yaml:4: 'spare' should come before 'zither'"},
      {"tunes:\n  spare: x\n", "reach_exceptions.yaml:2: There is no group 'tunes'"},
  };
  for (const auto& [exceptions, mistake] : cases) {
    Write("content/reach_exceptions.yaml", "kind: reach_exceptions\n" + exceptions);
    if (mistake.empty()) {
      EXPECT_EQ(Mistakes(), "") << exceptions;
    } else {
      EXPECT_THAT(Mistakes(), testing::HasSubstr(mistake)) << exceptions;
    }
  }
}

}  // namespace
}  // namespace tide
