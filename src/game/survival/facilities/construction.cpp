/*
 * Runs a building site as a production facility with a single recipe, whose completion morphs the
 * site into the building. On creation the site takes the model, highlight size and maximum hit
 * points of the result, and the recipe gets its building time. Progress then raises the hit points
 * until ProduceProduct stops the work and morphs the entity. The building row named by
 * morphResultId has to exist for all of this, so a site without one is marked dead at once.
 */
#include "game/survival/facilities/construction.h"

#include "engine/render/material.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/game_formula.h"
#include "game/data/general_config.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/survival/building_config.h"
#include "game/data/survival/special_production_config.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/stage/alert_info_ui.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/highlight_helper.h"
#include "game/world/entity/hit_point.h"
#include "game/world/entity/replace_model.h"

namespace tide {

namespace {

constexpr char kHologramMaterial[] = "Material/HolographicTowerShader";

void SizeHighlight(Entity& site, const std::string& buildingEntityId) {
  // Searched by the entity id of the building, which is a different key from the row id that
  // BuildingConfig() uses.
  const Ref<BuildingConfig> row = GameConfigManager::Instance()->buildingConfig.GetValues().Find(
      [&](const Ref<BuildingConfig>& building) { return building->metadataId == buildingEntityId; });
  if (!row || !site.highlightHelper()) return;
  const Vec2Int cells = row->Dimension();
  site.highlightHelper()->SetSize({static_cast<float>(cells.x), static_cast<float>(cells.y)});
}

}  // namespace

REFLECT(Construction) {}

// Made on first use and owned by this site, so its time cost can differ from that of other sites.
// Table and queue refer to the same object, so a time set later also reaches a recipe already
// queued.
const Ref<SpecialProductionConfig>& Construction::constructRecipe() {
  if (!constructRecipe_) {
    constructRecipe_ = MakeRef<SpecialProductionConfig>();
    constructRecipe_->id = "construct";
  }
  return constructRecipe_;
}

Ref<BuildingConfig> Construction::BuildingConfig() const {
  return GameConfigManager::Instance()->buildingConfig.GetDict().Get(entity()->entityData->morphResultId);
}

// Needs a known building, since the row is dereferenced without a test.
std::string Construction::resultId() const { return BuildingConfig()->metadataId; }

Construction::RecipeTable Construction::defaultAvailableRecipes() {
  return {{constructRecipe()->id, constructRecipe()}};
}

void Construction::SetData(const ProductionFacilityData& data) {
  productionQueue_ = {constructRecipe()};
  Super::SetData(data);
}

void Construction::OnEntityCreated() {
  Entity& site = *entity();
  const Ref<tide::BuildingConfig> building = BuildingConfig();
  if (!building) {
    Log::Error("Construction site of an unknown building: {}", site.entityData->morphResultId);
    site.SetIsDead(true);
    return;
  }
  // Has to come before the starting hit points, which are a share of the maximum set here.
  TakeShapeOf(*building);
  constructRecipe()->time_cost = GameFormula::GetConstructionTime(*building);
  if (site.newEntity()) {
    // With a share of 0.1 and a maximum of 500, a new site starts at 50. A restored site skips
    // this block and keeps its hit points and queue.
    site.hitPoint()->SetValue(GameFormula::generalConfig().initialContructionHP * site.hitPoint()->maxValue());
    // SetData may have queued the recipe already; without clearing, it would be in the queue
    // twice.
    productionQueue_.clear();
    AddRecipeToQueue(constructRecipe(), SurvivalMainCamp::Instance());
  }
  // A construction that takes no time is over already.
  if (!site.isDead()) Super::OnEntityCreated();
}

void Construction::TakeShapeOf(const tide::BuildingConfig& building) {
  const Ref<EntityConfig> result = GameConfigManager::Instance()->entityConfig[building.metadataId];
  SetModel(result->templatePath);
  SizeHighlight(*entity(), result->id);
  // A result without hit points leaves the site's own maximum in place.
  if (result->hp <= 0) return;
  entity()->overridedMaxHp = result->hp;
  entity()->hitPoint()->SetMaxValue(result->hp);
}

void Construction::SetModel(const std::string& path) {
  if (path.empty()) return;
  ReplaceModel(*entity(), path);
  entity()->SetModelMaterial(AssetBundleManager::Instance()->LoadAsset<Material>(kHologramMaterial), true);
}

void Construction::IncreaseProgress(float t) {
  Super::IncreaseProgress(t);
  HitPoint& hitPoint = *entity()->hitPoint();
  // Only the part above the starting share is spread over the work: with a share of 0.1, a maximum
  // of 500 and t of 0.01 this is 4.5, which is rounded up to 5. Rounding up lets even tiny steps
  // add a whole point.
  const float gain = (1 - GameFormula::generalConfig().initialContructionHP) * hitPoint.maxValue() * t;
  hitPoint.SetValue(hitPoint.value() + std::ceil(gain));
}

void Construction::ProduceProduct(const Ref<ProductionConfig>&) {
  // Read before the morph, because resultId() depends on the site's own entity data.
  const Ref<EntityConfig> result = GameConfigManager::Instance()->entityConfig[resultId()];
  StopProduction();
  entity()->Morph(result->id, false);
  if (const Handle<AlertInfoUI> alerts = AlertInfoUI::instance()) {
    const std::string buildingName = LocalizationManager::Localize(result->displayName());
    alerts->ShowMessage(LocalizationManager::Instance()->Format("log_msg_building_complete", buildingName));
  }
}

}  // namespace tide
