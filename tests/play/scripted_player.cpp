#include "play/scripted_player.h"

#include "app/screen_survey.h"
#include "engine/fog/fog_of_war.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/combat/active_skill.h"
#include "game/combat/attacker_component.h"
#include "game/core/property_changing_notifier.h"
#include "game/data/characters/character_config.h"
#include "game/data/combat/active_skill_config.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/entities/command_button_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/survival/building_config.h"
#include "game/data/survival/cooking_config.h"
#include "game/data/survival/crafting_config.h"
#include "game/data/survival/facility_upgrade_config.h"
#include "game/presentation/overlays/move_telegraph.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_mission_data.h"
#include "game/stage/tutorial/tutorial_config.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/stage/tutorial/tutorial_ui.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/building/building_mode_manager.h"
#include "game/survival/building/facility_marker.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/survival/facilities/survival_repairable.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/survival/resources/survival_resource.h"
#include "game/survival/resources/survival_video_ad_boxes.h"
#include "game/ui/framework/cells/option_cell_container.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/message_popup.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/popups/ui_popup.h"
#include "game/ui/stage/building/building_cell.h"
#include "game/ui/stage/building/building_mode_panel.h"
#include "game/ui/stage/building/building_views.h"
#include "game/ui/stage/commands/entity_command_cell_container.h"
#include "game/ui/stage/cut_scene_dialog_bubble.h"
#include "game/ui/stage/dialog_bubble_panel.h"
#include "game/ui/stage/entity_command_panel.h"
#include "game/ui/stage/hud/entity_hud.h"
#include "game/ui/stage/hud/entity_hud_panel.h"
#include "game/ui/stage/hud/facility_marker_hud_control.h"
#include "game/ui/stage/hud/hud_action.h"
#include "game/ui/stage/in_game_menu_control.h"
#include "game/ui/stage/inventory/main_camp_popup.h"
#include "game/ui/stage/production/production_facility_popup.h"
#include "game/ui/stage/production/production_lists.h"
#include "game/ui/stage/squad/char_select_panel.h"
#include "game/ui/stage/squad/char_status_cells.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/commands/unit_command_args.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/character_control_manager.h"
#include "game/units/control/selection_manager.h"
#include "game/world/entity/hit_point.h"
#include "game/world/map/map_location_manager.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"
#include "support/touch.h"

namespace tide {
namespace {

/// How often the player looks at the stage, in real seconds.
constexpr double kThinkInterval = 0.5;
/// How long a cook's work is left alone before food is looked at again.
constexpr double kCookingPause = 20;
/// How often the diary notes how things stand.
constexpr int kThoughtsBetweenNotes = 40;

Vec3 PositionOf(Handle<Entity> entity) { return entity->object()->position(); }

float DistanceBetween(Handle<Entity> a, Handle<Entity> b) { return Distance(PositionOf(a), PositionOf(b)); }

bool Alive(Handle<Entity> entity) { return entity && !entity->isDead(); }

float Health(Handle<Entity> entity) { return entity->hitPoint() ? entity->hitPoint()->NormalizedValue() : 1; }

/// Whether the hero's weapon reaches beyond a boss's stomp.
bool Shoots(Handle<Unit> hero) {
  constexpr float kStompReach = 5;
  return hero->activeWeapon() && hero->activeWeapon()->weaponConfig->range >= kStompReach;
}

List<Handle<Unit>> Heroes() { return CharacterControlManager::Instance()->aliveSurvivalCharacters.Copy(); }

/// Hostile units of the enemy, alive.
List<Handle<Entity>> Enemies() {
  return EntityManager::Instance()->GetAllEntities().Where([](Handle<Entity> entity) {
    const Handle<Unit> unit = entity.As<Unit>();
    return unit && Alive(entity) && entity->IsEnemyTeam() && unit->hostileType == HostileType::Hostile &&
           entity->attackable();
  });
}

bool IsBoss(Handle<Entity> entity) { return entity->entityConfig()->movementType == EntityMovementType::Boss; }

/// A place is known by its object's name, as the stage's script knows it, or by the name it was given.
Handle<MapLocation> FindLocation(const std::string& name) {
  Handle<MapLocation> found = MapLocationManager::Instance()->GetLocation(name);
  for (const auto& [id, location] : MapLocationManager::Instance()->lookup()) {
    const Handle<MapLocation> place = location.As<MapLocation>();
    if (!found && place && place->object()->name() == name) found = place;
  }
  return found;
}

template <class T>
T Nearest(const List<T>& among, Vec3 to) {
  T best{};
  float bestDistance = kInfinity;
  for (const T& each : among) {
    const float distance = Distance(PositionOf(each), to);
    if (distance < bestDistance) best = each, bestDistance = distance;
  }
  return best;
}

Ref<UnitCommandArgs> CommandOf(Handle<Unit> hero) { return hero->commandReceiver->currentCommand; }

Handle<Entity> CommandTarget(Handle<Unit> hero) { return hero->commandReceiver->currentCommandTargetEntity.entity(); }

bool IsBusyWith(Handle<Unit> hero, UnitCommandType kind) {
  const Ref<UnitCommandArgs> command = CommandOf(hero);
  return command && command->commandType == kind;
}

/// The button of that name on the display that floats over the entity.
Handle<HUDAction> DisplayAction(Handle<Entity> entity, const std::string& name) {
  const Handle<EntityHudPanel> panel = EntityHudPanel::Find();
  if (!panel) return nullptr;
  for (const Handle<EntityHUD>& hud : panel->GetComponentsInChildren<EntityHUD>(true)) {
    if (!hud->FollowTransform || hud->FollowTransform->GetComponentInParent<Entity>() != entity) continue;
    for (const Handle<HUDAction>& action : hud->actions) {
      if (action->object()->name() == name) return action;
    }
  }
  return nullptr;
}

/// The first button on the display that floats over the entity, if it shows one.
Handle<HUDAction> FirstDisplayAction(Handle<Entity> entity) {
  const Handle<EntityHudPanel> panel = EntityHudPanel::Find();
  if (!panel) return nullptr;
  for (const Handle<EntityHUD>& hud : panel->GetComponentsInChildren<EntityHUD>(true)) {
    if (!hud->FollowTransform || hud->FollowTransform->GetComponentInParent<Entity>() != entity) continue;
    for (const Handle<HUDAction>& action : hud->actions) {
      if (action && action->object()->activeInHierarchy()) return action;
    }
  }
  return nullptr;
}

/// Never explored, so that a tap there reaches only the ground.
bool Unexplored(Vec3 point) {
  const Handle<CameraGestureControl> camera = CameraGestureControl::Instance();
  const Handle<FogOfWar> fog = camera ? camera->fogOfWar : nullptr;
  return fog && fog->enabled() && fog->IsInCompleteFog(point);
}

bool IsOpen(Handle<UIPopup> screen) { return screen && PopupManager::Instance()->GetPopupList().Contains(screen); }

Ref<ProductionConfig> RepairOf(Handle<Entity> wreck) {
  const Handle<SurvivalRepairable> repairable = wreck->GetComponent<SurvivalRepairable>();
  return repairable ? repairable->availableRecipe().ElementAtSafe(0) : nullptr;
}

}  // namespace

// The touches.

void ScriptedPlayer::Miss(const std::string& what) {
  ++misses_[what];
  if (misses_[what] == 1) Note("cannot touch the " + what);
}

bool ScriptedPlayer::TapAt(Vec2 position) {
  if (over()) return false;
  if (!Rect::MinMax({}, Vec2(Screen::width(), Screen::height())).Contains(position)) return false;
  Input::Press(0, position);
  run_.Advance(0.05);
  Input::Release(0);
  // The finger rests a moment before the next touch.
  run_.Advance(0.1);
  return true;
}

bool ScriptedPlayer::TapControl(Handle<SceneObject> control, const std::string& what) {
  return TapControl([control] { return control; }, what);
}

bool ScriptedPlayer::TapControl(const std::function<Handle<SceneObject>()>& find, const std::string& what) {
  // A screen that is still closing, or a control that is still coming in, is waited for.
  constexpr double kPatience = 2;
  constexpr double kLook = 0.1;
  for (double waited = 0;; waited += kLook) {
    const auto shown = [](Handle<SceneObject> control) {
      return control && control->activeInHierarchy() && RectTransform::Of(*control);
    };
    Handle<SceneObject> control = find();
    if (shown(control)) {
      BringIntoView(control);
      // A list may be refilled while it is dragged.
      control = find();
    }
    if (shown(control)) {
      const Vec2 middle = MiddleOf(control);
      if (EventSystem::RaycastAll(middle).ElementAtSafe(0) && ScreenSurvey::Reaches(control, middle))
        return TapAt(middle);
    }
    if (waited >= kPatience) break;
    run_.Advance(kLook);
  }
  Miss(what);
  return false;
}

void ScriptedPlayer::BringIntoView(Handle<SceneObject> control) {
  const Handle<ScrollView> list = control->GetComponentInParent<ScrollView>();
  if (!list) return;
  constexpr int kDrags = 10;
  constexpr float kMostOfAView = 0.7f;
  for (int drag = 0; drag < kDrags && control && control->activeInHierarchy(); ++drag) {
    // A control whose middle the view shows is tapped there. Else the list is dragged from its middle by as much as
    // brings the control to the middle of the view, but by no more than most of a view at a time.
    const Rect view = (list->viewport ? *list->viewport : *RectTransform::Of(*list->object())).worldRect();
    const Vec2 middle = MiddleOf(control);
    if (view.Contains(middle)) return;
    Vec2 pull = view.center() - middle;
    if (!list->horizontal) pull.x = 0;
    if (!list->vertical) pull.y = 0;
    if (pull.magnitude() < 1) return;
    pull.x = Clamp(pull.x, -view.width * kMostOfAView, view.width * kMostOfAView);
    pull.y = Clamp(pull.y, -view.height * kMostOfAView, view.height * kMostOfAView);
    Stroke(view.center(), pull);
    // A list at its end moves no farther; one that was refilled meanwhile has new cells.
    if (!control || Distance(MiddleOf(control), middle) < 1) return;
  }
}

bool ScriptedPlayer::OnScreen(Vec2 at) {
  constexpr float kMargin = 24;
  return at.x >= kMargin && at.y >= kMargin && at.x <= Screen::width() - kMargin && at.y <= Screen::height() - kMargin;
}

std::optional<Vec2> ScriptedPlayer::ClearOnScreen(Vec3 point) {
  const Handle<Camera> camera = Camera::main();
  if (!camera) return std::nullopt;
  const Vec3 seen = camera->WorldToScreenPoint(point);
  const Vec2 at = seen.xy();
  if (seen.z <= 0 || !OnScreen(at) || Input::IsOverInterface(at)) return std::nullopt;
  return at;
}

bool ScriptedPlayer::TapWorld(Vec3 point, const std::string& what, float reach) {
  constexpr int kDrags = 8;
  // An entity is tapped where it can be seen: at its foot, or on its body or its sides where something on the screen
  // covers that.
  List<Vec3> spots = {point};
  if (reach > 0) {
    for (const Vec3 offset :
         {Vec3(0, 1, 0), Vec3(0, 2, 0), Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)})
      spots.Add(point + offset * reach);
  }
  for (int drag = 0; drag <= kDrags; ++drag) {
    for (const Vec3& spot : spots) {
      if (const std::optional<Vec2> at = ClearOnScreen(spot)) return TapAt(*at);
    }
    if (drag == kDrags || !DragGroundToward(point)) break;
  }
  Miss(what);
  return false;
}

