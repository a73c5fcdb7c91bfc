/*
 * Resolves a scripted number at the moment it is asked for: a fixed value, a stage variable, a
 * random draw, or a stage figure looked up through StageFigure. Nothing is cached here, so two
 * calls on one FloatVar can differ.
 */
#include "game/stage/triggers/params/float_var.h"

#include "game/data/stages/stage_config.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/triggers/params/trigger_params.h"

namespace tide {
namespace {

// `id` matters for the gather, craft, kill and death counts; food produced and difficulty ignore
// it.
float StageFigure(FloatVarRefType figure, const std::string& id) {
  StageDataManager& stage = *StageDataManager::Instance();
  switch (figure) {
    case FloatVarRefType::GatherCount: return stage.GetResourceGatheredCount(id);
    case FloatVarRefType::CraftCount: return stage.GetItemCraftedCount(id);
    case FloatVarRefType::KillCount: return static_cast<float>(stage.PlayerKillCount().Get(id));
    case FloatVarRefType::FoodProducedCount: return stage.FoodProduced();
    case FloatVarRefType::DeathCount: {
      int deaths = 0;
      // Deaths are kept per team, so 2 under one team and 3 under another give 5.
      for (const auto& [team, counts] : stage.DeathCountTable()) deaths += counts.Get(id);
      return static_cast<float>(deaths);
    }
    case FloatVarRefType::StageDifficulty: return stage.enterStageArgs()->stage()->difficulty;
  }
  return 0;
}

}  // namespace

REFLECT(FloatVar) {
  FIELD(type);
  FIELD(value);
  FIELD(varIndex).RefersTo(TriggerDomain::kVariable);
  FIELD(randMin);
  FIELD(randMax);
  FIELD(varRefType);
  FIELD(varRefId);
}

float FloatVar::Evaluate() const {
  switch (type) {
    case FloatVarType::constant: return value;
    case FloatVarType::variable: return StageDataManager::Instance()->Variables().Get(varIndex);
    // The upper end gets 1 more because the integer draw leaves it out: 1 and 3 become Range(1,
    // 4), which gives 1, 2 or 3. Adding in double keeps the largest int from overflowing.
    case FloatVarType::randomInt: return static_cast<float>(Random::Range(ToInt(randMin), ToInt(ToInt(randMax) + 1.0)));
    case FloatVarType::randomFloat: return Random::Range(randMin, randMax);
    case FloatVarType::special: return StageFigure(varRefType, varRefId);
    default: return 0;
  }
}

}  // namespace tide
