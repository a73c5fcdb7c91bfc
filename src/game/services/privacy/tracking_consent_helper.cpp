/*
 * Registers the helper for reflection, with no fields of its own.
 */
#include "game/services/privacy/tracking_consent_helper.h"

namespace tide {

REFLECT(TrackingConsentHelper) {}

}  // namespace tide
