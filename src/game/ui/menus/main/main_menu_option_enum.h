#pragma once

#include "engine/engine.h"

namespace tide {

/// What the main menu shows.
FLAGS(MainMenuOptionEnum, MainMenu = 1, Team = 2, Characters = 4, Shop = 8, Story = 16, Event = 32, Idle = 64,
      Endless = 128, TimedEvent = 256, Mail = 512, Setting = 1024, DailyReward = 4096, Featured = 8192, Gacha = 16384,
      Research = 32768, DailyMission = 65536, ModeWithSelectedCharPanelShown = Story | Event | Endless | TimedEvent);

}  // namespace tide
