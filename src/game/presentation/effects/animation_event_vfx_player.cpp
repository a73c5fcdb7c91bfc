/*
 * Turns the text of a "PlayVFX" clip event into an effect in the world: PlayVFX parses the JSON,
 * FindAnchor chooses the place, and the template is created there. If no place is found, nothing
 * is shown.
 */
#include "game/presentation/effects/animation_event_vfx_player.h"

#include "game/data/bundles/asset_bundle_manager.h"
#include "game/presentation/effects/vfx.h"
#include "game/units/animation/animation_event_action_handler.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/rts_extensions.h"

namespace tide {

REFLECT(AnimationEventVFXPlayer) {}

REFLECT(AnimationEventVFXPlayer::AnimationVFXData) {
  FIELD(type);
  FIELD(vfxName);
  FIELD(targetTransformName);
  FIELD(offset);
}

void AnimationEventVFXPlayer::OnEntityCreated() {
  // Creation may be reported more than once, and a second listener would show each effect twice.
  // The flag is set even if no handler is found, so the search is not repeated.
  if (std::exchange(listening_, true)) return;
  const auto handler = RTSExtensions::GetRootEntity(object())->GetComponentInChildren<AnimationEventActionHandler>();
  if (!handler) return;
  handler->AddListener("PlayVFX",
                       {this, [this](const AnimationEventAction& action) { PlayVFX(action.stringParameter); }});
}

void AnimationEventVFXPlayer::PlayVFX(const std::string& json) {
  const auto data = FromJson<AnimationVFXData>(json);
  const std::optional<Vec3> anchor = FindAnchor(data);
  if (!anchor) return;
  const Handle<VFX> effect = AssetBundleManager::Instance()->LoadTemplate<VFX>("Effects/" + data.vfxName);
  // The offset is added as it is, without the anchor's rotation: an anchor at (1, 0, 2) with
  // offset (0, 1, 0) gives (1, 1, 2).
  CreateEffect(effect, {.position = *anchor + data.offset});
}

std::optional<Vec3> AnimationEventVFXPlayer::FindAnchor(const AnimationVFXData& data) const {
  if (data.type == AnimationVFXType::Collecting) {
    // Read when the event fires, so the effect goes to the target of that moment.
    const Handle<Entity> target = RTSExtensions::GetRootEntity(object())->commandTargetEntity();
    return target ? std::optional(target->position()) : std::nullopt;
  }
  // No name means this component's own position, but a name that is not found gives no anchor.
  if (data.targetTransformName.empty()) return position();
  const Handle<SceneObject> part = object()->FindRecursive(data.targetTransformName);
  return part ? std::optional(part->position()) : std::nullopt;
}

}  // namespace tide
