/*
 * Checks the base layer's value types and services one rule at a time: ordered maps and sorting,
 * enum names, vector and matrix arithmetic, text and dates, files, and worker threads. The value
 * tests compare the results of plain calls, while the file tests work in the data folder and look
 * at what is left on disk. Worker tests hold jobs back with atomic flags, so that the order of
 * events is set by the flags and not by luck. Such flags are captured by reference, so a job must
 * be done with them before they go out of scope.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <random>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/workers.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

// Both is 1 | 4 = 5, and Next, with no value of its own, follows it as 6, as in a plain enum.
FLAGS(Senses, None = 0, Sight = 1, Smell = 1 << 2, Both = Sight | Smell, Next);

TEST(Collections, MapsKeepInsertionOrderThroughGrowthAndRemoval) {
  Map<int, int> map;
  int& first = map[1000];
  for (int i = 99; i >= 0; --i) map[i] = i;
  for (int i = 0; i < 98; ++i) EXPECT_TRUE(map.Remove(i));
  // The reference taken before the map grew must still lead to 1000's value, and 5, removed and
  // added anew, goes to the end.
  map[5] = first = 3;
  EXPECT_EQ(map.Keys(), (List<int>{1000, 99, 98, 5}));
  EXPECT_EQ(map.At(1000), 3);
  EXPECT_THROW(map.At(7), Error);
  EXPECT_THROW(map.Keys()[4], Error);
}

TEST(Collections, SortIsStableAndSurvivesAnInconsistentComparer) {
  List<int> numbers{31, 12, 35, 10, 22};
  // Only the tens are compared: 12 and 10 both give 1 and keep the order they had.
  numbers.SortBy([](int number) { return number / 10; });
  EXPECT_EQ(numbers, (List<int>{12, 10, 22, 31, 35}));
  // Always true puts a before b and b before a, which std::sort may not be given. The resulting
  // order is left open, but no element may be lost or doubled.
  numbers.Sort([](int, int) { return true; });
  EXPECT_THAT(numbers, testing::UnorderedElementsAre(10, 12, 22, 31, 35));
}

TEST(Enums, NamesAndValuesComeFromTheDeclaration) {
  EXPECT_EQ(GetName(Senses::Both), "Both");
  EXPECT_EQ(ParseTo<Senses>("Next"), Senses::Next);
  EXPECT_EQ(ParseTo<Senses>("Sight | smell", true), Senses::Both);
  EXPECT_THROW(ParseTo<Senses>("smell"), FormatError);
  EXPECT_FALSE(IsDefinedEnum(static_cast<Senses>(64)));
}

TEST(Maths, RotationsAreLeftHanded) {
  EXPECT_THAT(Quat::Euler(0, 90, 0) * Vec3::right, IsNear(Vec3::back));
  EXPECT_THAT(Quat::Euler(90, 0, 0) * Vec3::forward, IsNear(Vec3::down));
  EXPECT_THAT(Quat::Euler(30, -45, 10).eulerAngles(), IsNear({30, 315, 10}));
  EXPECT_THAT(Quat::LookRotation({1, -1, 0}).eulerAngles(), IsNear({45, 90, 0}));
  // Straight down lies along the up axis, so up cannot settle the turn about the line of sight.
  EXPECT_THAT(Quat::LookRotation(Vec3::down) * Vec3::forward, IsNear(Vec3::down));
  // Opposite directions have no single axis between them; y near 0 demands a turn that stays
  // level.
  EXPECT_NEAR(RotateTowards(Vec3::forward, Vec3::back, 90).y, 0, 1e-6);
  EXPECT_NEAR(SignedAngle(Vec3::forward, Vec3::right, Vec3::up), 90, 1e-4);
  EXPECT_EQ(Vec3(1e-7f, 0, 0).normalized(), Vec3::zero);
}

// Single-precision results are game rules, so that a seed plays alike on every processor: a product is rounded before
// it is added, never fused with the sum as a multiply-add instruction would. (1 + 2^-12)^2 rounds to 1 + 2^-11.
TEST(Maths, AProductIsRoundedBeforeItIsAdded) {
  volatile float nearOne = 1 + 0x1p-12f;  // out of the compiler's reach, which would fold the sum
  // Fusing the first product into the sum would keep its 2^-24 and give that instead of 0.
  EXPECT_EQ(Dot(Vec3(nearOne, -(1 + 0x1p-11f), 0), Vec3(nearOne, 1, 0)), 0.0f);
}

// A product with the identity taken in its short form keeps every bit of the product: the sign of each zero, which
// follows the signs of the column (identity on the left) or the row (on the right), and a NaN where an element is not
// finite.
TEST(Maths, AProductWithTheIdentityKeepsEveryBitOfTheProduct) {
  const float values[] = {1.5f, -2, 0.0f, -0.0f, 3, -0.25f, -0.0f, 0.0f};
  std::mt19937 random(38);
  List<Mat4> matrices = {
      Mat4{}, Mat4::TRS({-0.0f, 2, -3}, Quat::Euler(0, 90, 0), {-1, 1, -1}),
      Mat4{{-0.0f, -1, -0.0f, -0.0f, -2, -0.0f, 0.0f, -0.0f, -0.0f, -3, -0.0f, -0.0f, -1, 0.0f, -1, -2}}};
  for (int trial = 0; trial < 3000; ++trial) {
    Mat4& matrix = matrices.emplace_back();
    for (float& element : matrix.m) element = values[random() % std::size(values)];
  }
  for (const float notFinite : {kInfinity, -kInfinity, kNaN}) {
    for (const int at : {0, 5, 11, 15}) {
      Mat4& matrix = matrices.emplace_back(matrices[1]);
      matrix.m[at] = notFinite;
    }
  }
  for (const Mat4& matrix : matrices) {
    // Bits are compared because == takes -0 for 0 and finds a NaN unequal to itself.
    EXPECT_EQ(BitsOf(Mat4::IdentityTimes(matrix)), BitsOf(Mat4{} * matrix));
    EXPECT_EQ(BitsOf(matrix.TimesIdentity()), BitsOf(matrix * Mat4{}));
  }
}

TEST(Maths, CastsNeverOverflowAndHalvesRoundToEven) {
  // A NaN gives 0, and what lies beyond the range of int stops at its nearer end.
  EXPECT_EQ((List<int>{ToInt(kNaN), ToInt(kInfinity), FloorToInt(-1e20), RoundToInt(2.5), RoundToInt(3.5)}),
            (List<int>{0, kMaxInt, kMinInt, 2, 4}));
}

TEST(Text, FormatFillsPatterns) {
  // Doubled braces stand for one brace, so {{{1}}} is a brace, the argument and a brace. A half
  // goes up, 0.25 to 0.3 and 28.5% to 29%; -0.2 shown whole loses its sign; {0,3} pads 2 on the
  // left to three places; 49.5 hours are 2 days and 01:30.
  const std::pair<std::string, std::string> cases[] = {
      {Format("{{{1}}} {0:00}", 7, "a"), "{a} 07"},
      {Format("{0} {0:0.0} {1:0.##}", 0.25f, 3), "0.25 0.3 3"},
      {Format("{0:P0} {0:P1} {1:N0}", 0.285f, 1234567), "29% 28.5% 1,234,567"},
      {Format("{0:+0;-0} {1:+0;-0} {2:0} {0,3}", 2, -2, -0.2), "+2 -2 0   2"},
      {Format("{0:dd'd':hh:mm}", TimeSpan::FromHours(49.5)), "02d:01:30"},
  };
  const FormatArg mixed[] = {1.5f, 2.46, 0.25f, 3, "1.5"};
  EXPECT_EQ(FormatList("{0} {1:0.0} {2:0%} {3} {4}", mixed, ","), "1,5 2,5 25% 3 1.5")
      << "a language's decimal sign is for numbers alone";
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  for (const char* bad : {"{1}", "{", "}", "{x}"}) EXPECT_THROW(Format(bad, 1), FormatError) << bad;
}

TEST(Text, DatesReadAndWriteIso8601) {
  // Two hours ahead of UTC, 01:30 on the 26th is 23:30 on the 25th.
  const DateTime date = DateTime::TryParse("2026-12-26T01:30:00.25+02:00").value();
  EXPECT_EQ(date.ToIso8601(), "2026-12-25T23:30:00.25Z");
  EXPECT_EQ(date.dayOfWeek(), DayOfWeek::Friday);
  EXPECT_EQ(ToSecondsSinceEpoch(DateTime::FromDate(1970, 1, 2)), 86400);
  EXPECT_EQ(DateTime().ToIso8601(), "0001-01-01T00:00:00Z");
  for (const char* bad : {"2026-02-30", "2026-12-26T25:00", "soon", "2026-12-26x"})
    EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
}

using FilesTest = RuntimeTest;

TEST_F(FilesTest, AWriteThatFailsAtAnyStepLeavesTheOldFile) {
  const std::string file = options.dataFolder + "/saves/profile";
  Files::Write(file, "old");
  // Round n fails the write's step n. Once n passes the last step nothing fails, the file reads
  // "new" and the loop ends.
  for (int failing = 0; Files::Read(file) == "old"; ++failing) {
    int step = 0;
    Files::SetFaultInjector([&](const std::string&) { return step++ == failing; });
    const bool written = Guarded([&] { Files::Write(file, "new"); });
    // Taken off before the checks, so that reading and listing do not meet the fault.
    Files::SetFaultInjector(nullptr);
    EXPECT_EQ(Files::Read(file), written ? "new" : "old");
    EXPECT_EQ(Files::Find(Files::FolderOf(file)).count(), 1);
  }
  ExpectError("No space left");
}

TEST_F(FilesTest, OnlyARegularFileOfASaneSizeIsRead) {
  const std::string folder = options.dataFolder;
  Files::Write(folder + "/big", std::string(3000, 'x'));
  EXPECT_EQ(Files::Read(folder + "/big", 3000).size(), 3000);
  // The limit itself is allowed: 3000 bytes pass at 3000 and fail at 2999.
  EXPECT_THROW(Files::Read(folder + "/big", 2999), FileError);

  Files::CreateFolder(folder + "/a_folder");
  // Opening a pipe for reading can block until someone opens it for writing, and /dev/zero,
  // reached through the link, never ends.
  ASSERT_EQ(mkfifo((folder + "/a_pipe").c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", (folder + "/a_device").c_str()), 0);
  for (const char* name : {"a_folder", "a_pipe", "a_device"}) {
    EXPECT_THROW(Files::Read(folder + "/" + name), FileError) << name << ", and at once: a pipe must not hold it up";
  }
}

TEST_F(FilesTest, AWriteMakesItsOwnTemporaryFileAndLeavesNothingBehind) {
  const std::string folder = options.dataFolder + "/saves";
  const std::string outside = options.dataFolder + "/outside";
  Files::Write(outside, "keep");
  Files::CreateFolder(folder);
  // What a killed run may leave: a torn temporary file, and one that a stranger made a link to another file.
  Files::Append(folder + "/profile.tmp.77.0", "torn");
  // A write that opened this name would follow the link and overwrite the outside file.
  ASSERT_EQ(symlink(outside.c_str(), (folder + "/profile.tmp.78.0").c_str()), 0);
  Files::Write(folder + "/profile", "new");
  EXPECT_EQ(Files::Read(outside), "keep");
  Files::DeleteTemporaries(folder);
  EXPECT_THAT(Files::Find(folder), testing::ElementsAre(folder + "/profile"));
  EXPECT_EQ(Files::Read(outside), "keep") << "the link is removed, not what it points at";

  Files::KeepAs(folder + "/profile", folder + "/profile.previous");
  Files::KeepAs(folder + "/profile", folder + "/profile.previous");
  // The kept file must not change with this write, as it would if both names led to one file
  // written in place.
  Files::Write(folder + "/profile", "newer");
  EXPECT_THAT(Files::Find(folder), testing::ElementsAre(folder + "/profile", folder + "/profile.previous"))
      << "keeping the same state twice leaves no second name behind";
  EXPECT_EQ(Files::Read(folder + "/profile.previous"), "new");
}

TEST_F(FilesTest, OperationsFollowEarlierBackgroundWrites) {
  const std::string file = options.dataFolder + "/autosave";
  for (int i = 0; i < 5; ++i)
    Workers::Post([=] { Files::Write(file, std::to_string(i)); }, nullptr, Workers::Lane::Files);
  EXPECT_EQ(Files::Read(file), "4");
}

TEST_F(FilesTest, ARepeatableFrameWaitsForEveryJobButThoseWhoseResultIsTakenWhenNeeded) {
  std::atomic<bool> released = false;
  std::atomic<int> aheadDone = 0;
  const auto heldBack = [&] {
    // Gives up after 300 waits of 10 ms, about 3 s, so that a frame which did wait for it fails
    // the count below instead of hanging.
    for (int wait = 0; wait < 300 && !released; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ++aheadDone;
  };
  Workers::PostAhead(heldBack);
  Workers::PostAhead(heldBack, Workers::Lane::Files);
  std::atomic<bool> plainDone = false;
  Workers::Post([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    plainDone = true;
  });
  RunFrames(1);
  EXPECT_TRUE(plainDone) << "a frame waits for a job posted plainly";
  EXPECT_EQ(aheadDone, 0) << "but not for those posted ahead";

  // A file operation still waits for the file lane's job ahead of it, and frames go on once the jobs are done.
  released = true;
  Files::Exists(options.dataFolder);
  // Only the file lane's job is sure to be done; the other may still be on its way.
  EXPECT_GE(aheadDone, 1);
  // Both jobs use this test's locals by reference, so they must end before it returns.
  Workers::WaitFor(Workers::Lane::Any);
  EXPECT_EQ(aheadDone, 2);
  RunFrames(2);
}

TEST(WorkersTest, ASharedLoopRunsEachIndexOnceAndHandsBackTheFirstErrorOnceAllHaveRun) {
  std::vector<std::atomic<int>> runs(64);
  Workers::ParallelFor(64, [&](int i) {
    ++runs[i];
    // Keeps the loop going long enough for other threads to take indices too.
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  });
  for (const std::atomic<int>& run : runs) EXPECT_EQ(run, 1);

  std::atomic<int> finished = 0;
  EXPECT_THROW(Workers::ParallelFor(16,
                                    [&](int i) {
                                      if (i == 3) throw Error("three");
                                      std::this_thread::sleep_for(std::chrono::microseconds(200));
                                      ++finished;
                                    }),
               Error);
  EXPECT_EQ(finished, 15) << "the others ran to their end before the error came back";

  // With every worker busy elsewhere, the caller does all the work and does not wait for them.
  std::atomic<int> busy = 0;
  std::atomic<bool> released = false, gaveUp = false;
  for (int i = 0; i < 2; ++i) {
    Workers::Post([&] {
      ++busy;
      // Waits at most 500 times 10 ms, about 5 s; gaveUp then tells that the loop below waited for
      // this job.
      for (int wait = 0; wait < 500 && !released; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      if (!released) gaveUp = true;
    });
  }
  while (busy < 2) std::this_thread::yield();
  // A plain int will do only because the calls are all expected on this one thread. Each adds 1
  // there, so 8 means that none ran elsewhere.
  int onMainThread = 0;
  Workers::ParallelFor(8, [&](int) { onMainThread += Workers::IsMainThread(); });
  EXPECT_EQ(onMainThread, 8);
  EXPECT_FALSE(gaveUp);
  released = true;
  Workers::Stop();
}

TEST(WorkersTest, AProgramThatEndsWithoutStoppingItsWorkersEndsCleanly) {
  // The job is running as the program ends, and another waits behind it on the same lane.
  EXPECT_EXIT(
      {
        std::atomic<bool> started = false;
        Workers::Post(
            [&] {
              // Lets the main thread go on to std::exit while this job still has its sleep ahead.
              // std::exit does not destroy automatic variables, so the flag is not torn down by
              // it.
              started = true;
              std::this_thread::sleep_for(std::chrono::milliseconds(50));
            },
            nullptr, Workers::Lane::Files);
        Workers::Post([] { std::this_thread::sleep_for(std::chrono::seconds(30)); }, nullptr, Workers::Lane::Files);
        while (!started) std::this_thread::yield();
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tide