void ScriptedPlayer::UncoverDisplay(Handle<Entity> entity, const std::function<Handle<SceneObject>()>& find) {
  constexpr int kDrags = 8;
  for (int drag = 0; drag < kDrags && Alive(entity); ++drag) {
    const Handle<SceneObject> button = find();
    if (!button || !button->activeInHierarchy()) return;
    const Vec2 middle = MiddleOf(button);
    if (OnScreen(middle) && ScreenSurvey::Reaches(button, middle)) return;
    if (!DragGroundToward(PositionOf(entity))) return;
  }
}

bool ScriptedPlayer::DragGroundToward(Vec3 point) {
  constexpr float kLongestDrag = 300;
  const Handle<Camera> camera = Camera::main();
  if (!camera) return false;
  // From a free place the way that brings the point to the middle of the screen.
  const Vec2 screen = Vec2(Screen::width(), Screen::height());
  std::optional<Vec2> from;
  for (const Vec2 place : {Vec2(0.5f, 0.5f), Vec2(0.35f, 0.5f), Vec2(0.65f, 0.5f), Vec2(0.5f, 0.35f), Vec2(0.5f, 0.65f),
                           Vec2(0.3f, 0.3f), Vec2(0.7f, 0.7f), Vec2(0.3f, 0.7f), Vec2(0.7f, 0.3f)}) {
    if (!from && !Input::IsOverInterface(place * screen)) from = place * screen;
  }
  if (!from) return false;
  const Vec3 seen = camera->WorldToScreenPoint(point);
  Vec2 pull = screen / 2 - seen.xy();
  if (seen.z <= 0) pull = -pull;
  if (pull.magnitude() > kLongestDrag) pull = pull.normalized() * kLongestDrag;
  Stroke(*from, pull);
  return true;
}

void ScriptedPlayer::Stroke(Vec2 from, Vec2 pull) {
  if (over()) return;
  constexpr int kStrokeFrames = 10;
  Input::Press(0, from);
  run_.RunFrames();
  for (int frame = 1; frame <= kStrokeFrames; ++frame) {
    Input::Move(0, from + pull * (static_cast<float>(frame) / kStrokeFrames));
    run_.RunFrames();
  }
  // Held still before the finger lifts, so that it does not fling.
  run_.Advance(0.2);
  Input::Release(0);
  run_.Advance(0.3);
}

void ScriptedPlayer::SelectAlone(Handle<Entity> entity) {
  SelectionManager& selection = *SelectionManager::Instance();
  if (selection.selectedEntities.count() == 1 && selection.selectedEntities[0] == entity) return;
  // The bar's button clears a selection first, so that the tap on the entity gives no order.
  DeselectAll();
  if (selection.selectedEntities.empty()) TapWorld(PositionOf(entity), entity->entityConfigId(), 1);
}

Handle<ProductionFacilityPopup> ScriptedPlayer::OpenScreen(Handle<Entity> facility, const std::string& action) {
  if (!touches()) {
    SelectionManager::Instance()->DeselectAllEntities();
    return InGameMenuControl::Instance()->ShowFacilityPopup(facility, false, false).As<ProductionFacilityPopup>();
  }
  // A tap on the facility opens the fan of its display, and its action the screen.
  SelectAlone(facility);
  const auto button = [&]() -> Handle<SceneObject> {
    const Handle<HUDAction> shown = DisplayAction(facility, action);
    return shown ? shown->object() : nullptr;
  };
  UncoverDisplay(facility, button);
  if (!TapControl(button, action + " action")) return nullptr;
  Handle<ProductionFacilityPopup> screen;
  (void)run_.AdvanceUntil(
      [&] { return (screen = PopupManager::Instance()->CurrentPopup().As<ProductionFacilityPopup>()) != nullptr; }, 2);
  return screen;
}

void ScriptedPlayer::ChooseRecipe(Handle<ProductionFacilityPopup> screen, int index) {
  if (!touches()) return screen->CellButtonClicked(index, 0);
  TapControl([screen, index] { return screen->productionCellContainer->cells().ElementAtSafe(index); }, "recipe");
}

void ScriptedPlayer::PressProduce(Handle<ProductionFacilityPopup> screen) {
  if (!touches()) {
    screen->HandleOnClickProductionButton();
  } else {
    TapControl(screen->productionButton ? screen->productionButton->object() : nullptr, "produce button");
  }
  // A recipe that the camp cannot pay after all is refused with a message, which is read and closed.
  if (const Handle<MessagePopup> refusal = PopupManager::Instance()->CurrentPopup().As<MessagePopup>()) {
    Note("is told: the camp cannot pay for that");
    CloseScreen(refusal);
  }
}

