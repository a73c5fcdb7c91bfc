#pragma once

#include "engine/engine.h"

namespace tide {

class ResearchConfig;

/// How far one node of the research tree has been researched.
struct ResearchNodeData {
  REFLECTED_STRUCT(ResearchNodeData)

  Ref<ResearchConfig> config() const;

  std::string id;
  int level = 0;
};

/// The saved research progress. A node without an entry is at level 0.
struct ResearchData {
  REFLECTED_STRUCT(ResearchData)

  Map<std::string, ResearchNodeData> nodeData;
};

}  // namespace tide
