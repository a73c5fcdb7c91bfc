/*
 * Raises research nodes in the player's save and turns their levels into status effects in a
 * stage. LevelupNode checks the config row, the parents, the maximum and the price, then pays, and
 * only then raises the saved level. Separately, each stage restore outside the hub creates an
 * entity, and ApplyResearchToStage gives it the effects of the researched nodes. Levelling up does
 * not touch that entity, so a new level counts there when the effects are next applied.
 */
#include "game/meta/research_manager.h"

#include "game/combat/status_effects/status_effect.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/core/global_var.h"
#include "game/data/combat/status_effect_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/shop/research_config.h"
#include "game/data/shop/research_cost_config.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_save_manager.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/stage/stage_state_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/records/data_synchronizer_group.h"
#include "game/world/registry/entity_factory.h"

namespace tide {

REFLECT(ResearchManager) {}

namespace {

PlayerSaveManager& Profile() { return *PlayerSaveManager::Instance(); }

}  // namespace

void ResearchManager::SingletonInitialize() {
  StageSaveManager::Instance()->AddSaveRestoreRoutine<&ResearchManager::OnStageRestored>(
      this, GlobalVar::SaveRestoreExecuteOrder::GameState);
}

ResearchData& ResearchManager::researchData() const { return Profile().playerSave()->researchData; }

Ref<ResearchConfig> ResearchManager::GetResearchConfig(const std::string& nodeId) const {
  return GameConfigManager::Instance()->researchConfig.GetDict().Get(nodeId);
}

// One parent at level 1 or above is enough; an unknown node id gives false.
bool ResearchManager::IsAnyNodeParentUnlocked(const std::string& nodeId) const {
  const Ref<ResearchConfig> node = GetResearchConfig(nodeId);
  return node && (node->parents.empty() || node->parents.Any([this](const Ref<ResearchConfig>& parent) {
           return GetNodeLevel(parent->id) > 0;
         }));
}

bool ResearchManager::IsNodeMaxed(const std::string& nodeId) const {
  const Ref<ResearchConfig> node = GetResearchConfig(nodeId);
  return node && nodeData().Contains(nodeId) && GetNodeLevel(nodeId) >= node->maxLevel;
}

Ref<ResearchCostConfig> ResearchManager::GetResearchCostConfig(const std::string& nodeId) const {
  const Ref<ResearchConfig> node = GetResearchConfig(nodeId);
  if (!node) return nullptr;
  // The row is named after the level to be reached: an upgradeCost of "atk" at level 2 looks for
  // "atk_3".
  const std::string costId = fmt::format("{0}_{1}", node->upgradeCost, GetNodeLevel(nodeId) + 1);
  return GameConfigManager::Instance()->researchCostConfig.GetDict().Get(costId);
}

bool ResearchManager::CheckResearchMaterialCost(const ResearchCostConfig& cost) const {
  return cost.materials.All(
      [](const MaterialCost& material) { return Profile().CheckCost(material.item, material.quantity); });
}

bool ResearchManager::IsNodeAffordable(const std::string& nodeId) const {
  const Ref<ResearchCostConfig> cost = GetResearchCostConfig(nodeId);
  return cost && Profile().CheckCost(cost->currency, cost->currencyQuantity) && CheckResearchMaterialCost(*cost);
}

bool ResearchManager::CanLevelupNode(const std::string& nodeId, bool ignoreCost, bool ignorePrerequisite) const {
  if (!GetResearchConfig(nodeId)) return false;
  if (!ignorePrerequisite && !IsAnyNodeParentUnlocked(nodeId)) return false;
  // With ignoreCost, a missing cost row does not stand in the way either.
  return !IsNodeMaxed(nodeId) && (ignoreCost || IsNodeAffordable(nodeId));
}

bool ResearchManager::SpendCost(const std::string& nodeId) {
  // Currency and materials are all checked before the first is taken, so a refusal spends nothing.
  if (!IsNodeAffordable(nodeId)) return false;
  const Ref<ResearchCostConfig> cost = GetResearchCostConfig(nodeId);
  Profile().SpendCost(cost->currency, cost->currencyQuantity);
  for (const MaterialCost& material : cost->materials) Profile().SpendCost(material.item, material.quantity);
  return true;
}

bool ResearchManager::LevelupNode(const std::string& nodeId, bool ignoreCost, bool ignorePrerequisite) {
  if (!CanLevelupNode(nodeId, ignoreCost, ignorePrerequisite)) return false;
  // Paying comes before the level rises, because the cost row is found from the current level.
  if (!ignoreCost && !SpendCost(nodeId)) return false;
  // TryAdd leaves an existing entry alone, so a new node goes from 0 to 1 and one at 4 goes to 5.
  nodeData().TryAdd(nodeId, {nodeId, 0});
  const int level = ++nodeData()[nodeId].level;
  OstrelUtils::LogEvent(
      "Levelup Research Node",
      {{"node id", nodeId}, {"node type", GetResearchConfig(nodeId)->page}, {"to level", std::to_string(level)}});
  return true;
}

void ResearchManager::OnStageRestored(const StageEventArgs& args) {
  const Ref<StageConfig> stage = StageStateManager::Instance()->currentStage;
  if (stage && stage->type == StageType::RecruitIsland) return;
  researchEntity = EntityFactory::Default()
                       ->CreateEntityWithConfig(researchEntityId, GlobalVar::Team::PlayerTeam, Vec3::zero, true)
                       ->GetComponent<Entity>();
  // The effects are rebuilt from the player's saved levels on each restore, so the entity's own
  // data need not be saved.
  researchEntity->dataSynchronizerGroup()->saveData = false;
  ApplyResearchToStage(args.isNewSave);
}

void ResearchManager::ApplyResearchToStage(bool newSave) {
  // Runs over a copy, so a change to the saved nodes cannot disturb the loop. Nodes without a
  // config row, without an effect or at level 0 are passed over.
  for (const auto& [id, saved] : nodeData().Copy()) {
    const Ref<ResearchConfig> node = GetResearchConfig(id);
    if (node && !node->effect.empty() && saved.level > 0) ApplyNode(*node, saved.level, newSave);
  }
}

void ResearchManager::ApplyNode(const ResearchConfig& node, int level, bool newSave) {
  // The list starts at level 1, so level 3 reads values[2]. A level beyond its end is logged and
  // the node gets no effect.
  if (!node.values.HasIndex(level - 1)) return Log::Error("Level value not found:{0} level:{1}", node.effect, level);
  if (!GameConfigManager::Instance()->statusEffectConfig.GetDict().Contains(node.effect)) {
    return Log::Error("Status effect id not found:{}", node.effect);
  }
  const Ref<StatusEffect> effect = MakeRef<StatusEffect>(node.effect, nullptr);
  effect->data->customData.overridedParameters =
      Map<std::string, float>{{node.overrideParameterName, node.values[level - 1]}};
  // On a restored save the effect is marked as activated already, on a new one as not.
  effect->data->customData.statusEffectActivated = !newSave;
  researchEntity->effectHandler()->AddStatus(effect, false);
}

void ResearchManager::DebugReapplyResearchToStage() {
  // Clearing first keeps the effects from being added on top of the old ones. Needs
  // researchEntity, so call it inside a stage.
  researchEntity->effectHandler()->RemoveAllStatus(true);
  ApplyResearchToStage(true);
}

}  // namespace tide
