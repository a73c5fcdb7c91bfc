/*
 * Registers the fields of the attribution token table for reflection.
 */
#include "game/services/analytics/attribution_event_token_settings.h"

namespace tide {

REFLECT(AttributionEventToken) {
  FIELD(iOS);
  FIELD(android);
}

REFLECT(AttributionEventTokenSettings) { FIELD(dict); }

}  // namespace tide
