#pragma once

#include "game/data/stages/survival_zone_data.h"
#include "game/data/tables/static_game_config.h"

namespace tide {

ENUM(RandomMapType, Survival, Defense);

/// How a random island is built. The table needs the asset bundles.
class RandomMapConfig : public StaticGameConfig {
  REFLECTED(RandomMapConfig, StaticGameConfig)

 public:
  void Initialize() override;

  /// None if the text at `mapSettingPath` is missing.
  std::optional<List<SurvivalZoneData>> mapSetting;

  RandomMapType mapType = RandomMapType::Survival;
  std::string baseName;
  std::string mapBuilderTemplatePath;
  /// A JSON text of zones.
  std::string mapSettingPath;
};

}  // namespace tide
