#pragma once

#include "game/core/serializable_dictionary.h"
#include "game/mapgen/layout/theme_graph.h"
#include "game/mapgen/marker_point_data.h"

namespace tide {

using StringIntDict = SerializableDictionary<std::string, int>;

/// Lookups in the entity settings of a region or of a whole map.
namespace EntitySettings {

/// Leaves settings that are there already.
void FillFromLimits(List<MarkerPointData>& settings, const StringIntDict& limits, int groupSize);
bool Names(const List<MarkerPointData>& settings, const std::string& marker);
int CountOf(const List<MarkerPointData>& settings, const std::string& marker);

}  // namespace EntitySettings

/// Beside a platform volume: the name of its cell, and the entities that the cell may hold.
class SurvivalMapRegion : public Component {
  REFLECTED(SurvivalMapRegion, Component)

 public:
  int CellId() const { return cellId_; }
  void SetCellId(int id) { cellId_ = id; }
  const std::string& RegionName() const { return regionName_; }
  void SetRegionName(std::string name) { regionName_ = std::move(name); }

  const List<MarkerPointData>& GetEntitySettingDict() const { return entityEmitSetting; }
  int GetEntityCount(const std::string& socketType) const;
  bool CheckIfNeedToLimit(const std::string& socketType) const;
  /// Drops records at random, down to the marker's count.
  List<SpawnRecord> LimitObjects(const std::string& socketType, List<SpawnRecord> records, LayoutRandom& random) const;

  StringIntDict entityLimitDict;
  /// Made from the limits, unless it is given.
  List<MarkerPointData> entityEmitSetting;
  bool disableLimit = false;

 protected:
  void OnEnable() override;

 private:
  int cellId_ = 0;
  std::string regionName_;
};

}  // namespace tide
