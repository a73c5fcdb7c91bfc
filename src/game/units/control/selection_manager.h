#pragma once

#include "game/core/singleton.h"

namespace tide {

class Entity;
class EntityListRef;

ENUM(SelectionMode, Normal, SelectEntity, SelectEntityAsTarget, SelectPositionAsTarget, Building);

struct EntitySelectionEventArgs {
  Handle<Entity> entity;
};

struct EntityTargetingEventArgs {
  Handle<Entity> previousTarget;
  Handle<Entity> newTarget;
};

/// Turns what the player touches into a selection, a target and chosen positions.
class SelectionManager : public Singleton<SelectionManager> {
  REFLECTED(SelectionManager, Singleton<SelectionManager>)

 public:
  Event<SelectionManager&, const EntitySelectionEventArgs&> EntitySelectedByTap;
  Event<SelectionManager&, const EntityTargetingEventArgs&> EntityTargetChanged;

  SelectionMode selectionMode() const { return selectionMode_; }
  /// A skill's target or position is being picked.
  bool IsSpecialSelectionMode() const {
    return selectionMode_ == SelectionMode::SelectEntityAsTarget ||
           selectionMode_ == SelectionMode::SelectPositionAsTarget;
  }
  void ExitSpecialSelectionMode() { selectionMode_ = SelectionMode::Normal; }

  /// These two carry the selection over a morph.
  void CaptureSelectedEntities();
  void ResumeSelectedEntities();

  /// In the order of selection.
  List<Handle<Entity>> selectedEntities;

 private:
  SelectionMode selectionMode_ = SelectionMode::Normal;
  Ref<EntityListRef> temp_selectedEntities_;
};

}  // namespace tide
