/*
 * Registers the fuel value and checks it, along with the item the row is named after.
 */
#include "game/data/survival/fuel_config.h"

namespace tide {

REFLECT(FuelConfig) { FIELD(fuelValue); }

void FuelConfig::CheckContent(ContentCheck& check) const {
  check.Require("SurvivalItemConfig", id);
  if (fuelValue <= 0) check.Fail("fuelValue must be above 0");
}

}  // namespace tide
