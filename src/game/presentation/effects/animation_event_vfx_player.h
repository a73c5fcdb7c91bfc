#pragma once

#include "game/presentation/effects/vfx_player.h"
#include "game/world/entity/entity_listeners.h"

namespace tide {

/// Shows the effects that the "PlayVFX" events of its entity's clips describe.
class AnimationEventVFXPlayer : public VFXPlayer, public IEntityCreatedListener {
  REFLECTED(AnimationEventVFXPlayer, VFXPlayer)

 public:
  /// Where the effect goes: on the model, or on what the unit is collecting.
  MEMBER_ENUM(AnimationVFXType, General, Collecting);

  /// The JSON text of such an event.
  struct AnimationVFXData {
    REFLECTED_STRUCT(AnimationVFXData)

    AnimationVFXType type = AnimationVFXType::General;
    /// A template below "Effects/".
    std::string vfxName;
    std::string targetTransformName;
    Vec3 offset;
  };

  void OnEntityCreated() override;

 private:
  void PlayVFX(const std::string& json);
  std::optional<Vec3> FindAnchor(const AnimationVFXData& data) const;

  bool listening_ = false;
};

}  // namespace tide
