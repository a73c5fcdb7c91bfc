#pragma once

namespace tide {

/// What every restore step is told.
struct StageEventArgs {
  /// The save point was empty, so the stage starts as a new game.
  bool isNewSave = false;
};

}  // namespace tide
