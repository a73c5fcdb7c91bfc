#pragma once

#include "engine/engine.h"

namespace tide {

class CharacterConfig;
class CharacterSaveData;

/// The orders of the roster. Each comparison answers a negative number, 0 or a positive one; a missing side goes
/// last.
namespace CharacterCompareUtils {

ENUM(CharacterSortingEnum, name, rarity, level, hp, craft, cook, combat, upkeep, speed);

int CompareCharacterConfig(const CharacterConfig* x, const CharacterConfig* y, CharacterSortingEnum sorting,
                           bool ascending);
int CompareCharacterSaveData(const CharacterSaveData* x, const CharacterSaveData* y, CharacterSortingEnum sorting,
                             bool ascending);

}  // namespace CharacterCompareUtils

}  // namespace tide
