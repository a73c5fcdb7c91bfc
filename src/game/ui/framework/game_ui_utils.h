#pragma once

#include "game/persistence/game_reward.h"

namespace tide {

class IconCell;
class Sprite;

/// What the screens share in showing the game's things.
namespace GameUIUtils {

/// No icon and a value of -1 for a reward that names no row.
void GetRewardIconAndValue(const GameReward& reward, Ref<Sprite>& icon, int& value);
/// A negative value gives an empty text.
void GetRewardIconAndValue(const GameReward& reward, Ref<Sprite>& icon, std::string& value);
/// Also sets the cell's first-time mark.
void GetRewardIconAndValue(const GameReward& reward, IconCell& cell);

}  // namespace GameUIUtils
}  // namespace tide
