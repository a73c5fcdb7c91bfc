#pragma once

#include "game/mapgen/layout/layout_hooks.h"
#include "game/mapgen/regions/survival_map_region.h"

namespace tide {

class SurvivalDungeonModel;

/// Knows the regions of a layout by their cells, and limits the entities outside them.
class SurvivalMapRegionManager : public LayoutListener {
  REFLECTED(SurvivalMapRegionManager, LayoutListener)

 public:
  static constexpr int DefaultGroupSize = 5;

  void OnPostDungeonLayoutBuild(LayoutHost& host, LayoutModel& model) override;
  void OnDungeonDestroyed(LayoutHost&) override { ClearRecord(); }
  void ClearRecord() { mapRegionDict.clear(); }

  Handle<SurvivalMapRegion> GetRegion(int cellId) const { return mapRegionDict.Get(cellId); }
  bool IsMapRegion(int cellId) const { return mapRegionDict.Contains(cellId); }

  const List<MarkerPointData>& GetGlobalEntitySetting() const { return globalEntityEmitSetting; }
  int GetEntityCount(const std::string& socketType) const;
  bool CheckIfNeedToLimit(const std::string& socketType);
  /// By the cell's region, or else by the global settings.
  List<SpawnRecord> LimitObjects(int cellId, const std::string& socketType, List<SpawnRecord> records,
                                 LayoutRandom& random) const;
  void ReloadMarkersNeedToLimit();

  /// The markers that the host's themes put entities on.
  std::optional<List<std::string>> MarkersNeedToLimit;
  /// Outside regions, such markers then spawn nothing unless a global setting names them.
  bool onlySpawnEnitityiInLimitDict = false;
  Map<int, Handle<SurvivalMapRegion>> mapRegionDict;
  StringIntDict globalEntityLimitDict;
  List<MarkerPointData> globalEntityEmitSetting;
  int groupSizeGlobal = DefaultGroupSize;
  Handle<SurvivalDungeonModel> dungeonModel;

 protected:
  void OnEnable() override;
};

}  // namespace tide
