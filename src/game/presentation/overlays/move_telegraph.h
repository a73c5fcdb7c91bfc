#pragma once

#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

/// Shows its marker on the ground while the entity is in one of `states`, so that a blow can be seen coming before it
/// lands: the reach of a strike all round, or the lane of a charge.
class MoveTelegraph : public RTSEntityBehavior {
  REFLECTED(MoveTelegraph, RTSEntityBehavior)

 public:
  List<std::string> states;
  Handle<SceneObject> marker;

  bool showing() const { return showing_; }

 protected:
  void OnFrame() override;

 private:
  bool showing_ = false;
};

}  // namespace tide
