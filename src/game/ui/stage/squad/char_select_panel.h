#pragma once

#include "game/ui/framework/panels/ui_panel.h"
#include "game/ui/framework/views/ui_view.h"

namespace tide {

class CameraGestureControl;
class CharacterControlManager;
class CharStatusCellContainer;
class Entity;
class EntityManager;
class SelectionManager;
class SpriteSwitch;
struct CharacterCommandIssuedEventArgs;
struct CharacterStateChangedEventArgs;
struct EntityEventArgs;
struct EntitySelectionEventArgs;

/// The squad bar: a status cell for each hero and one for the main camp. A press selects a hero alone, a drag on
/// over further cells adds theirs, and letting go may fly the camera to the last one.
class CharSelectPanel : public UIPanel {
  REFLECTED(CharSelectPanel, UIPanel)

 public:
  /// The follow button was tapped.
  Event<> onClickCameraFollow;
  Handle<CharStatusCellContainer> cellContainer;
  /// Selects the whole squad, or clears any selection.
  Handle<Button> deselectButton;
  /// Option 1 while anything is selected.
  Handle<SpriteSwitch> deselectIconSwitch;
  Handle<Button> camFollowButton;
  /// Option 1 while the camera follows an entity.
  Handle<SpriteSwitch> camFollowIconSwitch;
  /// Each time a drag across the bar enters a cell.
  Event<> DragEntered;

  /// The squad's place of each hero, by entity id.
  const Map<std::string, int>& characterIndexDict() const { return characterIndexDict_; }
  bool startDragSelect() const { return startDragSelect_; }
  /// The place of the last hero that a press selected; -1 for none.
  int lastDragEntered() const { return lastDragEntered_; }
  Handle<Entity> mainCampEntity() const { return mainCampEntity_; }

  void Init() override;
  Vec3 GetStatusCelPos(int actorIndex) const;
  Handle<SceneObject> GetStatusCellTransform(int actorIndex) const;
  void HideContent() override { Super::HideContent(); }
  /// The living heroes on a ring in the middle of the screen; a drag that ends on one follows that hero. The follow
  /// button opens it when held.
  void ShowCharacterMenu();
  void ShowContent() override { Super::ShowContent(); }

 protected:
  void OnEnable() override;
  void OnTeardown() override;

 private:
  void AttachListeners();
  void DetachListeners();
  void UpdateMainCamp();
  void RefillCharacterIndexes();
  void ReloadSquad();

  void OnDeselectButtonClicked();
  void OnCamFollowButtonClicked();
  void OnCharacterMenuState(Handle<UIView> view, UIView::ViewState state);
  void OnCharacterMenuChosen(int index);
  void OnCharacterMenuDismissed();
  void OnCellPressed(int cellIndex, int buttonIndex);
  void OnCellReleased(int cellIndex, int buttonIndex);
  void OnCellDragEntered(int cellIndex, int buttonIndex);
  void SelectMainCamp();

  void OnCharacterCommandIssued(CharacterControlManager& sender, const CharacterCommandIssuedEventArgs& args) {}
  void OnCharacterChanged(CharacterControlManager& sender, const CharacterStateChangedEventArgs& args);
  void OnEntityCreated(EntityManager& sender, const EntityEventArgs& args);
  void OnEntityDisappearing(EntityManager& sender, const EntityEventArgs& args);
  void OnEntitySelected(SelectionManager& sender, const EntitySelectionEventArgs& args);
  void OnEntityDeselected(SelectionManager& sender, const EntitySelectionEventArgs& args);
  void OnFocusEntity(bool focusing);

  Map<std::string, int> characterIndexDict_;
  bool startDragSelect_ = false;
  int lastDragEntered_ = -1;
  Handle<Entity> mainCampEntity_;
  /// The listeners are attached once for the panel's life.
  bool listenersAttached_ = false;
};

}  // namespace tide
