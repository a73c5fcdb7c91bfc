#pragma once

#include "game/core/singleton.h"

namespace tide {

class Entity;
class EntityListRef;

/// Turns what the player touches into a selection, a target and chosen positions.
class SelectionManager : public Singleton<SelectionManager> {
  REFLECTED(SelectionManager, Singleton<SelectionManager>)

 public:
  /// These two carry the selection over a morph.
  void CaptureSelectedEntities();
  void ResumeSelectedEntities();

  /// In the order of selection.
  List<Handle<Entity>> selectedEntities;

 private:
  Ref<EntityListRef> temp_selectedEntities_;
};

}  // namespace tide