void ScriptedPlayer::CloseScreen(Handle<UIPopup> screen) {
  if (!touches()) return PopupManager::Instance()->HidePopup(screen);
  // Its back button, or else the dimmed ground about it.
  const Handle<Button> close = screen->backButton ? screen->backButton : screen->bgCloseButton;
  TapControl(close ? close->object() : nullptr, "close button");
}

// The taps.

void ScriptedPlayer::Select(Handle<Unit> hero) {
  SelectionManager& selection = *SelectionManager::Instance();
  if (selection.selectedEntities.count() == 1 && selection.selectedEntities[0] == hero) return;
  if (!touches()) return selection.SelectEntity(hero, true, true);
  // A press on the hero's portrait in the squad bar selects it alone.
  const Handle<CharStatusCell> cell =
      FindComponents<CharStatusCell>().Find([&](Handle<CharStatusCell> each) { return each->targetUnit() == hero; });
  if (!cell) return Miss("portrait");
  TapControl(cell->iconImage ? cell->iconImage->object() : cell->object(), "portrait");
}

void ScriptedPlayer::Order(Handle<Unit> hero, Handle<Entity> target) {
  Select(hero);
  if (!touches()) return SelectionManager::Instance()->SetTarget(target, true);
  const SelectionManager& selection = *SelectionManager::Instance();
  // Touches take time, in which the target may have gone.
  if (!Alive(target) || selection.selectedEntities.count() != 1 || selection.selectedEntities[0] != hero) return;
  // A tap on one's own facility would select it: the button on its display sends the hero there.
  const Handle<HUDAction> button =
      target->IsBuilding() && target->IsPlayerTeam() ? FirstDisplayAction(target) : nullptr;
  if (button) {
    // The display floats over the facility, which may be off the screen or under a panel.
    UncoverDisplay(target, [button]() -> Handle<SceneObject> { return button ? button->object() : nullptr; });
    if (!Alive(target) || !button) return;
    TapControl(button->object(), target->entityConfigId() + " display");
    // While the facility's own buttons are fanned out, the button opens its screen instead.
    if (const Handle<UIPopup> screen = PopupManager::Instance()->CurrentPopup().As<ProductionFacilityPopup>())
      CloseScreen(screen);
  } else
    TapWorld(PositionOf(target), target->entityConfigId(), 1);
}

void ScriptedPlayer::MoveTo(Handle<Unit> hero, Vec3 point) {
  Select(hero);
  if (!touches()) return SelectionManager::Instance()->SetPosition(point, true);
  const SelectionManager& selection = *SelectionManager::Instance();
  if (selection.selectedEntities.count() == 1 && selection.selectedEntities[0] == hero) TapWorld(point, "ground");
}

bool ScriptedPlayer::PressCommand(Handle<Entity> entity, UnitCommandType kind) {
  SelectionManager& selection = *SelectionManager::Instance();
  if (!touches()) {
    selection.SelectEntity(entity, true, true);
  } else if (const Handle<Unit> hero = entity.As<Unit>(); hero && hero->IsHero()) {
    Select(hero);
  } else if (selection.selectedEntities.count() != 1 || selection.selectedEntities[0] != entity) {
    SelectAlone(entity);
  }
  const Handle<EntityCommandPanel> panel = UIPanelManager::Instance()->GetPanel<EntityCommandPanel>();
  if (!panel || !panel->cellContainer) return false;
  if (touches() && (selection.selectedEntities.count() != 1 || selection.selectedEntities[0] != entity)) return false;
  EntityCommandCellContainer& grid = *panel->cellContainer;
  if (!touches()) grid.ResetPanel(true);
  for (int slot = 0; slot < EntityCommandCellContainer::kCellCount; ++slot) {
    const Ref<CommandButtonConfig> button = grid.GetCommand(slot);
    if (!button || button->commandActionType != kind) continue;
    if (!touches()) {
      grid.ProcessCommand(slot);
      return true;
    }
    return TapCommandCell(grid, slot);
  }
  return false;
}

bool ScriptedPlayer::TapCommandCell(const EntityCommandCellContainer& grid, int slot) {
  const Handle<SceneObject> cell = grid.cells().ElementAtSafe(slot);
  const Handle<SceneObject> plate = cell ? cell->Find("Plate") : nullptr;
  return TapControl(plate ? plate : cell, "command grid");
}

bool ScriptedPlayer::CastSkill(Handle<Unit> hero, Handle<Entity> target) {
  const Handle<ActiveSkill> skill = hero->survivalActor ? hero->survivalActor->activeSkill : nullptr;
  if (!skill || !skill->data || skill->remainingCooldown() > 0) return false;
  const float before = skill->remainingCooldown();
  if (!PressCommand(hero, UnitCommandType::CastSkill)) return false;
  SelectionManager& selection = *SelectionManager::Instance();
  if (selection.IsSpecialSelectionMode()) {
    // The skill asks for its target: a tap on it, or on the ground beneath it.
    if (touches()) {
      if (Alive(target)) TapWorld(PositionOf(target), target->entityConfigId(), 1);
    } else if (selection.selectionMode() == SelectionMode::SelectEntityAsTarget)
      selection.SetTarget(target, selection.issueCommand);
    else
      selection.SetPosition(PositionOf(target), selection.issueCommand);
    // A target that the skill will not take: the grid's cancel.
    EntityCommandCellContainer& grid = *UIPanelManager::Instance()->GetPanel<EntityCommandPanel>()->cellContainer;
    if (selection.IsSpecialSelectionMode() && !touches()) grid.ResetPanel(true);
    if (selection.IsSpecialSelectionMode() && touches()) {
      for (int slot = 0; slot < EntityCommandCellContainer::kCellCount; ++slot) {
        const Ref<CommandButtonConfig> button = grid.GetCommand(slot);
        if (button && button->commandButtonType == CommandButtonType::Cancel) TapCommandCell(grid, slot);
      }
    }
  }
  run_.RunFrames(1);
  return skill->remainingCooldown() != before || IsBusyWith(hero, UnitCommandType::CastSkill);
}

int ScriptedPlayer::Cook(Handle<Entity> kitchen, int runs) {
  const Handle<ProductionFacilityPopup> screen = OpenScreen(kitchen, "Cooking");
  if (!screen) return 0;
  // The dishes that feed most first, each as often as the camp can pay for it.
  const Handle<ProductionFacilityCellContainer> recipes = screen->productionCellContainer;
  List<int> order;
  for (int index = 0; recipes->GetRecipeAt(index); ++index) order.Add(index);
  order.SortBy([&](int index) {
    const Ref<CookingConfig> dish = recipes->GetRecipeAt(index).As<CookingConfig>();
    return dish ? -dish->foodValue : 0.0f;
  });
  const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance();
  int queued = 0;
  for (const int index : order) {
    const Ref<ProductionConfig> recipe = recipes->GetRecipeAt(index);
    // A finger taps only the dishes that it cooks.
    if (touches() && (queued >= runs || !camp->IsIngredientsEnough(*recipe))) continue;
    ChooseRecipe(screen, index);
    while (queued < runs && camp->IsIngredientsEnough(*recipe)) {
      const int before = screen->Facility()->productionQueue().count();
      PressProduce(screen);
      if (screen->Facility()->productionQueue().count() == before) break;
      ++queued;
    }
  }
  CloseScreen(screen);
  return queued;
}

bool ScriptedPlayer::Craft(Handle<Entity> workshop, const std::string& itemId) {
  const Handle<ProductionFacilityPopup> screen = OpenScreen(workshop, "Crafting");
  if (!screen) return false;
  bool queued = false;
  const Handle<ProductionFacilityCellContainer> recipes = screen->productionCellContainer;
  for (int index = 0; recipes->GetRecipeAt(index) && !queued; ++index) {
    const Ref<CraftingConfig> recipe = recipes->GetRecipeAt(index).As<CraftingConfig>();
    if (!recipe || recipe->result_id != itemId || !SurvivalMainCamp::Instance()->IsIngredientsEnough(*recipe)) continue;
    ChooseRecipe(screen, index);
    const int before = screen->Facility()->productionQueue().count();
    PressProduce(screen);
    queued = screen->Facility()->productionQueue().count() > before;
  }
  CloseScreen(screen);
  return queued;
}

