#pragma once

#include "game/stage/tutorial/tutorial_action_config.h"

namespace tide {

class TutorialManager;

/// What each kind of tutorial action does.
namespace TutorialActions {

enum class Outcome {
  Done,
  /// The game is paused, and what the player does next finishes the step.
  Waiting,
  /// The step needs a stage and there is none. Only a reset or a skip moves it on.
  Abandoned,
};

/// Runs a step's actions: templates first, hints last, the rest in their order.
Outcome Run(TutorialManager& manager, List<TutorialActionConfig> actions);

/// The object at `path` below the canvas; none, with an error line, if it is missing.
Handle<SceneObject> FindTarget(const std::string& path);

}  // namespace TutorialActions
}  // namespace tide
