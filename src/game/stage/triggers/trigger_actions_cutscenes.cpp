/*
 * Takes the screen from the player for dialogues and camera moves and gives it back afterwards.
 * Both hide the interface, cancel the gesture, pause if asked, do their work and undo these steps.
 * At the end the panels return only if the stage's input flag is on; SetCutsceneMode writes that
 * flag, so actions between switching it off and on again leave the interface hidden. Camera moves
 * keep the former position and zoom in the camera's data for a later reset.
 */
#include "engine/fog/fog_of_war.h"
#include "engine/ui/canvas.h"
#include "game/core/geometry/transform_extensions.h"
#include "game/core/geometry/vector_extensions.h"
#include "game/core/global_var.h"
#include "game/core/quality/power_save.h"
#include "game/core/quality/stage_shared_objects.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/triggers/trigger_actions.h"
#include "game/stage/triggers/trigger_config.h"
#include "game/stage/triggers/trigger_manager.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/stage/cut_scene_dialog_bubble.h"
#include "game/ui/stage/dialog_bubble_panel.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/character_control_manager.h"
#include "game/units/control/selection_manager.h"
#include "game/world/game_utils.h"
#include "game/world/map/map_location_manager.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

namespace tide::TriggerActions {
namespace {

constexpr float kShortestZoom = 0.01f;
constexpr float kRevealStep = 0.02f;

bool PlayerInputEnabled() { return StageDataManager::Instance()->EnablePlayerInput(); }

Handle<DialogBubblePanel> DialoguePanel() { return UIPanelManager::Instance()->GetPanel<DialogBubblePanel>(); }

void HideInterface() {
  UIPanelManager::Instance()->HideAllPanel(DialoguePanel());
  PopupManager::Instance()->HideAllPopup();
}

bool NextActionIsDialog(const TriggerData& trigger) {
  return trigger.config()->actions.ElementAtSafe(trigger.executingActionIndex + 1).type == TriggerActionType::Dialogue;
}

// The copies stay in sight while the panels of their sources are hidden. The caller has to destroy
// them; a path that leads nowhere is skipped.
List<Handle<SceneObject>> CopyBehindDialogue(const List<std::string>& paths) {
  List<Handle<SceneObject>> copies;
  for (const std::string& path : paths) {
    const Handle<SceneObject> source =
        FindRecursivelyWithPath(StageSharedObjects::instance()->uiCanvas->object(), path);
    if (!source) continue;
    const Handle<SceneObject> copy = CloneSceneObject(source, DialoguePanel()->object());
    // Each copy becomes the first child and so lies behind the bubbles; for the paths A, B the
    // order is B, A, bubbles.
    copy->SetAsFirstSibling();
    // The cloned local scale fits only below a parent of equal scale. A source of world scale 1
    // below a parent of 0.5 needs a local scale of 2.
    copy->SetLocalScale(Divide(source->lossyScale(), copy->parent()->lossyScale()));
    copies.Add(copy);
  }
  return copies;
}

void RevealMapAt(Vec3 position) {
  EntityFactory::Default()->CreateEntityWithConfig(GlobalVar::SpecialConfigIds::MapRevealer,
                                                   GlobalVar::Team::PlayerTeam, position, true);
  if (const Handle<FogOfWar> fog = GameUtils::GetFogOfWar()) fog->ManualUpdate(kRevealStep);
}

/// Not finite if the camera is to stay.
Vec3 PrepareCameraTarget(const SetCameraActionParams& params, CameraGestureControl& camera) {
  // Returns before the position is saved, so a repeated reset flies to the same place.
  if (params.resetPosition) return camera.cameraData->previousPosition;
  const Handle<MapLocation> location = MapLocationManager::Instance()->GetLocation(params.location);
  if (!location) return Vec3::infinity;
  // Overwritten by each move to a location: after going from P to A and on to B, a reset returns
  // to A, not to P.
  camera.cameraData->previousPosition = camera.position();
  if (params.revealMap) RevealMapAt(location->position());
  return location->position();
}

std::optional<float> PrepareZoom(const SetCameraActionParams& params, CameraGestureControl& camera) {
  if (std::abs(params.zoomDuration) < kShortestZoom) return std::nullopt;
  float& previous = camera.cameraData->previousZoom;
  if (params.resetZoom) return previous > 0 ? std::optional(previous) : std::nullopt;
  // Saved through the reference even if no zoom follows: at zoom 8, a request of -1 stores 8 and
  // returns nothing.
  previous = camera.zoom();
  return params.zoom >= 0 ? std::optional(params.zoom) : std::nullopt;
}

// With a duration of 2 the screen darkens for one second, the camera jumps, and the routine ends
// while the picture is still fading back. Real seconds are counted because SetCamera may have
// paused the game.
Routine CutThroughBlack(Vec3 target, float duration) {
  UIPanelManager::Instance()->FadeTransitionBG(duration / 2, true);
  co_await WaitRealSeconds(duration / 2);
  co_await CameraGestureControl::Instance()->FlyToPosition(target, 0);
  UIPanelManager::Instance()->FadeTransitionBG(duration / 2, false);
}

Routine MoveAndZoom(Ref<SetCameraActionParams> params, Vec3 target) {
  const Handle<CameraGestureControl> camera = CameraGestureControl::Instance();
  const std::optional<float> zoom = PrepareZoom(*params, *camera);
  if (!target.isFinite()) {
    if (zoom) co_await camera->ZoomTo(*zoom, params->zoomDuration);
    co_return;
  }
  // Runs beside the flight and is not awaited: with flyDuration 1 and zoomDuration 3 the routine
  // ends after about 1 while the zoom goes on.
  if (zoom) camera->StartRoutine(camera->ZoomTo(*zoom, params->zoomDuration));
  if (params->fadeDuration > 0) {
    co_await CutThroughBlack(target, params->fadeDuration);
  } else {
    co_await camera->FlyToPosition(target, params->flyDuration);
  }
}

}  // namespace

Routine ShowDialogue(Ref<TriggerData> trigger, Ref<DialogActionParams> params) {
  const bool nextActionIsDialog = NextActionIsDialog(*trigger);
  // Clearing the saved flag too, so that the fog comes back now and a resumed stage is not dark.
  if (PowerSave::Instance()->powerSaving()) StageDataManager::Instance()->SetEnablePowerSave(false);

  List<Handle<SceneObject>> copies;
  if (!params->showUIPaths.empty() && DialoguePanel()) {
    co_await NextFrame();
    copies = CopyBehindDialogue(params->showUIPaths);
  }

  // Shared, because the callback is copied into the bubble's data; a plain bool captured by value
  // would leave the wait below without end.
  const Ref<bool> dismissed = MakeRef<bool>(false);
  const auto finish = [dismissed, copies] {
    *dismissed = true;
    for (const Handle<SceneObject>& copy : copies) Destroy(copy);
  };
  ShowDialogue(params, {nullptr, finish}, nextActionIsDialog);
  co_await WaitUntil([dismissed] { return *dismissed; });
}

bool ShowDialogue(Ref<DialogActionParams> params, Action<> finishAction, bool nextActionIsDialog) {
  const Handle<SelectionManager> selection = SelectionManager::Instance();
  if (selection->selectionMode() != SelectionMode::Normal) selection->ExitSpecialSelectionMode();
  const auto bubble = DialoguePanel()->AddBubble(UIBubble::BubbleType::cutScene).As<CutSceneDialogBubble>();
  // Whatever the bubble is still saying ends first: its ending shows the interface again and lifts its own pause,
  // which would otherwise happen under these words.
  bubble->EndDialogue();
  HideInterface();
  CameraGestureControl::Instance()->CancelGesture();
  if (params->pause) SurvivalTimeManager::Instance()->SetGamePaused(true);

  // In a chain of dialogues the earlier bubbles leave the panels hidden and the last one shows
  // them. The pause is not carried over: each bubble that set it lifts it again.
  const auto end = [params, finishAction, nextActionIsDialog] {
    if (!nextActionIsDialog && PlayerInputEnabled()) UIPanelManager::Instance()->ShowAllPanel();
    if (params->pause) SurvivalTimeManager::Instance()->SetGamePaused(false);
    finishAction();
    SelectionManager::Instance()->ReselectAllEntities();
  };
  bubble->SetDialogData(*params, {nullptr, end}, !nextActionIsDialog);
  return true;
}

Handle<SceneObject> CloneSceneObject(Handle<SceneObject> source, Handle<SceneObject> parent) {
  const Handle<SceneObject> copy = Instantiate(source, parent);
  copy->SetName(source->name());
  const Handle<RectTransform> rect = copy->GetComponent<RectTransform>();
  // With both anchors at one point the size delta is the size itself. A source stretched to 200
  // less than a parent of 1000 has a delta of -200 but a size of 800, and the copy gets 800.
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSizeDelta(source->GetComponent<RectTransform>()->size());
  copy->SetRotation(source->rotation());
  copy->SetLocalScale(source->localScale());
  copy->SetPosition(source->position());
  return copy;
}

Routine SetCamera(Ref<SetCameraActionParams> params) {
  const Vec3 target = PrepareCameraTarget(*params, *CameraGestureControl::Instance());
  List<Handle<Entity>> selected = SelectionManager::Instance()->selectedEntities;
  SelectionManager::Instance()->DeselectAllEntities();
  if (PlayerInputEnabled()) HideInterface();
  CameraGestureControl::Instance()->CancelGesture();
  if (params->pause) SurvivalTimeManager::Instance()->SetGamePaused(true);

  co_await MoveAndZoom(params, target);

  if (PlayerInputEnabled()) UIPanelManager::Instance()->ShowAllPanel();
  if (params->pause) SurvivalTimeManager::Instance()->SetGamePaused(false);
  // An entity that has gone meanwhile lives on as an object in its pool.
  selected.RemoveAll(
      [](Handle<Entity> entity) { return !entity || EntityManager::Instance()->GetEntity(entity->id()) != entity; });
  SelectionManager::Instance()->SelectAllEntities(selected, false);
}

// The running trigger's id works as a lock. Turning input off takes it, waiting frame by frame
// while another trigger holds it; the holder itself passes at once. Turning input on clears it,
// whoever held it.
Routine SetCutsceneMode(Ref<TriggerData> trigger, Ref<SetCutsceneModeActionParams> params) {
  const Handle<TriggerManager> triggers = TriggerManager::Instance();
  if (params->playerInput) {
    triggers->SetRunningCutsceneTrigger({});
  } else {
    while (!triggers->runningCutsceneTrigger().empty() && triggers->runningCutsceneTrigger() != trigger->id)
      co_await NextFrame();
    triggers->SetRunningCutsceneTrigger(trigger->id);
  }
  StageDataManager::Instance()->SetEnableFog(params->fog);
  StageDataManager::Instance()->SetEnablePlayerInput(params->playerInput);
  SurvivalTimeManager::Instance()->SetGameTimePaused(!params->gameTime);
  // Reads the flag written above, so it has to stay below SetEnablePlayerInput.
  if (PlayerInputEnabled()) SelectionManager::Instance()->ReselectAllEntities();
  if (params->removeEntities) RemoveCutsceneEntity();
}

// Takes away the entities that SpawnEntity marked through isForCutscene. Corpse and revival are
// switched off before the entity disappears, and a hero is first taken out of the character
// control.
void RemoveCutsceneEntity() {
  for (const Handle<Entity>& entity : EntityManager::Instance()->GetAllEntities()) {
    if (!entity->entityData->isCutsceneEntity) continue;
    entity->entityData->willGenerateCorpse = false;
    entity->SetCanBeRevived(false);
    if (entity->IsHero()) CharacterControlManager::Instance()->RemoveCharCompletely(entity.As<Unit>());
    entity->DisappearDirectly(true);
  }
}

// Acts on panels, popups and gestures alone. The stage's input flag stays as it is, and later
// dialogues and camera moves still go by that flag.
void SetPlayerInput(const SetPlayerInputActionParams& params) {
  if (params.enable) {
    UIPanelManager::Instance()->ShowAllPanel();
  } else {
    HideInterface();
  }
  CameraGestureControl::Instance()->EnableGesture(params.enable);
}

}  // namespace tide::TriggerActions
