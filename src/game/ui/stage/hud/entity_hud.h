#pragma once

#include "engine/engine.h"

namespace tide {

class HitPointBar;
class HUDAction;
class Sprite;

/// What floats over an entity on the screen: its hit points and action buttons.
class EntityHUD : public Component {
  REFLECTED(EntityHUD, Component)

 public:
  Handle<SceneObject> FollowTransform;
  Handle<SceneObject> actionPanelGO;
  Handle<HUDAction> actionTemplate;
  /// The template's own buttons come first.
  List<Handle<HUDAction>> actions;
  /// May be none.
  Handle<HitPointBar> hitPointBar;
  bool ShowingSelectPanel = false;
  Vec3 followPointOffset;
  /// How far below the top of the safe area, in interface units, the action buttons must stay, so that the top bar
  /// never covers them, however much of the screen's top a phone takes; 0 lets them go where their entity is.
  float actionsTopMargin = 0;

  /// Whether anything of it can be seen.
  virtual bool ShouldUpdatePosition() const;
  virtual Handle<HUDAction> AddAction(const Ref<Sprite>& icon, const Action<>& onTrigger, int posIdx);
  virtual void RemoveAction(Handle<HUDAction> action);
  virtual void ShowAntions(bool show);
  void DestroyDelayed(float time);
  void Destroy();

 protected:
  void OnLateFrame() override;

 private:
  /// Moves the action buttons down as far as they would reach into the top margin, and back when they need not.
  void KeepActionsBelowTopMargin();

  std::optional<Vec2> actionsRestPosition_;
};

}  // namespace tide