void ScriptedPlayer::KeepTools() {
  // A hero whose tool broke has a new one made, and makes it itself.
  const Handle<Entity> workshop = EntityManager::Instance()->GetAllEntities().Find(
      [](Handle<Entity> entity) { return entity->IsCraftingFacility() && Alive(entity); });
  if (!workshop) return;
  const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance();
  for (const Handle<Unit>& hero : Heroes()) {
    const std::string tool = tools_.Get(hero->id());
    if (tool.empty() || IsBusyWith(hero, UnitCommandType::InteractWithFacility)) continue;
    const bool holds = hero->survivalActor->inventory->GetItemQuantity(tool) > 0 ||
                       (hero->activeWeapon() && hero->activeWeapon()->weaponConfig->id == tool);
    if (holds || camp->GetItemQuantity(tool) > 0 || !Craft(workshop, tool)) continue;
    Note(fmt::format("{} makes a new {}", hero->entityConfigId(), tool));
    Order(hero, workshop);
  }
}

bool ScriptedPlayer::PlaceGhost(Vec3 near) {
  BuildingModeManager& mode = *BuildingModeManager::Instance();
  if (!mode.currentFacilityMarker()) return false;
  // Dragged about the spot, ring by ring, until it fits; then the tick. By touches the ghost goes where the ground
  // is tapped.
  for (int ring = 0; ring < 5; ++ring) {
    for (int step = 0; step < 8; ++step) {
      const Handle<FacilityMarker> ghost = mode.currentFacilityMarker();
      if (!ghost) return false;
      const float angle = static_cast<float>(step) * kPi / 4;
      const float radius = BuildingModeManager::GRID_SIZE * static_cast<float>(ring);
      const Vec3 spot = near + Vec3(std::sin(angle), 0, std::cos(angle)) * radius;
      if (!touches()) {
        ghost->SetPosition(spot, false);
      } else if (!TapWorld(spot, "ground for the ghost")) {
        continue;
      }
      if (!ghost->IsValidLocation()) continue;
      if (!touches()) {
        mode.HandleOnConfirmBuild();
      } else {
        const auto tick = [&mode]() -> Handle<SceneObject> {
          const Handle<FacilityMarker> shown = mode.currentFacilityMarker();
          const Handle<FacilityMarkerHudControl> control =
              shown ? shown->GetComponentInChildren<FacilityMarkerHudControl>() : nullptr;
          const Handle<EntityHUD> hud = control ? control->HUD() : nullptr;
          const Handle<HUDAction> confirm = hud ? hud->actions.ElementAtSafe(1) : nullptr;
          return confirm ? confirm->object() : nullptr;
        };
        if (!TapControl(tick, "tick of the ghost")) return false;
      }
      // A refusal comes as a message, which a tap puts away.
      const Handle<MessagePopup> refusal = PopupManager::Instance()->CurrentPopup().As<MessagePopup>();
      if (refusal && touches()) CloseScreen(refusal);
      if (refusal && !touches()) PopupManager::Instance()->HidePopup(refusal);
      return !refusal;
    }
  }
  return false;
}

bool ScriptedPlayer::Build(const Ref<BuildingConfig>& building, Vec3 near) {
  BuildingModeManager& mode = *BuildingModeManager::Instance();
  // The hammer on the command bar, the building's card, and its ghost put down.
  if (!touches()) {
    mode.EnterBuildMode(BuildingModeManager::BuildingMode::Construction);
    BuildingModeEventArgs choice;
    choice.selectedConfig = building;
    mode.HandleOnBuildingModePanelResponded(choice);
  } else if (!ChooseByTouches(building)) {
    if (mode.isOn()) LeaveBuildModeByTouches();
    return false;
  }
  const int sites = mode.constructionCount();
  const bool built = PlaceGhost(near) && mode.constructionCount() > sites;
  if (!touches()) {
    mode.ExitBuildMode();
  } else if (mode.isOn()) {
    LeaveBuildModeByTouches();
  }
  return built;
}

bool ScriptedPlayer::ChooseByTouches(const Ref<BuildingConfig>& building) {
  BuildingModeManager& mode = *BuildingModeManager::Instance();
  const Handle<EntityCommandPanel> bar = UIPanelManager::Instance()->GetPanel<EntityCommandPanel>();
  if (!bar || !bar->buildModeButton) return false;
  const Handle<Button> hammer = bar->buildModeButton->GetComponentInChildren<Button>();
  if (!TapControl(hammer ? hammer->object() : nullptr, "build button") || !mode.isOn()) return false;
  const Handle<BuildingModePanel> panel = UIPanelManager::Instance()->GetPanel<BuildingModePanel>();
  if (!panel) return false;
  // The tab of its kind, then its card.
  BuildingSelectView& list = *panel->buildingSelectView;
  const int tab = static_cast<int>(building->filter_type);
  if (!TapControl(list.optionCellContainer->cells().ElementAtSafe(tab), "building tab")) return false;
  BuildingCellContainer& cards = *list.buildingCellContainer;
  int index = -1;
  for (int i = 0; i < cards.GetNumberOfCell(); ++i) {
    if (cards.GetBuildingConfig(i) == building) index = i;
  }
  if (!TapControl([&cards, index] { return cards.cells().ElementAtSafe(index); }, "building card")) return false;
  if (const Handle<MessagePopup> refusal = PopupManager::Instance()->CurrentPopup().As<MessagePopup>()) {
    CloseScreen(refusal);
    return false;
  }
  return mode.currentFacilityMarker() != nullptr;
}

void ScriptedPlayer::LeaveBuildModeByTouches() {
  const Handle<BuildingModePanel> panel = UIPanelManager::Instance()->GetPanel<BuildingModePanel>();
  TapControl(panel && panel->exitButton ? panel->exitButton->object() : nullptr, "exit of building mode");
}

bool ScriptedPlayer::Repair(Handle<Entity> wreck) {
  const Ref<ProductionConfig> recipe = RepairOf(wreck);
  if (!recipe || !SurvivalMainCamp::Instance()->IsIngredientsEnough(*recipe)) return false;
  // A tap on the wreck opens the fan of its display, whose one button opens the screen; there the repair and its
  // button.
  Handle<ProductionFacilityPopup> screen;
  if (touches()) {
    screen = OpenScreen(wreck, "Repair");
  } else {
    SelectionManager& selection = *SelectionManager::Instance();
    selection.DeselectAllEntities();
    selection.SelectEntity(wreck, true, true);
    if (const Handle<HUDAction> action = DisplayAction(wreck, "Repair")) action->HandleOnClickButton();
    screen = PopupManager::Instance()->FindActivePopup<ProductionFacilityPopup>();
  }
  if (!screen) {
    DeselectAll();
    return false;
  }
  ChooseRecipe(screen, 0);
  const Handle<SurvivalProductionFacility> works = screen->Facility();
  const int before = works ? works->productionQueue().count() : 0;
  PressProduce(screen);
  const bool queued = works && works->productionQueue().count() > before;
  if (IsOpen(screen)) CloseScreen(screen);
  return queued;
}

void ScriptedPlayer::DeselectAll() {
  SelectionManager& selection = *SelectionManager::Instance();
  if (selection.selectedEntities.empty()) return;
  if (!touches()) return selection.DeselectAllEntities();
  const Handle<CharSelectPanel> bar = UIPanelManager::Instance()->GetPanel<CharSelectPanel>();
  if (bar && bar->deselectButton) TapControl(bar->deselectButton->object(), "deselect button");
}

