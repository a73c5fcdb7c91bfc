#pragma once

#include "engine/engine.h"

namespace tide {

struct AnimationStateMetadata {
  REFLECTED_STRUCT(AnimationStateMetadata)

  /// The clip moves only these parts and those below them.
  List<std::string> mixTransformNames;
  int layer = 0;
};

/// Gives the clips of the model below it their layers, and the parts of the body that they move.
class AnimationStateMetadataHandler : public Component {
  REFLECTED(AnimationStateMetadataHandler, Component)

 public:
  /// By clip name.
  Map<std::string, AnimationStateMetadata> metadataDict;

 protected:
  void OnWake() override;
};

}  // namespace tide
