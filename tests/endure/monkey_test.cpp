#include <random>

#include "endure/child_program.h"
#include "endure/endurance.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using testing::IsEmpty;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

/// Error lines that the game prints on purpose in what a monkey can do: a cloud download finds no cloud copy
/// on this machine, and is tried again.
const List<std::string> kExpectedErrors = {"[CloudSave] Sync Error: ", "[CloudSave] Retrying..."};

/// The quit question, in each language. Its agreeing button is never pressed.
const List<std::string> kQuitTitles = {"Leave Tidecamp?", "¿Salir de Tidecamp?"};
const List<std::string> kQuitAgrees = {"Leave", "Salir"};
const List<std::string> kQuitDenies = {"Stay", "Quedarme"};
/// What the stage's settings show, which the back key opens on the bare stage screen.
const List<std::string> kSettingsWords = {"Graphics", "Gráficos"};

struct Spot {
  std::string name;
  int x = 0;
  int y = 0;
};

/// One `dump` of the real program.
struct Screen {
  Json json;

  std::string scene() const { return json["scene"].AsText(); }
  double timeScale() const { return json["timeScale"].AsDouble(); }
  List<Spot> Spots(const char* list, const char* key) const {
    return json[list].items().Select([key](const Json& each) {
      return Spot{each[key].AsText(), static_cast<int>(each["x"].AsInt()), static_cast<int>(each["y"].AsInt())};
    });
  }
  List<Spot> texts() const { return Spots("texts", "text"); }
  /// The controls that a touch would reach.
  List<Spot> controls() const {
    List<Spot> open;
    for (const Json& each : json["controls"].items()) {
      if (each.Contains("covered") || each.Contains("disabled")) continue;
      open.Add({each["path"].AsText(), static_cast<int>(each["x"].AsInt()), static_cast<int>(each["y"].AsInt())});
    }
    return open;
  }
  bool Shows(const List<std::string>& words) const {
    return texts().Any([&](const Spot& text) { return words.Contains(text.name); });
  }
  bool asksToQuit() const { return Shows(kQuitTitles); }
  /// Words that must not be touched: the quit question's yes, and web addresses.
  List<Spot> forbidden() const {
    return texts().Where([this](const Spot& text) {
      return text.name.starts_with("http") || (asksToQuit() && kQuitAgrees.Contains(text.name));
    });
  }
  std::string Describe() const {
    return fmt::format("{}: {}", scene(), Join(texts().Select([](const Spot& text) { return text.name; }), " | "));
  }
};

/// Plays the real program with random taps, drags and back keys, reading the screen before each.
class Monkey {
 public:
  Monkey(const std::string& folder, uint32_t seed)
      : game_(fmt::format("cd {} && exec tidecamp --headless --size {}x{} --data-dir data --seed {} "
                          "--stage recruitIslandScene --script -",
                          folder, kWidth, kHeight, seed)),
        chance_(seed) {}

  /// The screen now, or none if the program has ended.
  std::optional<Screen> Look() {
    game_.Send("dump");
    while (const std::optional<std::string> line = game_.ReadLine(120)) {
      if (line->starts_with("{")) return Screen{Json::Parse(*line)};
      if (line->starts_with("error:") || line->starts_with("script line") || Contains(*line, "Sanitizer") ||
          Contains(*line, "runtime error")) {
        faults_.Add(*line);
      }
    }
    return std::nullopt;
  }

  /// Game time played, in seconds.
  double played() const { return played_; }
  const List<std::string>& faults() const { return faults_; }
  std::string output() const {
    const std::string& all = game_.output();
    return all.size() > 4000 ? all.substr(all.size() - 4000) : all;
  }

  void Wait(double seconds) {
    game_.Send(fmt::format("wait {:.2f}", seconds));
    played_ += seconds;
  }
  void Back() {
    game_.Send("back");
    Wait(0.3);
  }
  void Tap(int x, int y) {
    game_.Send(fmt::format("tap at {} {}", x, y));
    Wait(0.3);
  }

  /// One random act that keeps clear of whatever is forbidden on `screen`.
  void Act(const Screen& screen) {
    const List<Spot> forbidden = screen.forbidden();
    const auto clear = [&](int x, int y) {
      return !forbidden.Any([&](const Spot& spot) { return std::abs(spot.x - x) < 260 && std::abs(spot.y - y) < 70; });
    };
    if (screen.asksToQuit()) {
      const std::optional<Spot> stay =
          screen.texts().Find([](const Spot& text) { return kQuitDenies.Contains(text.name); });
      return stay && Roll() < 0.5 ? Tap(stay->x, stay->y) : Back();
    }
    const double roll = Roll();
    if (const List<Spot> controls = screen.controls().Where([&](const Spot& c) { return clear(c.x, c.y); });
        roll < 0.55 && !controls.empty()) {
      const Spot& control = controls[Pick(controls.count())];
      return Tap(control.x, control.y);
    }
    const int x = Pick(kWidth), y = Pick(kHeight);
    if (roll < 0.7) return clear(x, y) ? Tap(x, y) : Back();
    if (roll < 0.82) {
      const int toX = Pick(kWidth), toY = Pick(kHeight);
      if (!clear(x, y) || !clear(toX, toY)) return Back();
      game_.Send(fmt::format("drag at {} {} to at {} {}", x, y, toX, toY));
      return Wait(0.3);
    }
    if (roll < 0.9) return Back();
    Wait(0.5 + 3 * Roll());
  }