bool ScriptedPlayer::EnlargeCamp(Handle<Entity> banner) {
  if (!PressCommand(banner, UnitCommandType::ShowFacilityPopup)) return false;
  Handle<MainCampCarPopup> screen;
  (void)run_.AdvanceUntil(
      [&] { return (screen = PopupManager::Instance()->CurrentPopup().As<MainCampCarPopup>()) != nullptr; }, 2);
  bool done = false;
  if (screen && !touches()) {
    screen->UpgradeMainCamp();
    done = true;
  } else if (screen) {
    // Its upgrade button, which closes the screen once the upgrade is queued.
    constexpr int kUpgradeButton = 1;
    const Handle<Button> upgrade = screen->buttons.ElementAtSafe(kUpgradeButton);
    done = TapControl(upgrade ? upgrade->object() : nullptr, "upgrade button");
    if (IsOpen(screen)) CloseScreen(screen);
  }
  DeselectAll();
  return done;
}

List<Handle<Entity>> ScriptedPlayer::Wrecks() const {
  if (style_.repair.empty()) return {};
  return EntityManager::Instance()->GetAllEntities().Where([&](Handle<Entity> entity) {
    return Alive(entity) && entity->GetComponent<SurvivalRepairable>() &&
           style_.repair.Contains(entity->entityConfigId());
  });
}

void ScriptedPlayer::Mend() {
  lacking_.clear();
  const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance();
  for (const Handle<Entity>& wreck : Wrecks()) {
    const Handle<SurvivalRepairable> repairable = wreck->GetComponent<SurvivalRepairable>();
    if (repairable->productionQueue().empty()) {
      const Ref<ProductionConfig> recipe = RepairOf(wreck);
      if (recipe && !camp->IsIngredientsEnough(*recipe)) {
        // Its materials are gathered first until the camp can pay.
        for (const auto& [item, amount] : recipe->ingredients) {
          if (camp->GetItemQuantity(item) < amount) lacking_.Add(item);
        }
        continue;
      }
      // A tap on ground that no one has explored finds nothing there: a hero goes to look first.
      if (touches() && Unexplored(PositionOf(wreck))) {
        const Handle<Unit> scout = Nearest(Heroes(), PositionOf(wreck));
        if (scout && !IsBusyWith(scout, UnitCommandType::Move)) MoveTo(scout, PositionOf(wreck));
        continue;
      }
      if (!Repair(wreck)) continue;
      Note("queues the repair of the " + wreck->entityConfigId());
    }
    // One hero works at it, sent by a tap on the ring of the repair.
    const List<Handle<Unit>> heroes = Heroes();
    const auto mending = [](Handle<Unit> hero) {
      const Handle<Entity> target = CommandTarget(hero);
      return IsBusyWith(hero, UnitCommandType::InteractWithFacility) && target &&
             target->GetComponent<SurvivalRepairable>();
    };
    if (heroes.Any([&](Handle<Unit> hero) { return mending(hero) && CommandTarget(hero) == wreck; })) continue;
    // Each wreck has a hero of its own.
    const List<Handle<Unit>> free = heroes.Where([&](Handle<Unit> hero) { return !mending(hero); });
    const List<Handle<Unit>> menders =
        free.count() > 1 ? free.Where([this](Handle<Unit> hero) { return hero != cook_; }) : free;
    const Handle<Unit> mender = Nearest(menders, PositionOf(wreck));
    if (!mender) continue;
    Order(mender, wreck);
    if (IsBusyWith(mender, UnitCommandType::InteractWithFacility))
      Note(fmt::format("{} goes to mend the {}", mender->entityConfigId(), wreck->entityConfigId()));
  }
}

void ScriptedPlayer::Journey() {
  const Handle<MapLocation> goal = FindLocation(style_.journeyTo);
  if (!goal) return;
  const Vec3 destination = goal->object()->position();
  EntityManager& registry = *EntityManager::Instance();
  const Handle<Entity> base = registry.BaseStation();
  const Handle<Entity> car = registry.MainCampCar();
  if (base) {
    if (Distance(PositionOf(base), destination) <= style_.arrivedWithin) {
      journeyDone_ = true;
      return Note("makes camp at " + style_.journeyTo);
    }
    // The banner's command packs the camp onto its wagon.
    if (const Handle<Entity> banner = registry.TransformationFacility(); banner && !packing_) {
      packing_ = PressCommand(banner, UnitCommandType::TransformToCar);
      if (packing_) Note("packs the camp");
    }
    return;
  }
  if (!car) return;
  packing_ = false;
  if (Distance(PositionOf(car), destination) > style_.arrivedWithin) {
    const Handle<Unit> wagon = car.As<Unit>();
    if (!IsBusyWith(wagon, UnitCommandType::Move)) MoveTo(wagon, destination);
  } else if (!IsBusyWith(car.As<Unit>(), UnitCommandType::TransformToBase)) {
    // Its one command, then the ghost of the camp put down on open ground.
    if (PressCommand(car, UnitCommandType::TransformToBase) && PlaceGhost(destination)) Note("unpacks the wagon");
    if (BuildingModeManager::Instance()->isOn() && touches()) {
      LeaveBuildModeByTouches();
    } else if (BuildingModeManager::Instance()->isOn()) {
      BuildingModeManager::Instance()->ExitBuildMode();
    }
  }
  // The squad keeps up with the wagon.
  for (const Handle<Unit>& hero : Heroes()) {
    if (DistanceBetween(hero, car) > style_.escortWithin && !IsBusyWith(hero, UnitCommandType::Move))
      MoveTo(hero, PositionOf(car));
  }
}

// The play.

StageData::GameState ScriptedPlayer::Play(double seconds) {
  using GameState = StageData::GameState;
  // The stage may end in the middle of a touch, and a lost one goes on to the hub by itself: its end is heard as it
  // comes, and from then on the player's hands rest.
  end_ = std::make_shared<GameState>(GameState::Normal);
  const PropertyListener<GameState> heard(nullptr,
                                          [end = end_](const PropertyChangingExtendedEventArgs<GameState>& change) {
                                            if (*end == GameState::Normal) *end = change.newValue;
                                          });
  PropertyChangingNotifier::Instance()->ListenToProperty<GameState>(StageDataManager::Instance(), "gameState", heard);
  *end_ = StageDataManager::Instance()->gameState();
  for (double played = 0; played < seconds && !over(); played += kThinkInterval) {
    Think();
    run_.Advance(kThinkInterval);
  }
  if (StageDataManager::Exists())
    PropertyChangingNotifier::Instance()->UnlistenToProperty<GameState>(StageDataManager::Instance(), "gameState",
                                                                        heard);
  return *end_;
}

void ScriptedPlayer::Note(const std::string& line) {
  const Handle<SurvivalTimeManager> clock = SurvivalTimeManager::Instance();
  diary_.Add(fmt::format("day {} {:04.0f}: {}", clock->Day(), clock->DayTime(), line));
}

void ScriptedPlayer::NoteStanding() {
  List<std::string> parts;
  for (const Handle<Entity>& entity : EntityManager::Instance()->GetAllEntities()) {
    const bool boss = entity.As<Unit>() && IsBoss(entity);
    if (Alive(entity) && entity->hitPoint() &&
        (entity->IsHero() || boss || entity->IsBaseStation() || entity->IsMainCampCar()))
      parts.Add(fmt::format("{} {:.0f}{}", entity->entityConfigId(), entity->hitPoint()->value(),
                            boss || entity->IsMainCampCar() ? " " + entity->entityState() : ""));
    if (entity->IsMainCampCar()) {
      const Vec3 at = PositionOf(entity);
      parts.Add(fmt::format("at {:.0f},{:.0f}", at.x, at.z));
    }
  }
  const Vec3 base = EntityManager::Instance()->Base() ? PositionOf(EntityManager::Instance()->Base()) : Vec3();
  const List<std::string> enemies = Enemies().Select([&](Handle<Entity> enemy) {
    return fmt::format("{} {:.0f}", enemy->entityConfigId(), Distance(PositionOf(enemy), base));
  });
  Note(fmt::format("food {:.0f}; {}; enemies: {}", StageDataManager::Instance()->Food(), Join(parts, ", "),
                   Join(enemies, ", ")));
}

