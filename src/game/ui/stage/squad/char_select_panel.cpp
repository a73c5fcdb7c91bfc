/*
 * Connects the squad bar's cells and buttons to the managers for characters, entities, selection
 * and the camera. Touches go one way: a press, drag or tap calls a manager, and the selection and
 * camera marks change when that manager's event comes back. Squad changes rebuild the index map
 * and the cells, and changes of the base rebind the camp's cell. A touch lives in
 * `startDragSelect_` and `lastDragEntered_`, set by the press and cleared by the release. `Init`
 * has to run before the bar reacts to anything, and teardown undoes its registrations.
 */
#include "game/ui/stage/squad/char_select_panel.h"

#include "engine/ui/controls/button.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_control_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/framework/views/ui_circle_menu.h"
#include "game/ui/framework/views/ui_view_manager.h"
#include "game/ui/stage/squad/char_status_cells.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/character_control_manager.h"
#include "game/units/control/selection_manager.h"
#include "game/world/registry/entity_manager.h"

namespace tide {

namespace {

Handle<Entity> FindMainCamp() { return EntityManager::Instance()->Base(); }

}  // namespace

REFLECT(CharSelectPanel) {
  METHOD(ShowCharacterMenu);
  FIELD(cellContainer);
  FIELD(deselectButton);
  FIELD(deselectIconSwitch);
  FIELD(camFollowButton);
  FIELD(camFollowIconSwitch);
}

// May run again: the listeners stay as they are, while the camp, the index map and the cells are
// read anew. With no camp yet, the camp's cell is left alone until `OnEntityCreated` binds it.
void CharSelectPanel::Init() {
  Super::Init();
  if (!listenersAttached_) AttachListeners();
  if (const Handle<Entity> camp = FindMainCamp()) {
    mainCampEntity_ = camp;
    cellContainer->UpdateMainCamp(camp);
  }
  RefillCharacterIndexes();
  cellContainer->ReloadCell();
  // Set last, so an `OnEnable` that comes before the first `Init` does not load cells from
  // managers that may not be ready.
  listenersAttached_ = true;
}

void CharSelectPanel::AttachListeners() {
  deselectButton->onClick.Add(this, &Self::OnDeselectButtonClicked);
  camFollowButton->onClick.Add(this, &Self::OnCamFollowButtonClicked);
  CharStatusCellContainer& cells = *cellContainer;
  cells.CellButtonPressed.Add(this, &Self::OnCellPressed);
  cells.CellButtonReleased.Add(this, &Self::OnCellReleased);
  cells.CellButtonDragEntered.Add(this, &Self::OnCellDragEntered);
  // Clicks, double clicks and drags within a cell mean nothing here.

  CharacterControlManager& characters = *CharacterControlManager::Instance();
  characters.SurvivalCharacterCommandIssued.Add(this, &Self::OnCharacterCommandIssued);
  characters.SurvivalCharacterAdded.Add(this, &Self::OnCharacterChanged);
  characters.SurvivalCharacterRemoved.Add(this, &Self::OnCharacterChanged);
  EntityManager::Instance()->EntityCreated.Add(this, &Self::OnEntityCreated);
  EntityManager::Instance()->EntityDisappearing.Add(this, &Self::OnEntityDisappearing);
  SelectionManager::Instance()->EntitySelected.Add(this, &Self::OnEntitySelected);
  SelectionManager::Instance()->EntityDeselected.Add(this, &Self::OnEntityDeselected);
  CameraGestureControl::Instance()->OnFocusEntity.Add(this, &Self::OnFocusEntity);
}

// Mirrors `AttachListeners`; a listener added there needs its removal here, or its event would go
// on calling a panel that is gone.
void CharSelectPanel::DetachListeners() {
  if (deselectButton) deselectButton->onClick.RemoveAll(this);
  if (camFollowButton) camFollowButton->onClick.RemoveAll(this);
  if (cellContainer) {
    cellContainer->CellButtonPressed.RemoveAll(this);
    cellContainer->CellButtonReleased.RemoveAll(this);
    cellContainer->CellButtonDragEntered.RemoveAll(this);
  }
  // The managers of the scene may have gone first.
  if (CharacterControlManager::Exists()) {
    CharacterControlManager& characters = *CharacterControlManager::Instance();
    characters.SurvivalCharacterCommandIssued.RemoveAll(this);
    characters.SurvivalCharacterAdded.RemoveAll(this);
    characters.SurvivalCharacterRemoved.RemoveAll(this);
  }
  if (EntityManager::Exists()) {
    EntityManager::Instance()->EntityCreated.RemoveAll(this);
    EntityManager::Instance()->EntityDisappearing.RemoveAll(this);
  }
  if (SelectionManager::Exists()) {
    SelectionManager::Instance()->EntitySelected.RemoveAll(this);
    SelectionManager::Instance()->EntityDeselected.RemoveAll(this);
  }
  if (CameraGestureControl::Exists()) CameraGestureControl::Instance()->OnFocusEntity.RemoveAll(this);
}

void CharSelectPanel::OnEnable() {
  if (listenersAttached_) cellContainer->ReloadCell();
}

void CharSelectPanel::OnTeardown() {
  if (listenersAttached_) DetachListeners();
  Super::OnTeardown();
}

// A missing cell gives the zero vector, which a caller can't tell from a real position;
// `GetStatusCellTransform` gives null instead.
Vec3 CharSelectPanel::GetStatusCelPos(int actorIndex) const {
  const Handle<SceneObject> cell = GetStatusCellTransform(actorIndex);
  return cell ? cell->position() : Vec3::zero;
}

Handle<SceneObject> CharSelectPanel::GetStatusCellTransform(int actorIndex) const {
  const Handle<UICell> cell = cellContainer->GetCell(actorIndex);
  return cell ? cell->object() : nullptr;
}

// The squad and the camp.

void CharSelectPanel::UpdateMainCamp() {
  mainCampEntity_ = FindMainCamp();
  cellContainer->UpdateMainCamp(mainCampEntity_);
}

// Maps id to place in the squad list, and gaps keep their place: for hero A, an empty entry and
// hero B, A gets 0 and B gets 2. These are the same indexes that the cells use.
void CharSelectPanel::RefillCharacterIndexes() {
  characterIndexDict_.clear();
  const List<Handle<Unit>>& squad = CharacterControlManager::Instance()->survivalCharacters;
  for (int i = 0; i < squad.count(); ++i) {
    if (squad[i]) characterIndexDict_[squad[i]->id()] = i;
  }
}

void CharSelectPanel::ReloadSquad() {
  RefillCharacterIndexes();
  cellContainer->ReloadCell();
}

void CharSelectPanel::OnCharacterChanged(CharacterControlManager&, const CharacterStateChangedEventArgs&) {
  ReloadSquad();
}

void CharSelectPanel::OnEntityCreated(EntityManager&, const EntityEventArgs& args) {
  const Handle<Entity> entity = args.entity;
  // An entity created inactive does not count as a camp yet.
  if (!entity || !entity->object()->activeSelf()) return;
  // The event just says that the base may have changed. `UpdateMainCamp` asks the entity manager
  // which one holds now, and finding none hides the camp's cell.
  if (entity->IsMainCampCar() || entity->IsBaseStation()) UpdateMainCamp();
}

void CharSelectPanel::OnEntityDisappearing(EntityManager&, const EntityEventArgs& args) {
  const Handle<Entity> entity = args.entity;
  if (entity && (entity->IsMainCampCar() || entity->IsBaseStation())) UpdateMainCamp();
}

// Touches on the cells; -1 is the camp's.

void CharSelectPanel::OnCellPressed(int cellIndex, int) {
  TriggerInteract();
  CharacterControlManager& characters = *CharacterControlManager::Instance();
  if (cellIndex != -1) {
    // Clearing first is what makes a press select one hero alone; the `false` calls in the drag
    // add to the selection.
    characters.DeselectAllCharacters();
    characters.SelectCharacter(cellIndex, false);
    lastDragEntered_ = cellIndex;
  } else if (mainCampEntity_) {
    // Inside the check, so a press on the camp's cell without a camp keeps the present selection.
    characters.DeselectAllCharacters();
    SelectMainCamp();
  }
  // Set whatever was pressed, so a drag can also start from the camp's cell and go on to heroes.
  startDragSelect_ = true;
}

// Adds the entered cell to the selection. Pressing 0 and dragging over 1 and 2 selects all three
// and leaves `lastDragEntered_` at 2. Going back to 0 changes nothing, since that hero is already
// selected, so the release still focuses hero 2. Entering the camp's cell selects the camp but
// leaves the last hero in place.
void CharSelectPanel::OnCellDragEntered(int cellIndex, int) {
  if (!startDragSelect_) return;
  CharacterControlManager& characters = *CharacterControlManager::Instance();
  if (cellIndex == -1) {
    SelectMainCamp();
  } else if (characters.survivalCharacters.HasIndex(cellIndex) && !characters.IsCharacterSelected(cellIndex)) {
    // Past the end of the squad there is nobody to select, and the last hero entered stays.
    characters.SelectCharacter(cellIndex, false);
    lastDragEntered_ = cellIndex;
  }
  // Raised for empty places and for heroes already selected as well, as it reports the entering
  // and not a selection.
  DragEntered.SafeInvoke();
}

void CharSelectPanel::OnCellReleased(int, int) {
  if (!startDragSelect_) return;
  // A touch that met just the camp leaves -1 here, so the camera stays where it is; the same holds
  // when the player has turned `SelectAndFocus` off.
  if (lastDragEntered_ != -1 && PlayerSaveManager::Instance()->PlayerGameControlConfig()->SelectAndFocus) {
    // By the hero at that place, since the manager counts only the living.
    const Handle<Unit> hero = cellContainer->GetPlayerUnit(lastDragEntered_);
    if (hero && !hero->isDead()) CharacterControlManager::Instance()->FocusCharacter(hero);
  }
  // Both are cleared even when no hero was focused, or the next touch that starts on the camp
  // would inherit this one's hero.
  lastDragEntered_ = -1;
  startDragSelect_ = false;
}

void CharSelectPanel::SelectMainCamp() {
  if (mainCampEntity_) SelectionManager::Instance()->SelectEntity(mainCampEntity_, false, true);
}

// The two buttons and their marks.

void CharSelectPanel::OnDeselectButtonClicked() {
  // The test is for any selected entity, not just heroes: a selected camp is cleared by the first
  // tap, and the second selects the squad.
  if (SelectionManager::Instance()->IsAnyEntitySelected()) {
    SelectionManager::Instance()->DeselectAllEntities();
  } else {
    CharacterControlManager::Instance()->SelectAllCharacter();
  }
}

void CharSelectPanel::OnCamFollowButtonClicked() { onClickCameraFollow.SafeInvoke(); }

// The character menu.

namespace {

constexpr const char* kCharacterMenu = "CircleMenu";

// Tries the portrait first and the smaller set of player icons second. A missing hero or row gives
// a null sprite rather than being skipped, so each menu item keeps the index of its hero.
Ref<Sprite> PortraitOf(const Handle<Unit>& hero) {
  const Ref<EntityConfig> row = hero ? hero->entityConfig() : nullptr;
  if (!row) return nullptr;
  UIResourceManager& icons = *UIResourceManager::Instance();
  const Ref<Sprite> portrait = icons.GetPlayerPortrait(row->entityIcon);
  return portrait ? portrait : icons.GetPlayerIcon(row->entityIcon);
}

}  // namespace

void CharSelectPanel::ShowCharacterMenu() {
  // An empty ring would offer nothing to choose, so with no living hero the menu stays shut.
  if (CharacterControlManager::Instance()->aliveSurvivalCharacters.empty()) return;
  UIViewManager::Instance()->AddView(kCharacterMenu, {this, &Self::OnCharacterMenuState});
}

void CharSelectPanel::OnCharacterMenuState(Handle<UIView> view, UIView::ViewState state) {
  const Handle<UICircleMenu> menu = view.As<UICircleMenu>();
  // The view reports its other states here too; the menu is filled when it is on top.
  if (state != UIView::ViewState::OnTop || !menu) return;
  // One item for each living hero, in the order of the list; `OnCharacterMenuChosen` gets its
  // index from this order.
  menu->SetupItems(CharacterControlManager::Instance()->aliveSurvivalCharacters.Select(PortraitOf));
  // Removing first keeps one registration if the menu comes on top more than once; two would focus
  // and hide twice for a single choice.
  menu->OnButtonTriggered.RemoveAll(this);
  menu->OnButtonTriggered.Add(this, &Self::OnCharacterMenuChosen);
  // A tap beside the heroes, or a drag that ends beside them, closes the menu.
  if (const Handle<Button> dismiss = menu->GetComponent<Button>()) {
    dismiss->onClick.RemoveAll(this);
    dismiss->onClick.Add(this, &Self::OnCharacterMenuDismissed);
  }
}

void CharSelectPanel::OnCharacterMenuChosen(int index) {
  CharacterControlManager& squad = *CharacterControlManager::Instance();
  // This index counts the living heroes, unlike the squad places of the cells: with the first of
  // three heroes fallen, item 0 is the hero of cell 1.
  squad.FocusCharacter(index);
  squad.HideCharacterMenu();
}

void CharSelectPanel::OnCharacterMenuDismissed() { CharacterControlManager::Instance()->HideCharacterMenu(); }

void CharSelectPanel::OnEntitySelected(SelectionManager& sender, const EntitySelectionEventArgs&) {
  deselectIconSwitch->Switch(sender.IsAnyEntitySelected() ? 1 : 0);
}

void CharSelectPanel::OnEntityDeselected(SelectionManager& sender, const EntitySelectionEventArgs&) {
  // Dropping one of several selected entities keeps the mark and the camera's focus. Just when the
  // last one goes does the mark turn to 0 and the camera let go.
  if (sender.IsAnyEntitySelected()) return deselectIconSwitch->Switch(1);
  deselectIconSwitch->Switch(0);
  CameraGestureControl::Instance()->UnfocusEntity();
}

void CharSelectPanel::OnFocusEntity(bool focusing) { camFollowIconSwitch->Switch(focusing ? 1 : 0); }

}  // namespace tide
