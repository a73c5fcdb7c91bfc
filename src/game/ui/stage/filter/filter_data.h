#pragma once

namespace tide {

/// What a list is narrowed to. In a bit set, 0 stands for everything.
struct FilterData {
  /// -1 for any.
  int level = 0;
  /// A bit for each `BuildingFilterType`.
  int buildingTypes = 0;
  /// A bit for each `ResearchConfigPage`.
  int researchPages = 0;
  /// Only what can be made now.
  bool onlyAvailable = false;
};

}  // namespace tide