bool ScriptedPlayer::ReadDialogue() {
  const Handle<DialogBubblePanel> panel = UIPanelManager::Instance()->GetPanel<DialogBubblePanel>();
  const Handle<CutSceneDialogBubble> bubble =
      panel && panel->IsShowingBubble() ? panel->currentBubble.As<CutSceneDialogBubble>() : nullptr;
  if (!bubble) return false;
  // A tap on the bubble shows the whole page, the next tap turns it.
  if (touches())
    TapControl(bubble->object(), "dialogue bubble");
  else
    bubble->HandleOnClickButton();
  return true;
}

bool ScriptedPlayer::FollowTutorial() {
  if (!style_.newcomer || !touches() || !TutorialManager::Exists()) return false;
  const Handle<TutorialUI> overlay = TutorialManager::Instance()->currentTutorialUI();
  if (!overlay || !overlay->active || !overlay->object()->activeInHierarchy()) return false;
  const auto shown = [](Handle<SceneObject> object) { return object && object->activeInHierarchy(); };
  List<std::string> lines;
  for (int i = 0; i < overlay->hintTexts.count(); ++i) {
    if (shown(overlay->hintTextGOs.ElementAtSafe(i)) && overlay->hintTexts[i]) lines.Add(overlay->hintTexts[i]->text());
  }
  const std::string hint = Join(lines, " ");
  if (hint != hint_) {
    hint_ = hint;
    triesAtHint_ = 0;
    if (!hint.empty()) Note("reads the hint: " + hint);
  }
  ++triesAtHint_;
  const Vec2 screen(Screen::width(), Screen::height());
  // A page that a tap anywhere turns.
  if (shown(overlay->tapAnywhere) || (overlay->helpPageImage && shown(overlay->helpPageImage->object()))) {
    TapAt(screen / 2);
    return true;
  }
  // The control that it lifts above its mask, with the pointer beside it.
  if (overlay->content) {
    for (const Handle<Button>& copy : overlay->content->GetComponentsInChildren<Button>()) {
      if (!shown(copy->object())) continue;
      // The plan goes where the ground is tapped, as the hint says, if the tick will not take it where it stands.
      if (triesAtHint_ > 2 && hint.find("Tap the ground") != std::string::npos) {
        const Handle<Entity> base = EntityManager::Instance()->Base();
        if (base) {
          const Vec3 camp = PositionOf(base);
          const Vec3 away = (raidFrom_.magnitude() > 0.1f ? raidFrom_ - camp : Vec3(0, 0, -1)).WithY(0).normalized();
          const Vec3 spot = camp + Quat::AngleAxis(triesAtHint_ * 40.0f, Vec3::up) * away * 5;
          if (const std::optional<Vec2> at = ClearOnScreen(spot)) TapAt(*at);
        }
      }
      TapControl(copy->object(), "tutorial's " + copy->object()->name());
      return true;
    }
  }
  const bool pointing = shown(overlay->pressIcon);
  const bool hole = overlay->unmaskImage && shown(overlay->unmaskImage->object());
  if (!pointing && !hole) return true;
  const Vec2 marked = hole ? MiddleOf(overlay->unmaskImage->object()) : MiddleOf(overlay->pressIcon);
  if (hint.starts_with("Drag") || hint.find(" Drag ") != std::string::npos) {
    const Handle<CharSelectPanel> bar = UIPanelManager::Instance()->GetPanel<CharSelectPanel>();
    if (hint.find("cards") != std::string::npos && bar) {
      // From the first card across to the last.
      const Handle<SceneObject> first = bar->GetStatusCellTransform(0);
      const Handle<SceneObject> last = bar->GetStatusCellTransform(Heroes().count() - 1);
      if (first && last) Stroke(MiddleOf(first), MiddleOf(last) - MiddleOf(first));
    } else {
      // The ground, from the marked place the way the hand moves.
      Stroke(marked, Vec2(-screen.x * 0.3f, 0));
    }
    return true;
  }
  TapAt(marked);
  return true;
}

void ScriptedPlayer::Think() {
  if (FollowTutorial()) return;
  // A screen that holds the stage and that nothing here means to use is closed.
  if (touches() && Time::scale() == 0) {
    if (const Handle<UIPopup> screen = PopupManager::Instance()->CurrentPopup()) CloseScreen(screen);
  }
  if (++thoughts_ % kThoughtsBetweenNotes == 0) NoteStanding();
  if (ReadDialogue()) return;
  if (Heroes().empty() || !EntityManager::Instance()->Base()) return;
  KeepFed();
  // Touches take time, in which the squad may have fallen or the camp gone.
  if (Heroes().empty() || !EntityManager::Instance()->Base()) return;
  if (!cook_ || !Alive(cook_)) {
    // Whoever cooks best; the kitchen's speed follows the cook.
    List<Handle<Unit>> heroes = Heroes();
    heroes.SortBy([](Handle<Unit> hero) {
      const Ref<CharacterConfig> row =
          GameConfigManager::Instance()->characterConfig.GetDict().Get(hero->entityConfigId());
      return row ? -row->cooking : 0;
    });
    cook_ = heroes.front();
  }
  AssignTools();
  const Vec3 base = PositionOf(EntityManager::Instance()->Base());
  const List<Handle<Unit>> heroes = Heroes();
  UpdateHunt();
  const List<Handle<Entity>> threats = Enemies().Where([&](Handle<Entity> enemy) {
    if (Distance(PositionOf(enemy), base) <= style_.guardRadius) return true;
    // A boss is fought on the squad's terms: all together and fit, or not at all.
    if (IsQuarry(enemy)) return hunting_;
    return heroes.Any([&](Handle<Unit> hero) { return DistanceBetween(hero, enemy) <= style_.heroGuardRadius; });
  });
  if (!hunting_ && threats.empty()) {
    // Back to the camp, out of a boss's way, to heal.
    const Handle<Entity> boss = Enemies().Find([this](Handle<Entity> enemy) { return IsQuarry(enemy); });
    for (const Handle<Unit>& hero : heroes) {
      if (boss && DistanceBetween(hero, boss) < style_.heroGuardRadius * 2 && !IsBusyWith(hero, UnitCommandType::Move))
        MoveTo(hero, base + (base - PositionOf(boss)).normalized() * 4);
    }
  }
  if (!threats.empty()) {
    raidFrom_ = PositionOf(Nearest(threats, base));
    return Fight(threats);
  }
  if (FollowMarker()) return;
  if (!style_.goTo.empty()) return GoTo();
  KeepTools();
  Mend();
  if (!style_.journeyTo.empty() && !journeyDone_) return Journey();
  Fortify();
  Gather();
}

std::optional<ScriptedPlayer::GroundWarning> ScriptedPlayer::WarningOf(Handle<Entity> boss) {
  for (const Handle<MoveTelegraph>& telegraph : boss->object()->GetComponentsInChildren<MoveTelegraph>()) {
    if (!telegraph->showing() || !telegraph->marker) continue;
    // What is drawn: a ring as wide as its particles, or a lane as long and wide as the box they fill.
    const Handle<SceneObject> marker = telegraph->marker;
    const List<Handle<ParticleSystem>> drawn = marker->GetComponentsInChildren<ParticleSystem>();
    GroundWarning warning;
    warning.from = PositionOf(boss);
    warning.ahead = boss->object()->forward().WithY(0).normalized();
    const Handle<ParticleSystem> box =
        drawn.Find([](Handle<ParticleSystem> each) { return each->shape == EmitterShape::Box; });
    if (box) {
      warning.ring = false;
      warning.reach = box->boxSize.z;
      warning.width = box->boxSize.x;
    } else {
      for (const Handle<ParticleSystem>& each : drawn) warning.reach = std::max(warning.reach, each->startSize.max / 2);
    }
    return warning;
  }
  return std::nullopt;
}