  /// Presses back until the bare hub or stage answers it with the quit question or the settings, then closes
  /// that. A screen that the back key leaves as it is gets a tap on its way out: a close button, or the middle of a
  /// screen that waits for a tap. Answers the screen that could not be left, if any.
  std::optional<std::string> Escape() {
    std::optional<Screen> screen;
    std::string last;
    for (int press = 0; press < 16; ++press) {
      Back();
      Wait(0.7);
      if (!(screen = Look())) return std::nullopt;
      if (screen->asksToQuit() || screen->Shows(kSettingsWords)) {
        Back();
        Wait(0.7);
        return std::nullopt;
      }
      const std::string now = screen->Describe();
      if (std::exchange(last, now) != now) continue;
      const std::optional<Spot> close = screen->controls().Find([](const Spot& control) {
        return control.name.ends_with("Close") || control.name.ends_with("CloseButton") ||
               control.name.ends_with("/Exit");
      });
      if (screen->forbidden().empty()) close ? Tap(close->x, close->y) : Tap(kWidth / 2, kHeight / 2);
      Wait(1.5);
    }
    return screen->Describe();
  }

  int Finish() {
    game_.Send("quit");
    return game_.Finish();
  }

 private:
  double Roll() { return std::uniform_real_distribution<double>(0, 1)(chance_); }
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(chance_); }

  ChildProgram game_;
  std::mt19937 chance_;
  double played_ = 0;
  List<std::string> faults_;
};

TEST(MonkeyTest, RandomTouchesAndBackKeysOverMenusAndStagesLeaveNoCrashErrorTrapOrPause) {
  const TemporaryFolder folder;
  Monkey monkey(folder.path(), Endurance::Get().seed);
  const double playing = Endurance::Get().monkeyMinutes * 60;
  List<std::string> traps, pauses;
  Set<std::string> scenes;
  double nextEscape = 60;
  while (monkey.played() < playing) {
    const std::optional<Screen> screen = monkey.Look();
    ASSERT_TRUE(screen) << "the program ended after " << monkey.played() << " s:\n" << monkey.output();
    scenes.Add(screen->scene());
    if (monkey.played() < nextEscape) {
      monkey.Act(*screen);
      continue;
    }
    nextEscape = monkey.played() + 60;
    if (const std::optional<std::string> trap = monkey.Escape()) traps.Add(*trap);
    // Back on the bare screen, with every popup closed, time runs again. The building mode stops it on purpose,
    // and is left by its own button.
    monkey.Wait(1);
    std::optional<Screen> bare = monkey.Look();
    ASSERT_TRUE(bare) << monkey.output();
    if (const std::optional<Spot> exit = bare->controls().Find([](const Spot& control) {
          return Contains(control.name, "BuildingMode") && control.name.ends_with("/Exit");
        })) {
      monkey.Tap(exit->x, exit->y);
      monkey.Wait(1);
      bare = monkey.Look();
    }
    ASSERT_TRUE(bare) << monkey.output();
    // So does the result of a stage that has ended.
    const bool ended = bare->controls().Any([](const Spot& control) { return Contains(control.name, "ResultPanel"); });
    if (bare->timeScale() == 0 && !ended && !bare->Shows(kSettingsWords) && !bare->asksToQuit()) {
      pauses.Add(bare->Describe());
    }
  }
  EXPECT_NE(monkey.Finish(), -1) << monkey.output();
  fmt::print("{:.0f} s of play over {}\n", monkey.played(), Join(scenes.ToList(), ", "));
  EXPECT_THAT(monkey.faults().Where([](const std::string& line) {
    return !kExpectedErrors.Any([&](const std::string& expected) { return Contains(line, expected); });
  }),
              IsEmpty());
  EXPECT_THAT(traps, IsEmpty()) << "screens that the back key could not leave";
  EXPECT_THAT(pauses, IsEmpty()) << "pauses left behind";
  EXPECT_GE(scenes.count(), 2) << "the monkey stayed in one scene";
}

}  // namespace
}  // namespace tide
