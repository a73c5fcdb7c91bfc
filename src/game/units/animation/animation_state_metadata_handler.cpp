/*
 * On waking, goes through the player's clips and sets up those that have an entry in metadataDict.
 * Other clips keep their settings, and entries for clips that the model lacks have no effect.
 */
#include "game/units/animation/animation_state_metadata_handler.h"

#include "engine/anim/clip_player.h"

namespace tide {

REFLECT(AnimationStateMetadata) {
  FIELD(mixTransformNames);
  FIELD(layer);
}

REFLECT(AnimationStateMetadataHandler) { FIELD(metadataDict); }

void AnimationStateMetadataHandler::OnWake() {
  const Handle<ClipPlayer> player = GetComponentInChildren<ClipPlayer>();
  if (!player) return;
  for (const Ref<AnimationState>& clip : player->states()) {
    const AnimationStateMetadata* metadata = metadataDict.Find(clip->name());
    if (!metadata) continue;
    for (const std::string& partName : metadata->mixTransformNames) {
      // Searched at any depth below the player's object; a name that is not found is passed over,
      // and the layer is still set.
      if (const Handle<SceneObject> part = player->object()->FindRecursive(partName)) clip->AddMixingPart(part);
    }
    clip->layer = metadata->layer;
  }
}

}  // namespace tide
