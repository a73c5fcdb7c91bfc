#pragma once

#include <functional>

#include "support/program.h"
#include "support/test_run.h"

namespace tide {

/// How the real game is started headless on a script.
struct ScriptStart {
  /// The program, with the arguments that come before its options.
  std::string program = "tidecamp";
  /// The stage opened in place of the title; none for the title.
  std::string stage;
  /// The screen, such as 1280x720; none for the default.
  std::string size;
  /// What a phone's notch and bars take from the left, right, top and bottom edges in pixels, such as 0,0,60,0; none
  /// for a screen that is safe to its edges.
  std::string safeInsets;
  /// The data folder, inside the folder that the script is played in.
  std::string dataFolder = "data";
  /// The clock at the start, such as 2027-01-05T17:00:00Z; none for the machine's.
  std::string now;
  /// Makes chance repeatable, such as 2; none for a new draw each run.
  std::string seed;
};

/// Writes `script` into `folder` and plays it there. The data folder lasts from one run in `folder` to the next.
ProgramResult RunScript(const std::string& folder, const std::string& script, const ScriptStart& start = {});

/// Plays `script` as `RunScript` does and expects it to end well with no error line; gives what each `dump` showed.
List<Json> PlayScript(const std::string& folder, const std::string& script, const ScriptStart& start = {});

/// The words on screen in a dump, or in each of several.
List<std::string> Words(const Json& dump);
List<List<std::string>> Words(const List<Json>& dumps);

/// Whether a dump shows these words, or a control whose path ends so (and that is not disabled).
bool ShowsText(const Json& dump, const std::string& words);
bool ShowsControl(const Json& dump, const std::string& pathEnd);
bool Enabled(const Json& dump, const std::string& pathEnd);
/// The first control in a dump whose path ends so; null if there is none.
Json FindControl(const Json& dump, const std::string& pathEnd);

/// The profile that the game keeps in a data folder, read or changed between runs.
Json ReadSavedProfile(const std::string& dataFolder);
void EditSavedProfile(const std::string& dataFolder, const std::function<void(Json&)>& edit);

/// The hub's first arrival of a day, from its start: what is due there is closed or collected, in order: the featured
/// packages, the day's gift and the festival's gift.
inline constexpr const char* kHubGifts = R"(
    until ui Play
    wait 1
    back
    wait 2.5
    tap text "OK"
    wait 1
    back
    wait 2.5
    tap text "OK"
    wait 1
    back
    wait 1
)";

/// Gull Cove's first task: the woodcutter gathers driftwood until the cook speaks, and her three pages are read.
inline constexpr const char* kGullCoveTenLogs = R"(
    tap ui Heroes/Hero_0
    wait 0.5
    tap entity driftwood
    until text "Ten good logs in the store! Tap the fire and feed it before dark, and it keeps going all night." 120
    # A page turns at a tap once it is typed and a dialogue's first two seconds have passed.
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    until text "The gulls went quiet over the spit a moment ago. They never do that."
    wait 2.5
    tap ui cut_scene_bubble(Clone)
    until text "Then we build walls before dark. Stone from the ridge, and keep an eye on the water."
    wait 2.5
    tap ui cut_scene_bubble(Clone)
)";

}  // namespace tide
