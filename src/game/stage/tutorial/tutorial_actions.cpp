/*
 * Carries out the actions of one tutorial step and tells the caller whether the step is done,
 * waits for the player or was abandoned. Run sorts the actions and passes them one by one to a
 * StepRun, where they share one outcome. An action that waits hooks FinishStep to a game event or
 * leaves it to a control on the overlay. Temporary changes to touches, selection or the overlay
 * put their reversal into the manager's CurrentTutorialActionFinished event, since the StepRun
 * itself is gone long before the player reacts.
 */
#include "game/stage/tutorial/tutorial_actions.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "game/core/geometry/collider_extensions.h"
#include "game/core/geometry/transform_extensions.h"
#include "game/core/global_var.h"
#include "game/core/quality/stage_shared_objects.h"
#include "game/core/startup/application_controller.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/triggers/trigger_manager.h"
#include "game/stage/tutorial/tutorial_action_params.h"
#include "game/stage/tutorial/tutorial_config.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/stage/tutorial/tutorial_ui.h"
#include "game/survival/clock/stage_pause.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/message_popup.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/stage/in_game_menu_control.h"
#include "game/ui/stage/minimap/minimap.h"
#include "game/ui/stage/squad/char_select_panel.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/character_control_manager.h"
#include "game/units/control/selection_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/map/map_location_manager.h"
#include "game/world/registry/entity_manager.h"

namespace tide::TutorialActions {
namespace {

using Kind = TutorialActionType;
using HitFilter = std::function<bool(const RaycastHit&)>;

// In world units, between the touched point and the entity's position. A touch exactly this far
// away is refused.
constexpr float kMoveTolerance = 1;
// Taken off the longer side of the slot, so the camera need not travel its full length.
constexpr float kDragShortfall = 1;
constexpr int kPlainHole = 0;
constexpr int kDragHole = 1;

// Looks the manager up anew and captures nothing, so it can serve as a handler after the StepRun
// has gone.
void FinishStep() { TutorialManager::Instance()->FinishCurrentTutorial(true); }

// The canvas is searched first, so an object there wins over one with the same path in a popup.
// Null when neither has it; reporting that is left to the caller.
Handle<SceneObject> FindBelowCanvas(const std::string& path) {
  const Handle<SceneObject> found = FindRecursivelyWithPath(TutorialManager::canvas(), path);
  // Popups have a canvas of their own.
  return found || !PopupManager::Exists() ? found : FindRecursivelyWithPath(PopupManager::Instance()->object(), path);
}

// AwaitEntity turns both off while it waits and has them turned on again when the step finishes.
void AllowFreeTouch(bool allow) {
  InGameMenuControl::Instance()->EnableUITouch(allow);
  CameraGestureControl::Instance()->EnableTransformGesture(allow);
}

// The list becomes the whole selection, because everything is deselected first; an empty list
// leaves nobody selected. With MaxPlayerUnit at 4, {0, 2, 4} selects the first and third
// characters and the car. A higher index matches neither test and is passed over.
void SelectCharacters(const TutorialActionSelectCharacterParams& params) {
  const Handle<CharacterControlManager> characters = CharacterControlManager::Instance();
  characters->DeselectAllCharacters();
  for (const int index : params.index) {
    if (index < GlobalVar::MaxPlayerUnit) characters->SelectCharacter(index, false);
    if (index == GlobalVar::MaxPlayerUnit) characters->SelectBaseRobot();
  }
}

std::pair<Handle<Entity>, std::string> FacilityAndPopup(FacilityPopupType type) {
  const Handle<EntityManager> registry = EntityManager::Instance();
  switch (type) {
    case FacilityPopupType::Crafting: return {registry->CraftingFacility(), PopupManager::CRAFTING_POPUP_KEY};
    case FacilityPopupType::Cooking: return {registry->CookingFacility(), PopupManager::COOKING_POPUP_KEY};
    case FacilityPopupType::MainCamp: return {registry->MainCamp(), PopupManager::MAINCAMP_POPUP_KEY};
  }
  // Reached only by a value outside the enum. The null facility then keeps EnsurePopupOpened from
  // opening anything.
  return {};
}

// The counterpart of the Stop in ShowSkipPopup: every way out of that popup has to end here, or
// the triggers stay stopped. The step is told to finish before the interrupted trigger actions
// begin anew.
void FinishAfterSkipPopup() {
  FinishStep();
  TriggerManager::Instance()->Restart();
}

/// One run of a step's actions. The handlers that it leaves behind do not refer to it.
class StepRun {
 public:
  explicit StepRun(TutorialManager& manager) : manager_(manager), undo_(manager.CurrentTutorialActionFinished) {}

