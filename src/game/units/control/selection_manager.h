#pragma once

#include "game/core/singleton.h"
#include "game/units/control/gesture_type.h"
#include "game/world/entity/entity_ref.h"

namespace tide {

class FacilityMarker;
class Unit;

ENUM(SelectionMode, Normal, SelectEntity, SelectEntityAsTarget, SelectPositionAsTarget, Building);

struct EntitySelectionEventArgs {
  Handle<Entity> entity;
};

struct EntityTargetingEventArgs {
  Handle<Entity> previousTarget;
  Handle<Entity> newTarget;
};

struct PositionSelectionEventArgs {
  Vec3 position;
};

struct SelectionModeChangedEventArgs {
  SelectionMode newMode = SelectionMode::Normal;
};

/// Turns what the player touches into a selection, a target and chosen positions.
class SelectionManager : public Singleton<SelectionManager> {
  REFLECTED(SelectionManager, Singleton<SelectionManager>)

 public:
  using EntityPredicate = std::function<bool(Handle<Entity>)>;
  using SelectionEvent = Event<SelectionManager&, const EntitySelectionEventArgs&>;

  // A listener's exception ends the operation that raised the event.
  SelectionEvent EntitySelected;
  SelectionEvent EntitySelectedByTap;
  SelectionEvent EntityDeselected;
  /// After the two taps of a double tap on a living entity, in the normal mode.
  SelectionEvent EntityDoubleTapped;
  Event<SelectionManager&, const EntityTargetingEventArgs&> EntityTargetChanged;
  Event<SelectionManager&, const PositionSelectionEventArgs&> PositionSelected;
  /// At every write, also of the same mode.
  Event<SelectionManager&, const SelectionModeChangedEventArgs&> SelectionModeChanged;

  SelectionMode selectionMode() const { return selectionMode_; }
  void SetSelectionMode(SelectionMode mode);
  void HandleOnTouchObject(Handle<SceneObject> go, GestureType gType, Vec3 hitPoint, Vec2 scrPos);

  // Selection.
  bool IsAnyEntitySelected() const { return !selectedEntities.empty(); }
  /// True while a list is being selected or deselected, except for its last entity.
  bool isBatchUpdatingSelection() const { return isBatchUpdatingSelection_; }
  void SelectEntity(Handle<Entity> entity, bool deselectOthers, bool selectedByTap);
  void DeselectEntity(Handle<Entity> entity);
  void DeselectAllEntities(Handle<Entity> except = nullptr);
  void SelectAllEntities(List<Handle<Entity>> entities, bool selectedByTap);
  /// Lets the listeners see the whole selection anew.
  void ReselectAllEntities();
  /// These two carry the selection over a morph.
  void CaptureSelectedEntities();
  void ResumeSelectedEntities();
  void HighlightObject(Handle<Entity> entity, bool on);

  // Target and position.
  Handle<Entity> target() const { return target_; }
  /// None, or a dead entity, clears the target.
  void SetTarget(Handle<Entity> entity, bool issueCommand);
  void SetPosition(Vec3 point, bool issueCommand);

  // Picking a skill's target or position, with the game slowed down.
  bool IsSpecialSelectionMode() const {
    return selectionMode_ == SelectionMode::SelectEntityAsTarget ||
           selectionMode_ == SelectionMode::SelectPositionAsTarget;
  }
  void EnterTargetSelectionMode(const List<Handle<Unit>>& units, EntityPredicate predicate);
  void EnterPositionSelectionMode(const List<Handle<Unit>>& units);
  void ExitSpecialSelectionMode();

  // Set in the template.
  Handle<SceneObject> targetCursorTemplate;
  float specialSelectionModeTimeScale = 0.1f;

  /// In the order of selection.
  List<Handle<Entity>> selectedEntities;
  /// Whether a pick in the special modes gives the selected characters a command.
  bool issueCommand = true;
  /// What a new target must pass, when set.
  EntityPredicate EntityAsTargetPredicate;
  /// The world point of the last tap, for the debug tools.
  Vec3 debug_last_pos{kNaN, kNaN, kNaN};

 protected:
  void SingletonInitialize() override;

 private:
  static bool CanEntityBeMutliSelected(Handle<Entity> entity);
  void HandleTap(Handle<SceneObject> go, Vec3 hitPoint);
  void HandleNormalTap(Handle<SceneObject> go, Vec3 hitPoint);
  void HandleFacilityMarker(Handle<SceneObject> go, GestureType gType, Vec3 hitPoint);
  void ToggleEntity(Handle<Entity> entity);
  void UpdateAsBatch(const List<Handle<Entity>>& entities, const std::function<void(Handle<Entity>)>& update);
  void ShowTargetCursor(Vec3 point);
  void BeginSpecialSelection(const std::string& messageKey);
  void RestorePanels();
  void OnEntityWillDisappear(const EntityEventArgs& args);
  void OnSaveRestore();

  SelectionMode selectionMode_ = SelectionMode::Normal;
  Handle<Entity> target_;
  bool isBatchUpdatingSelection_ = false;
  /// The candidates that are highlighted while a skill's target is picked.
  EntityListRef targetList_;
  Ref<EntityListRef> temp_selectedEntities_;
  Handle<FacilityMarker> selected_facility_marker_;
  Vec2Int selectedFacilityMarkerOffset_;
};

}  // namespace tide
