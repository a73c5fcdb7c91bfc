/*
 * Limits the spawn records of a marker name within a region. Enabling the region derives its emit
 * settings from the limit dictionary, and the queries and the thinning then read those settings
 * alone.
 */
#include "game/mapgen/regions/survival_map_region.h"

#include "game/mapgen/regions/survival_map_region_manager.h"

namespace tide {

REFLECT(SurvivalMapRegion) {
  FIELD(cellId_);
  FIELD(regionName_);
  FIELD(entityLimitDict);
  FIELD(entityEmitSetting);
  FIELD(disableLimit);
}

void EntitySettings::FillFromLimits(List<MarkerPointData>& settings, const StringIntDict& limits, int groupSize) {
  // One existing entry is enough to leave the limits unused; they are not merged. This also keeps
  // a second enabling from adding them again.
  if (!settings.empty()) return;
  for (const auto& [marker, limit] : limits) settings.Add({marker, limit, groupSize});
}

bool EntitySettings::Names(const List<MarkerPointData>& settings, const std::string& marker) {
  return settings.Any([&](const MarkerPointData& setting) { return setting.marker == marker; });
}

int EntitySettings::CountOf(const List<MarkerPointData>& settings, const std::string& marker) {
  return settings.Find([&](const MarkerPointData& setting) { return setting.marker == marker; }).count;
}

void SurvivalMapRegion::OnEnable() {
  EntitySettings::FillFromLimits(entityEmitSetting, entityLimitDict, SurvivalMapRegionManager::DefaultGroupSize);
}

int SurvivalMapRegion::GetEntityCount(const std::string& socketType) const {
  return EntitySettings::CountOf(entityEmitSetting, socketType);
}

// Asks whether the name is listed, not for its count, so a marker listed with 0 is still limited.
bool SurvivalMapRegion::CheckIfNeedToLimit(const std::string& socketType) const {
  return EntitySettings::Names(entityEmitSetting, socketType);
}

// Works on its own copy, so the caller has to use the returned list.
List<SpawnRecord> SurvivalMapRegion::LimitObjects(const std::string& socketType, List<SpawnRecord> records,
                                                  LayoutRandom& random) const {
  random.ThinOut(records, GetEntityCount(socketType));
  return records;
}

}  // namespace tide
