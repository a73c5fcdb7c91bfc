/*
 * Maps cell ids to the regions found after a layout build, and thins out spawn records by the
 * limits of their region or, for other cells, by the global settings. A caller first asks
 * CheckIfNeedToLimit about a marker, then hands the marker's records to LimitObjects. Both rely on
 * the global settings that OnEnable fills from the limits, and the region map lasts until the next
 * layout or the dungeon's end clears it.
 */
#include "game/mapgen/regions/survival_map_region_manager.h"

#include "game/mapgen/builder/survival_dungeon_model.h"
#include "game/mapgen/layout/layout_host.h"
#include "game/mapgen/survival_pooled_dungeon_scene_provider.h"

namespace tide {

REFLECT(SurvivalMapRegionManager) {
  FIELD(onlySpawnEnitityiInLimitDict);
  FIELD(globalEntityLimitDict);
  FIELD(globalEntityEmitSetting);
  FIELD(groupSizeGlobal);
}

void SurvivalMapRegionManager::OnEnable() {
  EntitySettings::FillFromLimits(globalEntityEmitSetting, globalEntityLimitDict, groupSizeGlobal);
}

void SurvivalMapRegionManager::OnPostDungeonLayoutBuild(LayoutHost&, LayoutModel& model) {
  dungeonModel = dynamic_cast<SurvivalDungeonModel*>(&model);
  if (!dungeonModel) return;
  ClearRecord();
  for (const Handle<PlatformVolume>& volume : FindComponents<PlatformVolume>()) {
    // Cell ids must differ between regions: with a shared id, the region found later replaces the
    // earlier one.
    if (const auto region = volume->GetComponent<SurvivalMapRegion>()) mapRegionDict[region->CellId()] = region;
  }
}

int SurvivalMapRegionManager::GetEntityCount(const std::string& socketType) const {
  return EntitySettings::CountOf(globalEntityEmitSetting, socketType);
}

bool SurvivalMapRegionManager::CheckIfNeedToLimit(const std::string& socketType) {
  // Gathered at the first query and then kept, so a later change of themes shows only after
  // another ReloadMarkersNeedToLimit.
  if (!MarkersNeedToLimit) ReloadMarkersNeedToLimit();
  if (onlySpawnEnitityiInLimitDict && MarkersNeedToLimit->Contains(socketType)) return true;
  return EntitySettings::Names(globalEntityEmitSetting, socketType);
}

List<SpawnRecord> SurvivalMapRegionManager::LimitObjects(int cellId, const std::string& socketType,
                                                         List<SpawnRecord> records, LayoutRandom& random) const {
  if (IsMapRegion(cellId)) return GetRegion(cellId)->LimitObjects(socketType, std::move(records), random);
  random.ThinOut(records, GetEntityCount(socketType));
  return records;
}

void SurvivalMapRegionManager::ReloadMarkersNeedToLimit() {
  // Set before the early return: without a host the list is empty but present, and the next query
  // does not gather it again.
  List<std::string>& captions = MarkersNeedToLimit.emplace();
  const Handle<LayoutHost> host = GetComponent<LayoutHost>();
  if (!host) return;
  Log::Info("dungeon != null dungeon.dungeonThemes.Count:{}", host->dungeonThemes.count());
  for (const Ref<ThemeGraph>& theme : host->dungeonThemes) {
    for (const auto& [caption, props] : theme->markers) {
      // The first prop alone decides. A marker with scenery first and an entity second is not
      // listed.
      const bool spawnsEntity = !props.empty() && SurvivalPooledDungeonSceneProvider::IsEntity(props.front());
      if (spawnsEntity && !captions.Contains(caption)) captions.Add(caption);
    }
  }
}

}  // namespace tide
