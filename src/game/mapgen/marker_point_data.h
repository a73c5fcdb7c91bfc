#pragma once

#include "engine/engine.h"

namespace tide {

/// How many markers of a name an area gets, and how many of them stand together.
struct MarkerPointData {
  REFLECTED_STRUCT(MarkerPointData)

  std::string marker;
  int count = 0;
  int groupSize = 0;
};

}  // namespace tide
