/*
 * Drives the real program with short scripts of taps, drags and waits, and judges a run by its
 * exit status, its output and the files it leaves in the test's own folder. Most tests go through
 * RunScript, and Dumps picks the JSON lines out of the mixed output for a closer look. Tests that
 * need two starts, or a spoilt file in place, hand a shell line to RunProgram instead.
 */
#include "engine/base/files.h"
#include "engine/render/bitmap.h"
#include "support/runtime_test.h"
#include "support/scripted_game.h"

namespace tide {
namespace {

using testing::HasSubstr;
using testing::Not;

class InputScriptTest : public testing::Test {
 protected:
  ProgramResult Play(const std::string& script) {
    return RunScript(folder.path(), script, {.program = "tidecamp_preview ui_gallery"});
  }

  static List<std::string> Dumps(const ProgramResult& result) {
    // Relies on a dump being a single line of JSON that opens with a brace; whatever else the
    // program prints is dropped.
    return Split(result.output, "\n").Where([](const std::string& line) { return line.starts_with("{"); });
  }

  TemporaryFolder folder;
};

TEST_F(InputScriptTest, TapsHoldsAndScrollsThroughRealHitTesting) {
  const ProgramResult result = Play(R"(
    until scene ui_gallery
    dump
    drag text "Mend the nets" to ui Tabs  # scrolls the jobs
    wait 1
    hold ui Cell 1
    until text "Washed up at dawn" 0
    tap ui Footer/Equip
    until text "Set sail?" 1
    tap ui Language
    dump
    tap ui CloseButton
    tap ui Language
    tap text "Español"
    wait 0.1
    dump
    screenshot gallery.png)");
  ASSERT_EQ(result.status, 0) << result.output;
  const List<std::string> dumps = Dumps(result);
  ASSERT_EQ(dumps.count(), 3);
  EXPECT_THAT(dumps[0], Not(HasSubstr("Sound the bay")));
  EXPECT_THAT(dumps[1], HasSubstr("Sound the bay"));
  // The same tap on Language is made twice: here, with the "Set sail?" dialog up, it must not open
  // the list; after CloseButton it must.
  EXPECT_THAT(dumps[1], Not(HasSubstr("Español"))) << "the dialog covers the drop-down";
  EXPECT_THAT(dumps[2], testing::AllOf(HasSubstr("Español"), Not(HasSubstr("English"))));

  const Json controls = Json::Parse(dumps[2])["controls"];
  const Json equip = controls.items().Find([](const Json& each) { return each["path"].AsText().ends_with("Equip"); });
  const Bitmap picture = Bitmap::Decode(Files::Read(folder.path() + "/gallery.png"));
  // Controls count y from the top of the picture and At counts it from the bottom, hence the flip:
  // in a picture 720 high, y 700 becomes row 20.
  const Color32 face = picture.At(equip["x"].AsInt() - 90, picture.size.y - equip["y"].AsInt());
  EXPECT_GT(face.r, face.b + 100) << "the main action is amber";
}

TEST_F(InputScriptTest, AMistakeEndsTheRunWithItsLineNumber) {
  for (const char* mistake : {"fly", "tap ui Nothing", "tap text \"Set sail?\"", "until entity wolf 0.1", "wait soon",
                              "back now", "wait 1e12", "hold ui Setting 9000"}) {
    const ProgramResult result = Play(fmt::format("wait 0.1\n{}\ndump", mistake));
    EXPECT_EQ(result.status, 1) << mistake;
    EXPECT_THAT(result.output, HasSubstr("script line 2: "));
    EXPECT_TRUE(Dumps(result).empty());
  }
}

TEST_F(InputScriptTest, APinchZoomsTheStageCameraInAndOut) {
  const ProgramResult result = RunScript(
      folder.path(), "until ui Buttons/Setting\nwait 1\ndump\npinch 2\ndump\npinch 0.25\ndump", {.stage = "Stage003"});
  ASSERT_EQ(result.status, 0) << result.output;
  // How far apart two heroes who stand side by side look. The wait lets the loading screen go: gestures are off under
  // it.
  const List<float> spreads = Dumps(result).Select([](const std::string& dump) {
    const List<Json> seen = Json::Parse(dump)["entities"].items();
    const auto x = [&](const char* id) {
      return seen.Find([&](const Json& each) { return each["id"].AsText() == id; })["x"].AsFloat();
    };
    // The difference keeps its sign, so the comparisons below need the forager to the right of the
    // fisher. The second pinch starts from the view the first one left: from a first spread of
    // 100, the next must be above 130 and the last below 80.
    return x("forager") - x("fisher");
  });
  ASSERT_EQ(spreads.count(), 3);
  EXPECT_GT(spreads[1], spreads[0] * 1.3f) << "spreading the fingers zooms in";
  EXPECT_LT(spreads[2], spreads[0] * 0.8f);
}

TEST_F(InputScriptTest, ASecondStartOnTheSameDataFolderSaysSoAndLeavesTheFirstAlone) {
  Files::Write(folder.path() + "/empty", "");
  // The first holds the folder while its input stays open; the second starts once the first has the lock.
  const ProgramResult result = RunProgram(
      fmt::format("cd {} || exit 1; (sleep 5 | tidecamp --headless --data-dir data --script - > first.log 2>&1; "
                  "echo first=$? >> first.log) &"
                  " for i in $(seq 100); do [ -e data/.lock ] && break; sleep 0.1; done; sleep 0.5;"
                  " tidecamp --headless --data-dir data --script empty; echo second=$?; wait",
                  folder.path()));
  // The first start writes everything to first.log, so this message can only come from the second.
  // The shell's final wait lets the first add its status before the log is read.
  EXPECT_THAT(result.output, testing::HasSubstr("already running with the data folder"));
  EXPECT_THAT(result.output, testing::Not(testing::HasSubstr("second=0")));
  EXPECT_THAT(Files::Read(folder.path() + "/first.log"), testing::HasSubstr("first=0"));
}

TEST_F(InputScriptTest, AProfileThatIsNoFileEndsTheStartWithTheReasonRatherThanABlankScreen) {
  Files::Write(folder.path() + "/wait", "wait 5\ndump\n");
  // Both put something under the profile's name that is not a regular file. Opening a pipe that
  // nobody writes to can block for ever; timeout would then end the run with 124 instead of the
  // expected 1.
  for (const char* make : {"mkdir -p data/PlayerSaveFile.sav", "mkfifo data/PlayerSaveFile.sav"}) {
    const ProgramResult result = RunProgram(fmt::format(
        "cd {} && rm -rf data && mkdir data && {} && timeout 60 tidecamp --headless --data-dir data --script wait",
        folder.path(), make));
    EXPECT_EQ(result.status, 1) << make << ": " << result.output;
    EXPECT_THAT(result.output, HasSubstr("Tidecamp could not start")) << make;
    EXPECT_THAT(result.output, HasSubstr("PlayerSaveFile.sav")) << make;
  }
}

TEST_F(InputScriptTest, ADamagedProfileIsMendedFromTheStateBeforeItAndThePlayerIsTold) {
  Files::Write(folder.path() + "/first", "wait 8\n");
  Files::Write(folder.path() + "/second", "until text \"Your save was mended\" 40\n");
  const ProgramResult result = RunProgram(fmt::format(
      "cd {} && tidecamp --headless --data-dir data --script first && echo damaged > data/PlayerSaveFile.sav &&"
      " tidecamp --headless --data-dir data --script second",
      folder.path()));
  // The steps are joined by &&, so zero means that both runs succeeded, and the second succeeds
  // only if the message appears within its 40 seconds.
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_TRUE(Files::Exists(folder.path() + "/data/PlayerSaveFile.sav.damaged1"));
}

TEST_F(InputScriptTest, ARealMouseDragsScrollsHoldsAndTapsInAWindow) {
  const ProgramResult result = RunProgram(fmt::format(
      "cd {} && xvfb-run -a -s '-screen 0 1280x720x24' bash {}/tests/play/mouse.sh", folder.path(), SourceFolder()));
  ASSERT_EQ(result.status, 0) << result.output;
}

}  // namespace
}  // namespace tide
