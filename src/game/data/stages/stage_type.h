/*
 * Defines the enums that classify stages.
 */
#pragma once

#include "engine/base/enum.h"

namespace tide {

// Numbered explicitly, so a type added in between does not shift the others.
ENUM(StageType, Normal = 0, Random = 1, RecruitIsland = 2, Survival = 4, Defense = 8, Bounty = 16, TreasureHunt = 32,
     Escape = 64, Endless = 128, Idle = 256);
ENUM(StageCategory, Story, Event, Endless, Special, TimedEvent);
ENUM(StageDifficulty, easy, normal, hard);
ENUM(SkipRecruitIslandType, Never, GameOver, Always);

}  // namespace tide