bool ScriptedPlayer::Dodge(Handle<Unit> hero, const GroundWarning& warning) {
  constexpr float kClear = 1.5f;
  Vec3 offset = PositionOf(hero) - warning.from;
  offset.y = 0;
  if (warning.ring) {
    if (offset.magnitude() >= warning.reach + kClear * 0.5f) return false;
    const Vec3 away = offset.magnitude() > 0.01f ? offset.normalized() : Vec3(0, 0, -1);
    if (IsBusyWith(hero, UnitCommandType::Move)) return true;
    MoveTo(hero, warning.from + away * (warning.reach + kClear));
    Note(hero->entityConfigId() + " steps out of the red ring");
    return true;
  }
  const float along = Dot(offset, warning.ahead);
  const Vec3 side = offset - warning.ahead * along;
  if (along < -1 || along > warning.reach + 1 || side.magnitude() > warning.width / 2 + kClear * 0.5f) return false;
  const Vec3 across = side.magnitude() > 0.01f ? side.normalized() : Vec3(warning.ahead.z, 0, -warning.ahead.x);
  if (IsBusyWith(hero, UnitCommandType::Move)) return true;
  MoveTo(hero, PositionOf(hero) + across * (warning.width + kClear));
  Note(hero->entityConfigId() + " runs across the red lane");
  return true;
}

List<std::string> ScriptedPlayer::BuildingsTheObjectivesName() const {
  const auto lower = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  List<std::string> named;
  for (const auto& [id, objective] : StageDataManager::Instance()->MissionData()->missionObjectives) {
    if (objective->cleared) continue;
    const std::string says = lower(LocalizationManager::Localize(objective->desc));
    for (const Ref<BuildingConfig>& row : GameConfigManager::Instance()->buildingConfig.GetDict().Values()) {
      // What the building list offers: its tabs leave out where the camp itself unpacks.
      if (row->filter_type == BuildingFilterType::Transform || row->level > StageDataManager::Instance()->BaseLevel())
        continue;
      const std::string name = lower(LocalizationManager::Localize(row->displayName()));
      if (!name.empty() && says.find(name) != std::string::npos && !named.Contains(row->metadataId))
        named.Add(row->metadataId);
    }
  }
  return named;
}

bool ScriptedPlayer::IsQuarry(Handle<Entity> enemy) const {
  return IsBoss(enemy) || style_.hunt.Contains(enemy->entityConfigId());
}

void ScriptedPlayer::UpdateHunt() {
  const CharacterControlManager& squad = *CharacterControlManager::Instance();
  const Handle<Entity> boss = Enemies().Find([this](Handle<Entity> enemy) { return IsQuarry(enemy); });
  if (!boss) {
    hunting_ = false;
    return;
  }
  // What the heroes who are fit to fight have left, against what the boss has left. Once under way, the hunt goes on
  // while the odds are good or the squad has half of the strength that it set out with.
  float strength = 0;
  for (const Handle<Unit>& hero : squad.aliveSurvivalCharacters) {
    if (Health(hero) >= style_.retreatBelow) strength += hero->hitPoint()->value();
  }
  const float odds = strength / std::max(1.0f, boss->hitPoint()->value());
  const bool everyone = squad.aliveSurvivalCharacters.count() == squad.survivalCharacters.count();
  const bool fit =
      squad.aliveSurvivalCharacters.All([&](Handle<Unit> hero) { return Health(hero) >= style_.huntAbove; });
  if (!hunting_ && everyone && (fit || odds >= style_.huntOdds)) {
    hunting_ = true;
    huntStrength_ = strength;
    Note("the squad goes after the boss");
  } else if (hunting_ && odds < style_.huntOdds / 2 && strength < huntStrength_ / 2) {
    hunting_ = false;
    Note("the squad falls back from the boss");
  }
}

void ScriptedPlayer::Fight(const List<Handle<Entity>>& threats) {
  const Handle<Entity> boss = threats.Find([this](Handle<Entity> enemy) { return IsQuarry(enemy); });
  // A newcomer sees only the warnings on the ground; the others know the boss's ways.
  const std::optional<GroundWarning> warning = style_.newcomer && boss ? WarningOf(boss) : std::nullopt;
  if (warning && !sawWarning_)
    Note(warning->ring ? "sees a red ring round the boss" : "sees a red lane ahead of the boss");
  sawWarning_ = static_cast<bool>(warning);
  const bool bossDefends =
      style_.newcomer ? warning && warning->ring : boss && boss->entityState().find("Defend") != std::string::npos;
  const List<Handle<Unit>> heroes = Heroes();
  const Vec3 base = PositionOf(EntityManager::Instance()->Base());
  for (const Handle<Unit>& hero : heroes) {
    if (warning && !warning->ring) {
      // A lane: whoever stands in it runs across it; the others fight on.
      if (Dodge(hero, *warning)) continue;
    }
    if (boss && Health(hero) < style_.retreatBelow && DistanceBetween(hero, boss) < style_.heroGuardRadius) {
      // Home to heal while the others hold the boss.
      if (!IsBusyWith(hero, UnitCommandType::Move)) MoveTo(hero, base + (base - PositionOf(boss)).normalized() * 4);
      continue;
    }
    if (hero == cook_ && IsBusyWith(hero, UnitCommandType::InteractWithFacility) &&
        !threats.Any([&](Handle<Entity> enemy) { return DistanceBetween(hero, enemy) < style_.heroGuardRadius; }))
      continue;
    // A curled-up boss takes no harm and strikes back all round once it has been hit often enough: everyone steps
    // out of its reach, and those who shoot from afar then provoke it from there.
    if (bossDefends && warning) {
      // Out of the ring; and those whose weapons reach that far rouse it from there.
      if (IsBusyWith(hero, UnitCommandType::Move)) continue;
      if (Dodge(hero, *warning)) continue;
      const bool reaches = hero->activeWeapon() && hero->activeWeapon()->weaponConfig->range >= warning->reach;
      if (reaches && !IsBusyWith(hero, UnitCommandType::Attack)) Order(hero, boss);
      continue;
    }
    if (bossDefends) {
      if (IsBusyWith(hero, UnitCommandType::Move)) continue;
      if (DistanceBetween(hero, boss) < style_.stepBack * 0.9f) {
        Vec3 away = PositionOf(hero) - PositionOf(boss);
        away.y = 0;
        away = away.magnitude() > 0.01f ? away.normalized() : Vec3(0, 0, -1);
        MoveTo(hero, PositionOf(boss) + away * style_.stepBack);
      } else if (Shoots(hero) && !IsBusyWith(hero, UnitCommandType::Attack)) {
        Order(hero, boss);
      }
      continue;
    }
    const List<Handle<Entity>> reachable =
        threats.Where([&](Handle<Entity> enemy) { return hero->CanTargetEntity(enemy); });
    // The one nearest the camp goes first, unless something is already at the hero's throat.
    const Handle<Entity> close = Nearest(reachable, PositionOf(hero));
    const Handle<Entity> target =
        close && DistanceBetween(hero, close) < style_.closeQuarters ? close : Nearest(reachable, base);
    if (!target) continue;
    if (!bossDefends && DistanceBetween(hero, target) < 6 && CastSkill(hero, target)) {
      Note(fmt::format("{} casts at {}", hero->entityConfigId(), target->entityConfigId()));
      continue;
    }
    const Handle<Entity> current = CommandTarget(hero);
    const bool attacking = IsBusyWith(hero, UnitCommandType::Attack) || IsBusyWith(hero, UnitCommandType::CastSkill);
    if (attacking && Alive(current) && threats.Contains(current)) continue;
    Order(hero, target);
  }
}

void ScriptedPlayer::AssignTools() {
  // As many heroes as there are tools of a kind, in squad order, gather with them; the cook keeps its hands free.
  const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance();
  for (const std::string& tool : {std::string("axe"), std::string("pickaxe")}) {
    int tools = static_cast<int>(camp->GetItemQuantity(tool));
    for (const Handle<Unit>& hero : Heroes()) {
      if (hero->survivalActor) tools += static_cast<int>(hero->survivalActor->inventory->GetItemQuantity(tool));
    }
    int given = 0;
    for (const auto& entry : tools_) given += entry.value == tool ? 1 : 0;
    for (const Handle<Unit>& hero : Heroes()) {
      if (given >= tools) break;
      if (hero == cook_ || tools_.Contains(hero->id())) continue;
      tools_[hero->id()] = tool;
      ++given;
      Note(fmt::format("{} takes the {}", hero->entityConfigId(), tool));
    }
  }
}

