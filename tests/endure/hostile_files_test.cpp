#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "endure/child_program.h"
#include "engine/base/files.h"
#include "game/core/files/file_io.h"
#include "support/test_run.h"

namespace tide {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kProfile = "PlayerSaveFile.sav";
constexpr const char* kSavePoint = "StageSaveFile_Stage003_0.sav";
/// The id that nobody owns, for a start as another user.
constexpr uid_t kNobody = 65534;
/// Longer than any row takes: a row that reaches it hangs.
constexpr int kPatience = 120;

/// Plays Gull Cove for a few game seconds, through its loading screen, with one dump once the stage is on the screen.
constexpr const char* kPlayStage = "until scene Stage003 120\nuntil ui Buttons/Setting 120\nwait 6\ndump\n";

/// One damaged or hostile data folder, or one hostile start, and how the start must end.
struct Hostile {
  const char* name;
  /// Changes the folder `data`, which holds what a start and a few seconds of Gull Cove left.
  std::function<void(const std::string& data)> prepare;
  /// The input script, and the flags after the data folder's.
  std::string script = "wait 2\ndump\n";
  std::string flags;
  int status = 0;
  List<std::string> said;
  /// Each error line holds one of these: nothing else goes wrong.
  List<std::string> errors;
  /// Further checks of the folder once the program has ended; `output` is all it printed.
  std::function<void(const std::string& data, const std::string& output)> check;
  /// Shell lines run just before the start, in the folder above `data`; the start then takes the shell's process, so
  /// that `$$` is its id.
  std::string before;
  /// Whether the start has a mount namespace of its own, where `before` may mount a small disk over `data`.
  bool ownMounts = false;
  /// Whether the start runs as an unprivileged user.
  bool asNobody = false;
};

std::ostream& operator<<(std::ostream& out, const Hostile& row) { return out << row.name; }

std::string Text(const std::string& path) { return FileIO::DecodeText(Files::Read(path)).value(); }

/// Rewrites a save as a hand would: the text changed, and no digest, so that the reader meets the change itself.
void Edit(const std::string& path, const std::function<std::string(std::string)>& change) {
  Files::Write(path, FileIO::EncodeContainer(change(Text(path))));
  Files::Delete(path + ".sum");
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

/// A number member of a save's text.
double Number(const std::string& text, const std::string& key) {
  const std::string mark = fmt::format("\"{}\":", key);
  const size_t at = text.find(mark);
  EXPECT_NE(at, std::string::npos) << key;
  return at == std::string::npos ? 0 : std::stod(text.substr(at + mark.size()));
}

void NothingAside(const std::string& data) {
  for (const std::string& path : Files::Find(data, "*", true)) {
    EXPECT_FALSE(Contains(path, ".damaged") || Contains(path, ".tmp.")) << path;
  }
}

/// Puts a folder, a pipe or a link to an endless device where a save is looked for.
void Replaces(const std::string& data, const std::string& name, const std::string& make) {
  Files::Delete(data + "/" + name);
  const std::string path = data + "/" + name;
  if (make == "folder") Files::CreateFolder(path);
  if (make == "pipe") ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
  if (make == "zeros") ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0);
}

/// A profile that does not read as this version writes it: logged by what is wrong with it, set aside whole, and the
/// state before it loaded.
Hostile Lax(const char* name, const std::string& from, const std::string& to, const std::string& logged) {
  return {
      .name = name,
      .prepare =
          [from, to](const std::string& data) {
            Edit(data + "/" + kProfile, [&](std::string text) { return Replace(text, from, to); });
            Edit(data + "/" + kProfile + ".previous",
                 [](std::string text) { return Replace(text, "\"coin\":0", "\"coin\":777"); });
          },
      .script = "until text \"Your save was mended\" 40\n",
      .status = 0,
      .said = {logged},
      .check =
          [to](const std::string& data, const std::string&) {
            EXPECT_THAT(Text(data + "/" + kProfile + ".damaged1"), HasSubstr(to)) << "the file as it was, kept aside";
            EXPECT_EQ(Number(Text(data + "/" + kProfile), "coin"), 777) << "the state before it";
          },
  };
}

/// Sets the folder aside for `kFullDisk` to copy onto a small disk.
void KeptForAFullDisk(const std::string& data) {
  // Without the states before, a write frees no room by setting the old file aside.
  for (const std::string& previous : Files::Find(data, "*.previous*")) Files::Delete(previous);
  Files::Move(data, data + ".played");
}

/// Mounts a small disk over the data folder, copies the folder onto it and fills what is left.
constexpr const char* kFullDisk =
    "mkdir data && mount -t tmpfs -o size=32m tidecamp data && cp -a data.played/. data/ &&"
    " { dd if=/dev/zero of=data/fill bs=64k 2>/dev/null; true; } &&";

/// The lines of JSON that each `dump` of the script printed, in order.
List<std::string> Dumps(const std::string& output) {
  return Split(output, "\n").Where([](const std::string& line) { return line.starts_with("{"); });
}

void StagePlayed(const std::string& data, const std::string& output) {
  EXPECT_THAT(output, HasSubstr("{\"scene\":\"Stage003\"")) << "the stage plays";
  EXPECT_NO_THROW(Text(data + "/" + kProfile)) << "the profile plays on";
}

const Hostile kRows[] = {
    // A profile that is no file at all: the reason, never a hang or a read without end, and nothing set aside.
    {.name = "ProfileIsAFolder",
     .prepare = [](const std::string& data) { Replaces(data, kProfile, "folder"); },
     .status = 1,
     .said = {"Tidecamp could not start", kProfile},
     .errors = {"Cannot read data/PlayerSaveFile.sav"},
     .check = [](const std::string& data, const std::string&) { NothingAside(data); }},
    {.name = "ProfileIsAPipe",
     .prepare = [](const std::string& data) { Replaces(data, kProfile, "pipe"); },
     .status = 1,
     .said = {"Tidecamp could not start", kProfile},
     .errors = {"Cannot read data/PlayerSaveFile.sav"},
     .check = [](const std::string& data, const std::string&) { NothingAside(data); }},
    {.name = "ProfileLinksToZeros",
     .prepare = [](const std::string& data) { Replaces(data, kProfile, "zeros"); },
     .status = 1,
     .said = {"Tidecamp could not start", kProfile},
     .errors = {"Cannot read data/PlayerSaveFile.sav"},
     .check = [](const std::string& data, const std::string&) { NothingAside(data); }},
    // The same for the save point: it is refused, and the stage plays anew on the profile.
    {.name = "SavePointIsAFolder",
     .prepare = [](const std::string& data) { Replaces(data, kSavePoint, "folder"); },
     .script = kPlayStage,
     .flags = "--stage Stage003",
     .status = 1,
     .said = {"Cannot read data/StageSaveFile_Stage003_0.sav"},
     .errors = {"Cannot read data/StageSaveFile_Stage003_0.sav"},
     .check = StagePlayed},
    {.name = "SavePointIsAPipe",
     .prepare = [](const std::string& data) { Replaces(data, kSavePoint, "pipe"); },
     .script = kPlayStage,
     .flags = "--stage Stage003",
     .status = 1,
     .said = {"Cannot read data/StageSaveFile_Stage003_0.sav"},
     .errors = {"Cannot read data/StageSaveFile_Stage003_0.sav"},
     .check = StagePlayed},
    {.name = "SavePointLinksToZeros",
     .prepare = [](const std::string& data) { Replaces(data, kSavePoint, "zeros"); },
     .script = kPlayStage,
     .flags = "--stage Stage003",
     .status = 1,
     .said = {"Cannot read data/StageSaveFile_Stage003_0.sav"},
     .errors = {"Cannot read data/StageSaveFile_Stage003_0.sav"},
     .check = StagePlayed},
    // The entity counter at the top of its range and below it: no id is ever drawn past the top.
    {.name = "EntityCounterAtTheTop",
     .prepare =
         [](const std::string& data) {
           Edit(data + "/" + kSavePoint, [](std::string text) {
             return Replace(text, fmt::format("\"entityIdCounter\":{}", Number(text, "entityIdCounter")),
                            "\"entityIdCounter\":2147483647");
           });
         },
     .script = kPlayStage,
     .flags = "--stage Stage003",
     .status = 1,
     .said = {"The stage has no entity ids left"},
     .errors = {"The stage has no entity ids left", "Stage init error"},
     .check = StagePlayed},
    {.name = "EntityCounterBelowZero",
     .prepare =
         [](const std::string& data) {
           Edit(data + "/" + kSavePoint, [](std::string text) {
             return Replace(text, fmt::format("\"entityIdCounter\":{}", Number(text, "entityIdCounter")),
                            "\"entityIdCounter\":-5");
           });
         },
     .script = kPlayStage,
     .flags = "--stage Stage003",
     .status = 1,
     .said = {"entityIdCounter -5 is below 0"},
     .errors = {"entityIdCounter -5 is below 0"},
     .check =
         [](const std::string& data, const std::string& output) {
           StagePlayed(data, output);
           EXPECT_GE(Number(Text(data + "/" + kSavePoint), "entityIdCounter"), 0);
         }},
    // The same for the counters of items, triggers and status effects.
    {.name = "OtherCountersBelowZero",
     .prepare =
         [](const std::string& data) {
           Edit(data + "/" + kSavePoint, [](std::string text) {
             for (const char* counter : {"itemIdCounter", "triggerIdCounter", "genericIdCounter"}) {
               text = Replace(text, fmt::format("\"{}\":{}", counter, Number(text, counter)),
                              fmt::format("\"{}\":-5", counter));
             }
             return text;
           });
         },
     .script = kPlayStage,
     .flags = "--stage Stage003",
     .status = 1,
     .said = {"itemIdCounter -5 is below 0", "triggerIdCounter -5 is below 0", "genericIdCounter -5 is below 0"},
     .errors = {"itemIdCounter -5 is below 0", "triggerIdCounter -5 is below 0", "genericIdCounter -5 is below 0"},
     .check =
         [](const std::string& data, const std::string& output) {
           StagePlayed(data, output);
           const std::string saved = Text(data + "/" + kSavePoint);
           for (const char* counter : {"itemIdCounter", "triggerIdCounter", "genericIdCounter"}) {
             EXPECT_GE(Number(saved, counter), 0) << counter;
           }
         }},
    // A profile of a later version, with a member this one does not know: loaded, asked to update, never written.
    {.name = "ProfileOfALaterVersion",
     .prepare =
         [](const std::string& data) {
           Edit(data + "/" + kProfile, [](std::string text) {
             return Replace(Replace(text, "\"version\":\"1.0.9\"", "\"version\":\"99.0.0\""), "{",
                            "{\"tideCharts\":[3],");
           });
           Files::Write(data + "/../kept", Files::Read(data + "/" + kProfile));
         },
     .script = "until text \"Update needed\" 40\n",
     .check =
         [](const std::string& data, const std::string&) {
           EXPECT_EQ(Files::Read(data + "/" + kProfile), Files::Read(data + "/../kept")) << "rewritten";
           NothingAside(data);
         }},
    // A profile that this version would not write, or that does not parse.
    Lax("CoinBelowZero", "\"coin\":0", "\"coin\":-5", "coin is -5"),
    Lax("CoinAsText", "\"coin\":0", "\"coin\":\"100\"", "coin is \"100\", not a number"),
    Lax("CoinAsAFlag", "\"coin\":0", "\"coin\":true", "coin is true, not a number"),
    Lax("CoinTwice", "\"coin\":0", "\"coin\":0,\"coin\":4", "coin is named twice"),
    Lax("AMemberOfTheWrongType", "\"sessionCount\":1", "\"sessionCount\":{\"count\":1}",
        "sessionCount: Expected an integer"),
    Lax("TextThatDoesNotParse", "\"coin\":0,", "\"coin\":0,,", "parse error"),
    // Links planted at the names of the temporary files, the fixed one of old and those this start would take: the
    // start clears what a write left behind by removing the links themselves, and never writes through one.
    {.name = "LinksPlantedAtTheTemporaryNames",
     .prepare = [](const std::string& data) { Files::Write(data + "/../outside", "untouched"); },
     .script = kPlayStage,
     .flags = "--stage Stage003",
     .check =
         [](const std::string& data, const std::string& output) {
           StagePlayed(data, output);
           EXPECT_EQ(Files::Read(data + "/../outside"), "untouched");
           for (const char* name : {kProfile, kSavePoint}) {
             char target[64] = {};
             EXPECT_GT(readlink(fmt::format("{}/{}.tmp", data, name).c_str(), target, sizeof(target) - 1), 0);
             EXPECT_STREQ(target, "../outside") << "the link of the old fixed name is left as it was";
           }
           NothingAside(data);
         },
     .before = "for f in PlayerSaveFile.sav StageSaveFile_Stage003_0.sav; do ln -s ../outside data/$f.tmp || exit 9;"
               " for n in $(seq 0 15); do ln -s ../outside data/$f.tmp.$$.$n || exit 9; done; done;"},
    // The clock ahead at one start and right at the next: stamina recovers and the refreshes come from now on.
    {.name = "AClockAheadAndThenRight",
     .prepare =
         [](const std::string& data) {
           Edit(data + "/" + kProfile,
                [](std::string text) { return Replace(text, "\"stamina\":30", "\"stamina\":0"); });
         },
     .flags = "--now 2026-12-29T12:00:00Z",
     .check =
         [](const std::string& data, const std::string&) {
           constexpr double kAhead = 1843430400, kRight = 1798545600;
           EXPECT_GE(Number(Text(data + "/../ahead.sav"), "staminaLastRecoverTime"), kAhead) << "the clock was ahead";
           const std::string profile = Text(data + "/" + kProfile);
           for (const char* time :
                {"staminaLastRecoverTime", "dailyRefreshTime", "weeklyMissionRefreshTime", "dailyRewardRefreshTime"}) {
             EXPECT_LE(Number(profile, time), kRight + 600) << time;
           }
         },
     .before = "tidecamp --headless --data-dir data --now 2028-06-01T00:00:00Z --script script || exit 9;"
               " cp data/PlayerSaveFile.sav ahead.sav;"},
    // A full disk under the stage shortcut: the stage plays on, and the player is told once that saving fails.
    {.name = "AFullDiskUnderTheStageShortcut",
     .prepare = KeptForAFullDisk,
     // Closed, it stays closed while the autosaves go on failing.
     .script = std::string(kPlayStage) + "until text \"Saving fails\" 30\ndump\ntap ui CloseButton\nwait 12\ndump\n",
     .flags = "--stage Stage003",
     .status = 1,
     .said = {"{\"scene\":\"Stage003\""},
     .errors = {"No space left on device"},
     .check =
         [](const std::string&, const std::string& output) {
           const std::string after = output.substr(std::min(output.find("Saving fails"), output.size()));
           EXPECT_GE(Split(after, "\n")
                         .Where([](const std::string& line) { return Contains(line, "StageSaveFile"); })
                         .count(),
                     2)
               << "the autosaves after the notice fail as before it";
           const std::string last = Dumps(output).back();
           EXPECT_THAT(last, HasSubstr("{\"scene\":\"Stage003\"")) << "the stage plays on";
           EXPECT_THAT(last, Not(HasSubstr("Saving fails"))) << "told a second time";
         },
     .before = kFullDisk,
     .ownMounts = true},
    // The notice comes in front of the words of a cut-scene, and a tap on its button closes it and goes on with none.
    {.name = "AFullDiskUnderACutScene",
     .prepare = KeptForAFullDisk,
     .script =
         "until scene Stage001 120\nuntil text \"Saving fails\" 30\nwait 1\ndump\ntap ui CloseButton\nwait 1\ndump\n",
     .flags = "--stage Stage001",
     .status = 1,
     .said = {"{\"scene\":\"Stage001\""},
     .errors = {"No space left on device"},
     .check =
         [](const std::string&, const std::string& output) {
           constexpr const char* kFirstWords = "Hello? Anyone?";
           const List<std::string> dumps = Dumps(output);
           ASSERT_EQ(dumps.count(), 2);
           EXPECT_THAT(dumps[0], AllOf(HasSubstr("Saving fails"), HasSubstr(kFirstWords))) << "over the cut-scene";
           EXPECT_THAT(dumps[1], Not(HasSubstr("Saving fails"))) << "the notice's button is covered";
           EXPECT_THAT(dumps[1], HasSubstr(kFirstWords)) << "the tap went on with the cut-scene";
         },
     .before = kFullDisk,
     .ownMounts = true},
    // A data disk too small for the asset packs.
    {.name = "ADiskTooSmallForTheAssets",
     .prepare = [](const std::string& data) { Files::Move(data, data + ".played"); },
     .status = 1,
     .said = {"Tidecamp could not start: The game's files could not be unpacked", "No space left on device",
              "Free some space on the disk of the data folder and start again."},
     .errors = {"No space left on device"},
     .before = "mkdir data && mount -t tmpfs -o size=1m tidecamp data &&",
     .ownMounts = true},
    // Files unpacked by an earlier build on a disk too full for this build's: the start ends as on a disk too small,
    // never playing on files that do not match the game.
    {.name = "AFullDiskForANewBuildsAssets",
     .prepare =
         [](const std::string& data) {
           const std::string preferences = data + "/preferences.json", key = "\"ASSET_PACK_GUID\": \"";
           std::string text = Files::Read(preferences);
           const size_t at = text.find(key);
           ASSERT_NE(at, std::string::npos) << text;
           text.replace(at + key.size(), text.find('"', at + key.size()) - at - key.size(), "an older build");
           Files::Write(preferences, text);
           KeptForAFullDisk(data);
         },
     .status = 1,
     .said = {"Tidecamp could not start: The game's files could not be unpacked", "No space left on device",
              "Free some space on the disk of the data folder and start again."},
     .errors = {"No space left on device"},
     .check =
         [](const std::string&, const std::string& output) {
           EXPECT_THAT(output, Not(HasSubstr("{\"scene\""))) << "played on the earlier build's files";
         },
     .before = kFullDisk,
     .ownMounts = true},
    // A wait far longer than any play ends the script with its line.
    {.name = "AWaitWithoutEnd", .script = "wait 1e12\ndump\n", .status = 1, .said = {"script line 1: "}},
    // A profile this user may not read is an error it is told of, never a damaged file to set aside.
    {.name = "AProfileThatMayNotBeRead",
     .prepare =
         [](const std::string& data) {
           ASSERT_EQ(system(fmt::format("chmod 755 '{0}/..' && chown -R {1}:{1} '{0}' && chmod 000 '{0}/{2}'", data,
                                        kNobody, kProfile)
                                .c_str()),
                     0);
         },
     .status = 1,
     .said = {"started as 65534:65534 with no other groups", "Tidecamp could not start", "Permission denied"},
     .errors = {"Permission denied"},
     .check =
         [](const std::string& data, const std::string&) {
           NothingAside(data);
           EXPECT_TRUE(Files::Exists(data + "/" + kProfile));
         },
     // What the start runs as, from the shell that then becomes the program.
     .before = "[ \"$(id -G)\" = 65534 ] && echo started as $(id -u):$(id -g) with no other groups;",
     .asNobody = true},
};

class HostileFilesTest : public testing::TestWithParam<Hostile> {
 protected:
  /// A start and a few seconds of Gull Cove, once for all the rows.
  static void SetUpTestSuite() {
    seed_ = new TemporaryFolder;
    Files::Write(seed_->path() + "/script", kPlayStage);
    ChildProgram game(
        fmt::format("cd {} && exec timeout {} tidecamp --headless --data-dir data --stage Stage003 --script script",
                    seed_->path(), kPatience));
    ASSERT_EQ(game.Finish(), 0) << game.output();
    ASSERT_TRUE(Files::Exists(seed_->path() + "/data/" + kSavePoint));
    ASSERT_TRUE(Files::Exists(seed_->path() + fmt::format("/data/{}.previous", kProfile)));
  }
  static void TearDownTestSuite() { delete std::exchange(seed_, nullptr); }

