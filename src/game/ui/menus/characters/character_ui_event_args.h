#pragma once

#include "game/ui/framework/panels/ui_event_args.h"

namespace tide {

/// What the roster and the character info panel report: a button and the character it was pressed for.
class CharacterUIEventArgs : public UIEventArgs {
 public:
  MEMBER_ENUM(ButtonIdx, LevelUp, LimitBreak, Awaken, AddToTeam, Next, Previous);

  CharacterUIEventArgs() = default;
  CharacterUIEventArgs(ButtonIdx buttonIdx, std::string characterId)
      : buttonIdx(buttonIdx), characterId(std::move(characterId)) {}

  ButtonIdx buttonIdx = ButtonIdx::LevelUp;
  std::string characterId;
};

}  // namespace tide