  void Run(const TutorialActionConfig& action);
  void PauseUntilFinished();

  // Shared by all actions of the step. It starts as Done, and no action sets it back to Done, so
  // one waiting action is enough to make the whole step wait.
  Outcome outcome = Outcome::Done;

 private:
  // The action must carry parameters of the class Params, as InitParameters creates them for its
  // kind; the reference is used without a test.
  template <class Params>
  void Call(void (StepRun::*operation)(const Params&), const TutorialActionConfig& action) {
    (this->*operation)(*action.GetParameters<Params>());
  }

  /// Has the step wait, and the handler listen until it finishes.
  template <class Source, class... Args, class Function>
  void Await(Handle<Source> source, Event<Args...>& event, Function function) {
    // Tied to the manager rather than to this StepRun, which no longer exists when the event
    // fires.
    const Action<Args...> handler(&manager_, function);
    event.Add(handler);
    // The event is captured by reference and belongs to source in every call here, which is why
    // source is passed along. The handler is captured by value, so that the one removed is the one
    // added.
    undo_.Add(source, [&event, handler] { event.Remove(handler); });
    outcome = Outcome::Waiting;
  }

  TutorialUI& Overlay();
  void PointAt(Handle<SceneObject> target, const TutorialPressIconParams& icon);
  bool CutHole(Vec3 center, Vec2 worldSize);
  void FilterTouches(HitFilter filter);
  void RestrictSelection(SelectionMode mode, HitFilter filter);

  void ShowHints(const TutorialActionShowHintsParams& params);
  void AwaitButton(const TutorialActionButtonParams& params);
  bool CopyControl(Handle<SceneObject> target, const TutorialActionButtonParams& params);
  void AwaitSquadDrag(const TutorialActionCharSelectPanelParams& params);
  void Highlight(const TutorialActionHighlightUIParams& params);
  void AwaitEntity(const TutorialActionEntityParams& params);
  void AwaitTouchOn(Handle<Entity> entity, TutorialEntityEvent event);
  void EnsurePopupOpened(const TutorialActionEnsurePopupOpenedParams& params);
  void DisplayHelpPage(const TutorialActionDisplayHelpPageParams& params);
  void ShowSkipPopup();
  void AdvanceCheckpoint();
  void AwaitCameraDrag(const TutorialActionDragCameraParams& params);