  static TemporaryFolder* seed_;
  TemporaryFolder folder;
};

TemporaryFolder* HostileFilesTest::seed_ = nullptr;

TEST_P(HostileFilesTest, EndsAsThePlayerIsToldAndKeepsWhatCanBeKept) {
  const Hostile& row = GetParam();
  ASSERT_TRUE(seed_);
  const std::string data = folder.path() + "/data";
  ASSERT_EQ(system(fmt::format("cp -a '{}/data' '{}' && rm -f '{}/.lock'", seed_->path(), folder.path(), data).c_str()),
            0);
  if (row.prepare) row.prepare(data);
  Files::Write(folder.path() + "/script", row.script);
  std::optional<uid_t> user;
  if (row.asNobody) {
    if (geteuid() != 0) GTEST_SKIP() << "only a start as root can drop to another user";
    user = kNobody;
  }
  if (row.ownMounts && system("unshare -m true") != 0) GTEST_SKIP() << "no mount namespace of its own can be made here";
  ChildProgram game(fmt::format("cd {} && exec timeout {} {} sh -c '{} exec tidecamp --headless --data-dir data {} "
                                "--script script'",
                                folder.path(), kPatience, row.ownMounts ? "unshare -m" : "", row.before, row.flags),
                    user);
  const int status = game.Finish();
  EXPECT_NE(status, 124) << "the start hangs";
  EXPECT_EQ(status, row.status) << game.output();
  for (const std::string& words : row.said) EXPECT_THAT(game.output(), HasSubstr(words));
  if (!row.said.Any([](const std::string& words) { return words.starts_with("script line"); }))
    EXPECT_THAT(game.output(), Not(HasSubstr("script line"))) << "the script did not play to its end";
  for (const std::string& line : Split(game.output(), "\n")) {
    if (line.starts_with("error:"))
      EXPECT_TRUE(row.errors.Any([&](const std::string& words) { return Contains(line, words); })) << line;
  }
  if (row.check) row.check(data, game.output());
}

INSTANTIATE_TEST_SUITE_P(Starts, HostileFilesTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Hostile>& info) { return info.param.name; });

}  // namespace
}  // namespace tide
