#pragma once

#include "engine/engine.h"

namespace tide {

class EntityManager;
class Image;
class RoutineWrapper;
struct EntityEventArgs;

/// Flashes the edge of the screen when something of the player's is attacked out of view.
class BeingAttackUI : public Component {
  REFLECTED(BeingAttackUI, Component)

 public:
  float visibleDuration = 1;
  float fadeDuration = 1;

  /// Ignored during a flash.
  void Show();
  void Hide();

 protected:
  void OnWake() override;

 private:
  void OnEntityBeingAttacked(EntityManager& sender, const EntityEventArgs& args);
  Routine HideDelayed();

  Ref<RoutineWrapper> hideDelayed_;
  Handle<Image> image_;
};

}  // namespace tide