  TutorialManager& manager_;
  Event<>& undo_;
};

// Only some kinds change the outcome. The others take effect at once, and a step made up of them
// alone is Done as soon as they have run.
void StepRun::Run(const TutorialActionConfig& action) {
  switch (action.actionType) {
    case Kind::None: return;
    case Kind::DebugLog: return Log::Info(action.GetParameters<TutorialActionDebugLogParams>()->log);
    case Kind::ShowHints: return Call(&StepRun::ShowHints, action);
    case Kind::Button: return Call(&StepRun::AwaitButton, action);
    case Kind::CharSelectPanel: return Call(&StepRun::AwaitSquadDrag, action);
    case Kind::HighlightUI: return Call(&StepRun::Highlight, action);
    case Kind::Entity: return Call(&StepRun::AwaitEntity, action);
    case Kind::RunTrigger:
      // The step does not wait for the trigger, which runs on by itself.
      if (TriggerManager::Exists())
        TriggerManager::Instance()->RunTriggerDirectly(
            action.GetParameters<TutorialActionRunTriggerParams>()->triggerId);
      return;
    case Kind::PauseGame:
      // Not undone when the step finishes, unlike the pause of PauseUntilFinished: it holds until
      // something sets it again.
      if (StageDataManager::Exists())
        StageDataManager::Instance()->SetGamePaused(action.GetParameters<TutorialActionPauseParams>()->pause);
      return;
    case Kind::DisableUI:
      if (const auto params = action.GetParameters<TutorialActionDisableUIParams>()) {
        // No reversal is registered, so the objects stay hidden or shown after the step.
        for (const std::string& path : params->objectPaths) TutorialManager::SetUIEnable(path, params->enable);
      }
      return;
    case Kind::SelectCharacter: return SelectCharacters(*action.GetParameters<TutorialActionSelectCharacterParams>());
    case Kind::EnsurePopupOpened: return Call(&StepRun::EnsurePopupOpened, action);
    case Kind::DisplayHelpPage: return Call(&StepRun::DisplayHelpPage, action);
    case Kind::ShowSkipPopup: return ShowSkipPopup();
    case Kind::AdvanceCheckpoint: return AdvanceCheckpoint();
    case Kind::SetTemplate: {
      const std::string& path = action.GetParameters<TutorialSetTemplateParams>()->templatePath;
      return manager_.CreateTutorialUI(true, AssetBundleManager::Instance()->LoadTemplate<TutorialUI>(path));
    }
    case Kind::DisableCommand:
      if (const auto params = action.GetParameters<TutorialActionDisableCommandParams>()) {
        // Like DisableUI, this outlasts the step; another action with enable set to true makes the
        // commands available again.
        for (const std::string& id : params->commands)
          StageDataManager::Instance()->SetCommandAvailiblity(id, params->enable);
      }
      return;
    case Kind::DragCamera: return Call(&StepRun::AwaitCameraDrag, action);
  }
}

// The pause is shared with the undo handler because it has to outlive this function: the handler
// keeps it alive and releases that same pause when the step finishes. Without a
// SurvivalTimeManager the step waits unpaused.
void StepRun::PauseUntilFinished() {
  if (!SurvivalTimeManager::Exists()) return;
  const auto pause = std::make_shared<StagePause>();
  pause->Take();
  undo_.Add(SurvivalTimeManager::Instance(), [pause] { pause->Release(); });
}

// Called again for each thing that is drawn, so the actions count on repeated calls giving the
// same overlay: AwaitEntity sets its mask through one call and its press icon through another.
TutorialUI& StepRun::Overlay() {
  manager_.CreateTutorialUI(true);
  return *manager_.currentTutorialUI();
}

void StepRun::PointAt(Handle<SceneObject> target, const TutorialPressIconParams& icon) {
  Overlay().SetPressIcon(target, icon.pressIconAlignment, icon.pressIconMargin, icon.pressIconAnim);
}

// Opens the mask over a spot in the world. On false nothing has been drawn, and callers must stop
// before they restrict touches, or the player would be held at a mask with no opening.
bool StepRun::CutHole(Vec3 center, Vec2 worldSize) {
  const Handle<Camera> camera = StageSharedObjects::instance()->mainCam;
  const Handle<CanvasScaler> scaler = TutorialManager::canvas()->GetComponent<CanvasScaler>();
  if (!camera || !scaler) {
    Log::Error("The tutorial needs a main camera and a canvas scaler");
    return false;
  }
  // A step that points into the world wants the world on the screen: a map left open would hide it, with the map's
  // own close button under the mask, and the stage would stand still for good.
  if (const Handle<Minimap> map = Minimap::instance(); map && map->minimapShowing()) map->ShowMinimap(false);
  // World units become canvas units: at 100 reference pixels per unit, a size of 2 by 5 gives a
  // hole of 200 by 500.
  Overlay().SetMask(camera->WorldToScreenPoint(center).xy(), worldSize * scaler->referencePixelsPerUnit);
  return true;
}

// The camera control holds a single predicate, so a second call within a step replaces the first
// filter. When the step finishes the predicate is cleared, not set back to an earlier one.
void StepRun::FilterTouches(HitFilter filter) {
  const Handle<CameraGestureControl> camera = CameraGestureControl::Instance();
  camera->RaycastHitPredicate = std::move(filter);
  undo_.Add(camera, [camera] { camera->RaycastHitPredicate = nullptr; });
}

// Finishing the step returns the selection to Normal, whatever mode it had before.
void StepRun::RestrictSelection(SelectionMode mode, HitFilter filter) {
  const Handle<SelectionManager> selection = SelectionManager::Instance();
  selection->SetSelectionMode(mode);
  undo_.Add(selection, [selection] { selection->SetSelectionMode(SelectionMode::Normal); });
  FilterTouches(std::move(filter));
}

// The icon is set before the texts because a hint can be aligned to it. The first hint is written
// even when empty, the other two only when they have text. Hints do not make a step wait; that
// takes another action.
void StepRun::ShowHints(const TutorialActionShowHintsParams& params) {
  TutorialUI& overlay = Overlay();
  if (params.showPressIcon)
    overlay.SetPressIconForDefaultButton(params.pressIconAlignment, params.pressIconMargin, params.pressIconAnim,
                                         params.pressIconImage);
  overlay.SetHintText(params.hint, params.alignment, 0, params.hint1Position, params.padding1);
  if (!params.hint2.empty())
    overlay.SetHintText(params.hint2, params.alignment2, 1, params.hint2Position, params.padding2);
  if (!params.hint3.empty())
    overlay.SetHintText(params.hint3, params.alignment3, 2, params.hint3Position, params.padding3);
}

// No handler is added here: the overlay's default button or the copied control takes the input, so
// the outcome is set by hand.
void StepRun::AwaitButton(const TutorialActionButtonParams& params) {
  TutorialUI& overlay = Overlay();
  if (params.buttonObjectPath.empty()) {
    overlay.EnableDefaultButton(true);
    if (params.showPressIcon) overlay.ShowTapAnywhere();
    outcome = Outcome::Waiting;
  } else if (const Handle<SceneObject> target = FindBelowCanvas(params.buttonObjectPath); CopyControl(target, params)) {
    if (params.showPressIcon) PointAt(target, params);
    // A missing control is an error only while no action waits. If one does, the step can still be
    // finished through it, and the failure passes silently.
    outcome = Outcome::Waiting;
  } else if (outcome == Outcome::Done) {
    Log::Error("Tutorial target button not found:{}", params.buttonObjectPath);
  }
}

// Has the manager copy the control, as a toggle or a button according to buttonType. False, with
// nothing copied, when the target is null, has no object of that name, or that object lacks the
// expected component. buttonEvent matters for buttons only.
bool StepRun::CopyControl(Handle<SceneObject> target, const TutorialActionButtonParams& params) {
  const Handle<SceneObject> control = target ? FindRecursively(target, params.buttonName) : nullptr;
  if (!control) return false;
  if (params.buttonType == TutorialButtonType::Toggle) {
    const Handle<Toggle> toggle = control->GetComponent<Toggle>();
    if (toggle) manager_.CloneToggle(target, toggle);
    return static_cast<bool>(toggle);
  }
  const Handle<Button> button = control->GetComponent<Button>();
  if (button) manager_.CloneButton(target, button, params.buttonEvent);
  return static_cast<bool>(button);
}

void StepRun::AwaitSquadDrag(const TutorialActionCharSelectPanelParams& params) {
  TutorialUI& overlay = Overlay();
  const Handle<CharSelectPanel> bar = UIPanelManager::Instance()->GetPanel<CharSelectPanel>();
  // Without the bar the step does not wait on this action, though the overlay has been created by
  // now.
  if (!bar || params.buttonEvent != TutorialCharSelectPanelEvent::DragEntered) return;
  Await(bar, bar->DragEntered, &FinishStep);
  // The call returns its own reversal, which goes straight into the undo event, so the bar is
  // raised only until the step finishes.
  undo_.Add(manager_.SetSceneObjectOnTopOfTutorialUI(bar->object()));
  overlay.SetPressIcon(bar->GetStatusCellTransform(0), TextAnchor::MiddleCenter, TutorialUI::kUsualMargin,
                       "PressIconCharMutliSelect");
}

// Leaves the outcome alone, so another action has to make the step wait or the object is not held
// up for the player. An empty path brings up the overlay alone, without an error.
void StepRun::Highlight(const TutorialActionHighlightUIParams& params) {
  Overlay();
  const Handle<SceneObject> target = params.objectPath.empty() ? nullptr : FindTarget(params.objectPath);
  if (!target) return;
  if (params.showPressIcon) PointAt(target, params);
  undo_.Add(manager_.SetSceneObjectOnTopOfTutorialUI(target));
}

void StepRun::AwaitEntity(const TutorialActionEntityParams& params) {
  Overlay();
  Handle<Entity> entity;
  if (!params.entityId.empty()) {
    if (!EntityManager::Exists()) return Log::Info("EntityManager not exist");
    // Several entities can share a config id; the first one found is used. An empty result gives
    // null here.
    entity = EntityManager::Instance()->GetEntities({.entityConfigId = params.entityId}).ElementAtSafe(0);
    if (!entity) Log::Info("Cannot found entity{}", params.entityId);
  }
  if (!entity) {
    // Not an error when an earlier action already waits, as that one can still finish the step.
    if (outcome == Outcome::Done) Log::Error("Tutorial entity action error");
    return;
  }

  const Handle<Collider> body = entity->entityCollider();
  // The hole is a square around the collider's centre, wide enough for its larger extent. Radius
  // 0.5 and height 2 give max(1, 2), a side of 2; radius 1.5 and height 2 give a side of 3.
  if (!CutHole(entity->object()->position() + GetCenter(body),
               Vec2::one * std::max(2 * GetRadius(body), GetHeight(body))))
    return;
  // Has to come before AwaitTouchOn, whose Highlight case turns the interface touch back on.
  AllowFreeTouch(false);
  AwaitTouchOn(entity, params.entityEvent);
  if (params.showPressIcon) PointAt(entity->object(), params);
  // If the entity goes away, the touch can no longer happen, so its disappearance finishes the
  // step as well. For Highlight this is the only handler, and the one that makes the step wait.
  Await(entity, entity->EntityWillDisappear, &FinishStep);
  undo_.Add(CameraGestureControl::Instance(), [] { AllowFreeTouch(true); });
}

// Narrows what can be touched and listens for the matching selection event. Select and Target also
// compare the entity in the event, while Move relies on the filter alone, since any position it
// lets through is close enough.
void StepRun::AwaitTouchOn(Handle<Entity> entity, TutorialEntityEvent event) {
  const Handle<SelectionManager> selection = SelectionManager::Instance();
  const auto onEntity = [entity](const RaycastHit& hit) {
    return EntityManager::Instance()->GetRootEntity(hit.object()) == entity;
  };
  // The handle is tested first because the entity may be gone by the time a touch arrives.
  const auto nearEntity = [entity](const RaycastHit& hit) {
    return entity && Distance(hit.point, entity->object()->position()) < kMoveTolerance;
  };
  switch (event) {
    case TutorialEntityEvent::Select:
      RestrictSelection(SelectionMode::SelectEntity, onEntity);
      return Await(selection, selection->EntitySelectedByTap, [entity](const EntitySelectionEventArgs& args) {
        if (args.entity == entity) FinishStep();
      });
    case TutorialEntityEvent::Move:
      RestrictSelection(SelectionMode::SelectPositionAsTarget, nearEntity);
      return Await(selection, selection->PositionSelected, &FinishStep);
    case TutorialEntityEvent::Target:
      RestrictSelection(SelectionMode::SelectEntityAsTarget, onEntity);
      return Await(selection, selection->EntityTargetChanged, [entity](const EntityTargetingEventArgs& args) {
        if (args.newTarget == entity) FinishStep();
      });
    // Adds neither a filter nor a handler; the camera gesture stays off.
    case TutorialEntityEvent::Highlight: return InGameMenuControl::Instance()->EnableUITouch(true);
  }
}

void StepRun::EnsurePopupOpened(const TutorialActionEnsurePopupOpenedParams& params) {
  if (!EntityManager::Exists()) {
    // Ends the run: Run skips the remaining actions and takes no pause.
    outcome = Outcome::Abandoned;
    return;
  }
  const auto [facility, popupName] = FacilityAndPopup(params.facilityPopupType);
  // Nothing happens when the facility does not exist or its popup is already open; the outcome
  // stays as it was in both cases.
  if (facility && !TutorialManager::PopupOpened(popupName))
    InGameMenuControl::Instance()->ShowFacilityPopup(facility, false, false);
}

// Waits through the overlay's default button, just as AwaitButton does without a path.
void StepRun::DisplayHelpPage(const TutorialActionDisplayHelpPageParams& params) {
  TutorialUI& overlay = Overlay();
  overlay.SetHelpPage(AssetBundleManager::Instance()->LoadAsset<Sprite>(params.imagePath));
  overlay.EnableDefaultButton(true);
  overlay.ShowTapAnywhere();
  outcome = Outcome::Waiting;
}

// Triggers are stopped for as long as the popup is up. When it hides, a pending low-memory warning
// is shown next, and only after that do the step finish and the triggers restart.
void StepRun::ShowSkipPopup() {
  TriggerManager::Instance()->Stop();
  const Handle<UIPopup> popup = PopupManager::Instance()->ShowTutorialInfoPopup();
  Await(popup, popup->onPopupHide, [] {
    const Handle<ApplicationController> application = ApplicationController::Instance();
    // Reads and clears the flag in one go, so the same request does not bring the warning up
    // twice.
    const bool lowOnMemory = std::exchange(application->pendingShowMemoryPopup, false);
    const Handle<UIPopup> warning = lowOnMemory ? application->ShowLowMemoryPopup() : nullptr;
    // Null both when no warning was pending and when none could be shown.
    if (!warning) return FinishAfterSkipPopup();
    // A temporary StepRun, used only to hook up the handler and its removal. Its outcome is
    // dropped, as the step is already waiting.
    StepRun(*TutorialManager::Instance()).Await(warning, warning->onPopupHide, &FinishAfterSkipPopup);
  });
}

// Records the id of the next checkpoint without moving to it. From step 2, with checkpoints at 0
// and 5, the search passes 3 and 4 and takes the id of 5. With none ahead, the recorded id stays
// as it is.
void StepRun::AdvanceCheckpoint() {
  const List<Ref<TutorialConfig>>& steps = manager_.tutorials();
  for (int index = manager_.currentTutorialIndex + 1; steps.HasIndex(index); ++index) {
    if (steps[index]->isCheckPoint) return manager_.SetCurrentTutorialCheckpointId(steps[index]->id);
  }
}

void StepRun::AwaitCameraDrag(const TutorialActionDragCameraParams& params) {
  // Kept as a handle, not a reference, because the undo handler below captures it.
  const Handle<TutorialUI> overlay = &Overlay();
  const Handle<MapLocation> location = MapLocationManager::Instance()->RequireLocation(params.locationId);
  if (!location) return;
  if (!CutHole(location->position(), params.size)) return;

  const Handle<CameraGestureControl> camera = CameraGestureControl::Instance();
  // Refuses every hit, so that touches during the drag pick nothing in the world.
  FilterTouches([](const RaycastHit&) { return false; });
  // The start is kept in the stage data, where the handler below reads it again at each gesture.
  StageDataManager::Instance()->GetStageData()->cameraStartDragPos = camera->position();
  overlay->SetUnmaskImage(kDragHole, Quat::Euler(0, 0, params.angle));
  // The next step would otherwise inherit the slot and its rotation.
  undo_.Add(overlay, [overlay] { overlay->SetUnmaskImage(kPlainHole, Quat::identity); });
  overlay->SetPressIcon(location->object(), TextAnchor::MiddleCenter, TutorialUI::kUsualMargin, params.anim);

  // For the default size of 2 by 5 this is 5 - 1 = 4 world units.
  const float farEnough = std::max(params.size.x, params.size.y) - kDragShortfall;
  Await(camera, camera->OnTouchObject, [camera, farEnough](GestureType gesture, Vec3, Vec2) {
    const Vec3 start = StageDataManager::Instance()->GetStageData()->cameraStartDragPos;
    // Measures the straight line from the start, not the path travelled, so dragging away and back
    // does not add up. The direction is not checked against the slot's angle.
    if (gesture == GestureType::Transform && Distance(start, camera->position()) >= farEnough) FinishStep();
  });
}

// The template goes first, so that the others draw on the overlay it brings. Hints go last, when a
// press icon they may be aligned to has been placed. A list of ShowHints, Button, SetTemplate thus
// runs in exactly the reverse order.
int RankOf(const TutorialActionConfig& action) {
  return action.actionType == Kind::SetTemplate ? 0 : action.actionType == Kind::ShowHints ? 2 : 1;
}

}  // namespace

// The list is taken by value, so sorting leaves the step's configuration untouched. Actions after
// a waiting one still run; only Abandoned breaks off.
Outcome Run(TutorialManager& manager, List<TutorialActionConfig> actions) {
  actions.SortBy(RankOf);
  StepRun step(manager);
  for (const TutorialActionConfig& action : actions) {
    Log::Info("Run tutorial action:{}", action.actionType);
    step.Run(action);
    if (step.outcome == Outcome::Abandoned) break;
  }
  // Paused once, after all actions, and only if the player has something to do; a step that is
  // Done never holds the clock.
  if (step.outcome == Outcome::Waiting) step.PauseUntilFinished();
  return step.outcome;
}

// For callers to whom a missing object is an error; they still have to handle the null.
Handle<SceneObject> FindTarget(const std::string& path) {
  const Handle<SceneObject> target = FindBelowCanvas(path);
  if (!target) Log::Error("Tutorial target object not found:{}", path);
  return target;
}

}  // namespace tide::TutorialActions
