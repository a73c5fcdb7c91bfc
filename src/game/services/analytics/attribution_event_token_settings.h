#pragma once

#include "engine/engine.h"

namespace tide {

/// What the attribution service calls one event, on each platform.
struct AttributionEventToken {
  REFLECTED_STRUCT(AttributionEventToken)

  std::string iOS;
  std::string android;
};

using AttributionEventTokenDict = Map<std::string, AttributionEventToken>;

/// The tokens of the attribution events, by the keys that the game uses.
class AttributionEventTokenSettings : public Asset {
  REFLECTED(AttributionEventTokenSettings, Asset)

 public:
  AttributionEventTokenDict dict;
};

}  // namespace tide
