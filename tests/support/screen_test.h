#pragma once

#include "support/game_test.h"
#include "support/touch.h"

namespace tide {

/// Drives the interface as a player does: every touch goes through real hit testing, so a covered control stays
/// untouched. Add it to any fixture, as `ScreenTest` does.
class ScreenDriver {
 public:
  /// The frontmost object on show with that name or end of a path, or none.
  static Handle<SceneObject> FindOnScreen(const std::string& path);
  /// The words of every label on show, from the back to the front.
  static List<std::string> ShownTexts();
  static bool Shows(const std::string& words) { return ShownTexts().Contains(words); }

  // These throw if there is no such thing on show, and then run until a popup would have opened or closed.

  void TapOn(const std::string& path) { HoldOn(path, 0.05); }
  void TapText(const std::string& words);
  void HoldOn(const std::string& path, double seconds);
  /// Goes down the game's chain for the back key.
  void PressBack();
  void Settle() { run_.Advance(0.2); }

  /// A new profile has not passed it, and so skips the interface's animations.
  static void SetTutorialPassed(bool passed);

 protected:
  explicit ScreenDriver(TestRun& run) : run_(run) {}

 private:
  void Touch(Handle<SceneObject> object, const std::string& description, double seconds);

  TestRun& run_;
};

/// The fixture for screens outside a stage. It starts in a scene with an empty interface, unless it is given another.
class ScreenTest : public GameTest, public ScreenDriver {
 protected:
  explicit ScreenTest(const std::string& scene = "ui/empty_interface");
};

}  // namespace tide