bool ScriptedPlayer::FollowMarker() {
  // The flag that the story puts up is where the squad is wanted.
  const Handle<Entity> flag =
      EntityManager::Instance()->GetEntities({.entityConfigId = "maplocation_indicator"}).ElementAtSafe(0);
  if (!flag) return false;
  const List<Handle<Unit>> heroes = Heroes();
  const auto there = [&](Handle<Unit> hero) { return DistanceBetween(hero, flag) <= style_.markerWithin; };
  // By touches the heroes set out one after another, and the first to arrive must not call the others off: the march
  // goes on until all are there.
  if (touches() ? heroes.All(there) : heroes.Any(there)) return false;
  for (const Handle<Unit>& hero : heroes) {
    if (there(hero) || IsBusyWith(hero, UnitCommandType::Move)) continue;
    // A tap on what stands at the flag would be an order for it: a finger taps the ground just short of it.
    Vec3 towards = PositionOf(hero) - PositionOf(flag);
    towards.y = 0;
    const Vec3 spot = touches() && towards.magnitude() > 0.01f
                          ? PositionOf(flag) + towards.normalized() * (style_.markerWithin * 0.6f)
                          : PositionOf(flag);
    MoveTo(hero, spot);
  }
  return true;
}

void ScriptedPlayer::Fortify() {
  const Handle<Entity> base = EntityManager::Instance()->Base();
  if (!base || !base->IsBaseStation()) return;
  const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance();
  // A bigger camp, when the story wants one: the banner's screen, and its upgrade button.
  if (StageDataManager::Instance()->BaseLevel() < style_.baseLevel) {
    const Handle<Entity> banner = EntityManager::Instance()->TransformationFacility();
    const Handle<SurvivalProductionFacility> works =
        banner ? banner->object()->GetComponentInChildren<SurvivalProductionFacility>() : nullptr;
    const Ref<FacilityUpgradeConfig> upgrade = works ? works->GetUpgrade() : nullptr;
    if (upgrade && works->productionQueue().empty() && camp->IsIngredientsEnough(*upgrade) && EnlargeCamp(banner) &&
        !works->productionQueue().empty())
      Note("enlarges the camp");
    if (works && !works->productionQueue().empty()) return;
  }
  // What the story asks for comes first, beside the camp.
  for (const std::string& wanted : style_.newcomer ? BuildingsTheObjectivesName() : style_.build) {
    if (built_.Contains(wanted)) continue;
    const Ref<BuildingConfig> row = GameConfigManager::Instance()->buildingConfig.GetDict().Values().Find(
        [&](const Ref<BuildingConfig>& each) { return each->metadataId == wanted; });
    if (!row || !camp->IsIngredientsEnough(*row)) return;
    if (!Build(row, PositionOf(base) + Vec3(6, 0, -4))) return;
    built_.Add(wanted);
    return Note("builds a " + wanted);
  }
  // Towers before the camp, on the side that the last raid came from, while the camp can pay for them.
  if (towersBuilt_ >= style_.towers) return;
  List<Ref<BuildingConfig>> towers =
      GameConfigManager::Instance()->buildingConfig.GetDict().Values().Where([&](const Ref<BuildingConfig>& row) {
        return row->filter_type == BuildingFilterType::Combat && row->show_aura &&
               row->level <= StageDataManager::Instance()->BaseLevel() && camp->IsIngredientsEnough(*row);
      });
  if (towers.empty()) return;
  towers.SortBy([](const Ref<BuildingConfig>& row) { return -row->level; });
  Vec3 side = raidFrom_ - PositionOf(base);
  side.y = 0;
  side = side.magnitude() > 0.01f ? side.normalized() : Vec3(0, 0, -1);
  const float spread = towersBuilt_ % 2 == 0 ? 1 : -1;
  const Vec3 across = Vec3(side.z, 0, -side.x) * spread * 4;
  if (!Build(towers.front(), PositionOf(base) + side * 7 + across)) return;

  ++towersBuilt_;
  Note(fmt::format("builds a {}", towers.front()->metadataId));
}

bool ScriptedPlayer::CanGather(Handle<Unit> hero, Handle<Entity> entity) const {
  const Handle<SurvivalResource> resource = entity.As<SurvivalResource>();
  if (!resource || !Alive(entity) || resource->quantity() <= 0 || !resource->entityConfig()->collectableByHero)
    return false;
  // A box that opens for a video is left alone: it pays nothing that the stage needs.
  if (entity.As<SurvivalVideoAdBox>()) return false;
  const List<std::string> tools = resource->requireEquipmentIds();
  const std::string mine = tools_.Get(hero->id());
  if (tools.empty()) return mine.empty();
  return tools.Any([&](const std::string& tool) { return tool == mine || tool == "steel_" + mine; });
}

void ScriptedPlayer::Gather() {
  // The touches before this took time, in which the camp may have fallen.
  const Handle<Entity> camp = EntityManager::Instance()->Base();
  if (!camp) return;
  const Vec3 base = PositionOf(camp);
  const List<Handle<Entity>> resources = EntityManager::Instance()->GetAllEntities().Where([&](Handle<Entity> entity) {
    return entity->IsResource() && (Distance(PositionOf(entity), base) <= style_.gatherRadius || Wanted(entity));
  });
  for (const Handle<Unit>& hero : Heroes()) {
    if (hero == cook_ && IsBusyWith(hero, UnitCommandType::InteractWithFacility)) continue;
    const Ref<UnitCommandArgs> command = CommandOf(hero);
    if (command && command->commandType == UnitCommandType::Collect && Alive(CommandTarget(hero))) continue;
    if (command && command->commandType != UnitCommandType::Attack && command->commandType != UnitCommandType::Move)
      continue;
    // What the story asks for first, however far; else whatever is nearest.
    const List<Handle<Entity>> mine = resources.Where([&](Handle<Entity> each) { return CanGather(hero, each); });
    const List<Handle<Entity>> wanted = mine.Where([&](Handle<Entity> each) { return Wanted(each); });
    const Handle<Entity> target = Nearest(wanted.empty() ? mine : wanted, PositionOf(hero));
    if (target) Order(hero, target);
  }
}

bool ScriptedPlayer::Wanted(Handle<Entity> entity) const {
  const Handle<SurvivalResource> resource = entity.As<SurvivalResource>();
  return resource && (style_.gather.Contains(resource->itemId()) || lacking_.Contains(resource->itemId()));
}

void ScriptedPlayer::GoTo() {
  const Handle<MapLocation> place = FindLocation(style_.goTo);
  if (!place) return;
  for (const Handle<Unit>& hero : Heroes()) {
    if (!IsBusyWith(hero, UnitCommandType::Move) && Distance(PositionOf(hero), place->object()->position()) > 2)
      MoveTo(hero, place->object()->position());
  }
}

void ScriptedPlayer::KeepFed() {
  const double now = Time::sinceSceneLoad();
  if (!cook_ || now < nextCooking_ || StageDataManager::Instance()->Food() >= style_.hungryBelow) return;
  // A newcomer in the tutorial's stages opens the kitchen when the tutorial leads there, or when the food runs short.
  constexpr float kShortOfFood = 40;
  if (style_.newcomer && TutorialManager::Exists() && !TutorialManager::Instance()->TutorialPassed() &&
      StageDataManager::Instance()->Food() >= kShortOfFood)
    return;
  const Handle<Entity> kitchen = EntityManager::Instance()->GetAllEntities().Find(
      [](Handle<Entity> entity) { return entity->IsCookingFacility() && Alive(entity); });
  if (!kitchen) return;
  const int queued = Cook(kitchen, 3);
  if (queued == 0) return;
  Note(fmt::format("{} cooks {} dishes at food {:.0f}", cook_->entityConfigId(), queued,
                   StageDataManager::Instance()->Food()));
  Order(cook_, kitchen);
  nextCooking_ = now + kCookingPause;
}

}  // namespace tide
