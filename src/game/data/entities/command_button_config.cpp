/*
 * Registers the command button row and the parameter structs of three commands for reflection.
 */
#include "game/data/entities/command_button_config.h"

namespace tide {

REFLECT(CampfireRefillParams) { FIELD(fuel).RefersTo("SurvivalItemConfig"); }

REFLECT(BuildingModeTransformParams) { FIELD(buildingConfig).RefersTo("BuildingConfig"); }

REFLECT(ShowFacilityPopupParams) { FIELD(query); }

REFLECT(CommandButtonConfig) {
  FIELD(commandButtonType);
  FIELD(commandActionType);
  FIELD(targetingType);
  // Points back into the same table, so one button can list others under it.
  FIELD(subCommandButtons).RefersTo("CommandButtonConfig");
  FIELD(icon).RefersTo("icon");
  FIELD(index);
  FIELD(hideIfDisable);
}

}  // namespace tide
