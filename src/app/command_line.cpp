/*
 * Turns the program's arguments into a CommandLine, or into an exit status when nothing is to be
 * run. Parse fills in defaults, binds the options to the record's fields and lets CLI11 overwrite
 * those that were given. Sizes, insets and times pass through parsers whose ValidationError is a
 * ParseError, so a bad value is reported in the same way as an unknown option.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/base/text.h"

namespace tide {
namespace {

// An empty XDG_DATA_HOME counts as unset. Without HOME as well, the folder is relative to the
// working directory: ./.local/share/tidecamp.
std::string DefaultDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/tidecamp";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/tidecamp";
}

// A side that isn't a number becomes 0, which the range check refuses: 1280x720 gives {1280, 720},
// while 1280xabc, 1280 and 32x720 all end in the same error.
Vec2Int ParseSize(const std::string& text) {
  const List<int> sides =
      Split(text, "x").Select([](const std::string& side) { return TryParseInt(side).value_or(0); });
  if (sides.count() != 2 || sides.Any([](int side) { return side < 64 || side > 8192; })) {
    throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT such as 1280x720, found " + text);
  }
  return {sides[0], sides[1]};
}

// Zero is a valid inset, so a side that isn't a number becomes -1 instead: 90,0,0,40 is accepted
// and 90,x,0,40 refused.
std::array<int, 4> ParseInsets(const std::string& text) {
  const List<int> sides =
      Split(text, ",").Select([](const std::string& side) { return TryParseInt(side).value_or(-1); });
  if (sides.count() != 4 || sides.Any([](int side) { return side < 0 || side > 2048; })) {
    throw CLI::ValidationError("--safe-insets",
                               "expected LEFT,RIGHT,TOP,BOTTOM in pixels such as 90,0,0,40, found " + text);
  }
  return {sides[0], sides[1], sides[2], sides[3]};
}

DateTime ParseNow(const std::string& text) {
  if (const std::optional<DateTime> now = DateTime::TryParse(text)) return *now;
  throw CLI::ValidationError("--now", "expected a time such as 2026-12-26T10:00:00Z, found " + text);
}

}  // namespace

std::variant<CommandLine, int> CommandLine::Parse(int argc, char** argv) {
  CommandLine line;
  RuntimeOptions& runtime = line.runtime;
  runtime.headless = false;
  runtime.dataFolder = DefaultDataFolder();
  // Content is looked for beside the executable, so the program can be started from any working
  // directory.
  runtime.contentFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";

  CLI::App app("Tidecamp, a survival and strategy game", "tidecamp");
  // capture_default_str copies the folder's present value into the help text, so the default must
  // be set before this.
  app.add_option("--data-dir", runtime.dataFolder, "Where saves are kept")->type_name("DIR")->capture_default_str();
  // The function runs during app.parse, so what ParseSize throws reaches the handlers below.
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { runtime.screenSize = ParseSize(text); }, "The window's size")
      ->type_name("WxH");
  app.add_option_function<std::string>(
         "--safe-insets", [&](const std::string& text) { runtime.screenInsets = ParseInsets(text); },
         "Pixels that a phone's notch and bars take from the left, right, top and bottom edges")
      ->type_name("L,R,T,B");
  app.add_flag("--headless", runtime.headless, "No window or sound; frames of 1/60 s as fast as they compute");
  app.add_option("--seed", runtime.seed, "Makes all chance repeatable")->type_name("N");
  app.add_option_function<std::string>(
         "--now", [&](const std::string& text) { runtime.now = ParseNow(text); },
         "Starts the clocks at this time; they then follow engine time")
      ->type_name("ISO-8601");
  app.add_option("--stage", line.stage, "Goes straight into a stage")->type_name("ID");
  app.add_option("--script", line.script, "Plays an input script; - is standard input")->type_name("FILE");
  app.add_flag("--verbose", runtime.debugBuild, "Keeps the log on");
  app.add_flag("--developer", runtime.developerTools,
               "Opens the developers' tools: a debug menu of cheats and a profiler over every scene");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    // A call for help is a ParseError too and must be caught ahead of it; exit prints the help
    // text and gives the status for it.
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "tidecamp: {}\n", error.what());
    return kUsageStatus;
  }
  // Also true for -, the script on standard input.
  runtime.scripted = !line.script.empty();
  return line;
}

}  // namespace tide
