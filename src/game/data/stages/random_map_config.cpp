/*
 * Registers the columns of a random map row and loads the zones that its setting path names.
 */
#include "game/data/stages/random_map_config.h"

#include "game/data/bundles/asset_bundle_manager.h"
#include "game/data/game_config_manager.h"

namespace tide {

REFLECT(RandomMapConfig) {
  FIELD(mapType);
  FIELD(baseName);
  FIELD(mapBuilderTemplatePath).RefersTo("asset");
  FIELD(mapSettingPath).RefersTo("asset");
}

void RandomMapConfig::Initialize() {
  if (mapSettingPath.empty()) {
    // No path means an empty list of zones, which differs from the none left by a text that does
    // not load.
    mapSetting.emplace();
  } else if (const Ref<TextAsset> zones = AssetBundleManager::Instance()->LoadAsset<TextAsset>(mapSettingPath)) {
    mapSetting = GameConfigManager::DeserializeStageSettings<List<SurvivalZoneData>>(zones->text);
  }
}

}  // namespace tide
