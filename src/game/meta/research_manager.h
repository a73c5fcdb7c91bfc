#pragma once

#include "game/core/singleton.h"
#include "game/meta/research_data.h"
#include "game/persistence/stage_event_args.h"

namespace tide {

class Entity;
class ResearchCostConfig;

/// The research tree: raises its nodes, and puts their effects on a hidden entity in every stage. Saves nothing itself.
class ResearchManager : public Singleton<ResearchManager> {
  REFLECTED(ResearchManager, Singleton<ResearchManager>)

 public:
  static constexpr const char* researchEntityId = "research_entity";

  /// None outside a stage, and in the hub.
  Handle<Entity> researchEntity;

  ResearchData& researchData() const;
  Map<std::string, ResearchNodeData>& nodeData() const { return researchData().nodeData; }

  int GetNodeLevel(const std::string& nodeId) const { return nodeData().Get(nodeId).level; }
  Ref<ResearchConfig> GetResearchConfig(const std::string& nodeId) const;
  /// True for a root.
  bool IsAnyNodeParentUnlocked(const std::string& nodeId) const;
  bool IsNodeMaxed(const std::string& nodeId) const;
  /// Of the next level; none if there is no such row.
  Ref<ResearchCostConfig> GetResearchCostConfig(const std::string& nodeId) const;
  bool CheckResearchMaterialCost(const ResearchCostConfig& cost) const;
  bool IsNodeAffordable(const std::string& nodeId) const;
  bool CanLevelupNode(const std::string& nodeId, bool ignoreCost = false, bool ignorePrerequisite = false) const;

  bool SpendCost(const std::string& nodeId);
  bool LevelupNode(const std::string& nodeId, bool ignoreCost = false, bool ignorePrerequisite = false);

  /// Without `newSave`, the effects do not repeat what they do once.
  void ApplyResearchToStage(bool newSave);
  void DebugReapplyResearchToStage();
  void DebugClear() { nodeData().clear(); }

 protected:
  void SingletonInitialize() override;

 private:
  void OnStageRestored(const StageEventArgs& args);
  void ApplyNode(const ResearchConfig& node, int level, bool newSave);
};

}  // namespace tide
