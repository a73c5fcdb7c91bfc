#pragma once

#include "engine/engine.h"

namespace tide {

class Entity;
class GlowObjectCmd;
class Image;
class SelectionManager;
struct EntityTargetingEventArgs;
template <class T>
struct PropertyChangingExtendedEventArgs;

/// Marks its entity while it is selected or targeted. The later of the two changes decides.
class EntitySelectIndicator : public Component {
  REFLECTED(EntitySelectIndicator, Component)

 public:
  /// Either may be none.
  Handle<Image> indicatorImage;
  Handle<SceneObject> indicatorGO;

  void UpdateSelected(Object& sender, const PropertyChangingExtendedEventArgs<bool>& args);
  void HandleOnEntityTargetChanged(SelectionManager& sender, const EntityTargetingEventArgs& args);

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void Show(bool show);

  Handle<Entity> entity_;
};

/// Makes its entity glow while it is the target.
class EntityGlowIndicator : public Component {
  REFLECTED(EntityGlowIndicator, Component)

 public:
  Handle<GlowObjectCmd> glowObjectCmd;

  void HandleOnEntityTargetChanged(SelectionManager& sender, const EntityTargetingEventArgs& args);

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  Handle<Entity> entity_;
};

}  // namespace tide
