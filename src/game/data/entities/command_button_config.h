/*
 * Describes the buttons of the command panel as table rows. A row states its kind, the unit
 * command, the targeting and its place, and lists nested buttons by id rather than by pointer. The
 * RowParams structs hold the extra data of single commands.
 */
#pragma once

#include "game/data/combat/effect_targeting.h"
#include "game/data/tables/static_game_config.h"
#include "game/units/commands/unit_command_type.h"
#include "game/world/registry/entity_query.h"

namespace tide {

ENUM(CommandButtonType, None, Menu, Action, Cancel);

struct CampfireRefillParams : RowParams {
  REFLECTED_STRUCT(CampfireRefillParams, RowParams)
  std::string fuel;
};

struct BuildingModeTransformParams : RowParams {
  REFLECTED_STRUCT(BuildingModeTransformParams, RowParams)
  std::string buildingConfig;
};

// Holds the EntityQuery by value, which is why entity_query.h is included in full.
struct ShowFacilityPopupParams : RowParams {
  REFLECTED_STRUCT(ShowFacilityPopupParams, RowParams)
  EntityQuery query;
};

/// A button of the command panel.
class CommandButtonConfig : public StaticGameConfig {
  REFLECTED(CommandButtonConfig, StaticGameConfig)

 public:
  CommandButtonType commandButtonType = CommandButtonType::None;
  UnitCommandType commandActionType = UnitCommandType::None;
  EffectTargetingType targetingType = EffectTargetingType::None;
  List<std::string> subCommandButtons;
  std::string icon;
  int index = 0;
  /// Hidden, rather than greyed out, while it is unavailable.
  bool hideIfDisable = false;
};

}  // namespace tide
