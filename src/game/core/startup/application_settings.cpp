/*
 * Registers the settings asset's three fields for reflection.
 */
#include "game/core/startup/application_settings.h"

namespace tide {

REFLECT(ApplicationSettings) {
  FIELD(storeAddress);
  FIELD(debug_env_id);
  FIELD(prod_env_id);
}

}  // namespace tide
