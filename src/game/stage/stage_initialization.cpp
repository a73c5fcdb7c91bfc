/*
 * Prepares a stage's map, fog, starting squad and preloaded entities as steps of the save restore
 * sequence. OnWake registers the steps with order numbers, and later steps rely on earlier ones:
 * the fog is sized from the terrain. New and loaded stages take the same path, and the steps ask
 * isNewGame where they must differ. RandomStageInitialization replaces the map step with a
 * generated map.
 */
#include "game/stage/stage_initialization.h"

#include "engine/fog/fog_of_war.h"
#include "engine/nav/pathfinder.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/global_var.h"
#include "game/core/quality/game_quantity_level.h"
#include "game/data/stages/stage_config.h"
#include "game/mapgen/random_map_generation_manager.h"
#include "game/mapgen/survival_dungeon.h"
#include "game/mapgen/survival_pooled_dungeon_scene_provider.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/player_start_location.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/stage/triggers/params/entity_action_params.h"
#include "game/stage/triggers/trigger_config.h"
#include "game/stage/triggers/trigger_manager.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/world/map/map_terrain.h"
#include "game/world/registry/entity_factory.h"

namespace tide {
namespace {

constexpr float kNavMeshUpdateInterval = 0.2f;
constexpr int kFogMargin = 20;
constexpr float kSquadRadius = 2;

// Has to run after the map is built, because it combines the scenery found under the item parent
// at that moment.
void CombineScenery(const SurvivalPooledDungeonSceneProvider& provider) {
  provider.itemParent->AddOrGetComponent<StaticBatch>()->Combine();
}

}  // namespace

REFLECT(StageInitialization) {}
REFLECT(RandomStageInitialization) {}

void StageInitialization::OnWake() {
  namespace Order = GlobalVar::SaveRestoreExecuteOrder;
  const Handle<StageSaveManager> saves = StageSaveManager::Instance();
  saves->AddSaveRestoreRoutine<&StageInitialization::InitMap>(this, Order::Map);
  // One place after the map, since InitFogOfWar measures the terrain's bounds.
  saves->AddSaveRestoreRoutine<&StageInitialization::InitFogOfWar>(this, Order::Map + 1);
  saves->AddSaveRestoreRoutine<&StageInitialization::InitSelectedPlayerChar>(this, Order::Entity);
  saves->AddSaveRestoreRoutine<&StageInitialization::PreloadEntityUsedInTriggers>(this, Order::GameState + 1);
}

// Without an active pathfinder neither the warm-up request nor the update interval applies.
void StageInitialization::OnFirstFrame() {
  const Handle<Pathfinder> pathfinder = Pathfinder::Active();
  if (!pathfinder) return;
  // Pays the cost of the first request behind the loading screen.
  Navigation::RequestPath({});
  pathfinder->updateInterval = kNavMeshUpdateInterval;
}

void StageInitialization::InitMap() {
  const Handle<SurvivalDungeon> layout = FindComponent<SurvivalDungeon>();
  if (!layout) return;
  const auto provider = layout->GetComponent<SurvivalPooledDungeonSceneProvider>();
  // The filter is on for a loaded stage and off for a new one. All three flags are set before
  // Build so that they are in force while the layout is built.
  provider->filterEntity = !StageDataManager::Instance()->isNewGame();
  provider->setupEntity = true;
  provider->filterBlockDummy = true;
  layout->Build();
  CombineScenery(*provider);
}

void RandomStageInitialization::InitMap() {
  const Ref<StageConfig> config = StageStateManager::Instance()->currentStage;
  if (!config->ShouldGenerateMap()) return;
  const Handle<StageDataManager> stage = StageDataManager::Instance();
  // A new game copies the seed from its entry arguments into the record. A loaded game skips this
  // and uses the recorded seed, so the generator gets the same number as on the first run.
  if (stage->isNewGame()) stage->SetMapRandomSeed(stage->enterStageArgs()->randomSeed);
  const Handle<RandomMapGenerationManager> generator = RandomMapGenerationManager::Instance();
  generator->StartGenerate(config, stage->isNewGame(), stage->mapRandomSeed());
  CombineScenery(*generator->sceneProvider);
}

void StageInitialization::InitFogOfWar() {
  const Handle<FogOfWar> fog = StageDataManager::Instance()->fogOfWar();
  if (!fog) return;
  const Bounds bounds = MapTerrain::Instance()->worldBounds();
  // The longer side is used for both directions, so the square covers the whole terrain. Bounds of
  // 200 by 150 give a side of 200, a map size of 220 and a resolution of 100 by 100.
  const int side = ToInt(std::max(bounds.size.x, bounds.size.z));
  fog->mapSize = static_cast<float>(side) + kFogMargin;
  fog->mapOffset = bounds.center.xz();
  fog->mapResolution = {side / 2, side / 2};
  // Comes last, once size, offset and resolution are all set.
  fog->Reinitialize();
}

// Creates the chosen squad for a new game only. With no squad list the camera is left alone too;
// with an empty list nobody is created but the camera still moves to the start.
void StageInitialization::InitSelectedPlayerChar() {
  const Handle<StageDataManager> stage = StageDataManager::Instance();
  const std::optional<List<std::string>> squad = stage->enterStageArgs()->selectedCharacters;
  if (!stage->isNewGame() || !squad) return;

  const Vec3 start = PlayerStartLocation::Instance()->position();
  float angle = 0;
  for (const std::string& characterId : *squad) {
    const Vec3 place = start + Vec3(std::cos(angle), 0, std::sin(angle)) * kSquadRadius;
    EntityFactory::Default()->CreatePlayerCharacter(characterId, place, false, false);
    // Spreads the squad evenly on a circle around the start. Four characters are a quarter turn
    // apart, at offsets (2, 0), (0, 2), (-2, 0) and (0, -2) in x and z; a lone character stands 2
    // units along x.
    angle += 2 * kPi / static_cast<float>(squad->count());
  }
  CameraGestureControl::Instance()->FocusPosition(start);
}

// Reads the active triggers, so it is registered one place after the game state. It does nothing
// when the quality level does not ask for preloading.
void StageInitialization::PreloadEntityUsedInTriggers() {
  if (!PlayerSaveManager::Instance()->qualityLevelaAttr().preloadEntity) return;
  Map<std::string, int> counts;
  for (const auto& [id, trigger] : TriggerManager::Instance()->ActiveTriggers()) {
    const Ref<TriggerConfig> config = trigger->config();
    if (!config || !config->enabled) continue;
    for (const TriggerActionConfig& action : config->actions) {
      // The count is set, not added to, so an entity named by five spawn actions is still listed
      // with a count of 1.
      if (const auto spawn = action.GetParameters<SpawnActionParams>()) counts[spawn->entityId] = 1;
    }
  }
  // Listed even when no trigger spawns it.
  counts[GlobalVar::SpecialConfigIds::MapLocationIndicator] = 1;
  EntityFactory::Default()->PreloadStageEntityDict(counts);
}

}  // namespace tide
