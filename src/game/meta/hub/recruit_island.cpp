/*
 * Runs the hub scene: it sets the stage managers up with saving, fog and game over switched off,
 * places the selected heroes and follows later changes of the selection. OnFirstFrame subscribes
 * to the profile and registers OnStageRestored, which creates the first squad. A later change is
 * compared with selectedCharacters_ and split into SendAway and BringIn, which share
 * destinations_, the place held by each hero id. A separate routine shows creatures from cleared
 * stages on the hologram table.
 */
#include "game/meta/hub/recruit_island.h"

#include "engine/anim/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/core/global_var.h"
#include "game/core/property_changing_notifier.h"
#include "game/core/random_util.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/meta/hub/fortress_hologram_table_effect.h"
#include "game/meta/hub/recruit_island_selectables.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/building/nav_mesh_collider_cut.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_item_manager.h"
#include "game/ui/framework/bubbles/ui_bubble.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/map/map_location.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/player_char.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(RecruitIsland) {
  FIELD(playCharWalkInAnimation);
  FIELD(charPositions);
  FIELD(entrance);
  FIELD(exit);
  FIELD(table);
  FIELD(specificWeapons).RefersTo("SurvivalItemConfig");
}

namespace {

constexpr float kShowingTime = 10;
constexpr float kFadeTime = 1;

PlayerSaveManager& Profile() { return *PlayerSaveManager::Instance(); }

/// With repeats.
List<std::string> CreaturesMet() {
  // Only cleared stages that have a config count. A creature unlocked by two of them is in the
  // list twice, which doubles its weight in the random pick.
  List<std::string> ids;
  for (const auto& [stageId, progress] : Profile().stageProgressData()) {
    const Ref<StageConfig> stage = GameConfigManager::Instance()->stageConfig.GetDict().Get(stageId);
    if (stage && progress->cleared) ids.AddRange(stage->unlockFortressHologram);
  }
  return ids;
}

void HoldOnly(Unit& unit, const std::string& itemId) {
  const Ref<SurvivalWeaponData> weapon = SurvivalItemManager::Instance()->CreateItem<SurvivalWeaponData>(itemId);
  // The weapon is made first, so an id that yields none leaves the hero's own inventory as it was.
  if (!weapon) return;
  SurvivalActorInventory& inventory = *unit.survivalActor->inventory;
  // Walks a copy, because RemoveItem changes the inventory during the loop.
  for (const Ref<SurvivalItemData>& item : inventory.GetItemData().Copy()) inventory.RemoveItem(item);
  inventory.AddItem(weapon);
  unit.survivalActor->EquipWeapon(weapon, true, true);
}

}  // namespace

Handle<RecruitIsland> RecruitIsland::instance() { return RunState<Handle<RecruitIsland>>(); }

void RecruitIsland::OnWake() { RunState<Handle<RecruitIsland>>() = this; }

void RecruitIsland::OnFirstFrame() {
  StageDataManager& stage = *StageDataManager::Instance();
  stage.UseDummyStageData();
  CharacterControlManager::Instance()->willGameOver = false;
  StageSaveManager::Instance()->enableSaveLoad = false;
  stage.SetEnableFog(false);
  stage.SetIsNewGame(false);

  PropertyChangingNotifier::Instance()->ListenToProperty<List<std::string>>(
      &Profile(), "SelectedCharacters", {this, &RecruitIsland::OnUpdateSelectedCharacters});
  // OnUpdateSelectedCharacters compares against this list, so it has to hold the squad before the
  // first change arrives.
  selectedCharacters_ = Profile().SelectedCharacters();
  // The heroes are created when this routine runs, not in the first frame itself.
  StageSaveManager::Instance()->AddSaveRestoreRoutine<&RecruitIsland::OnStageRestored>(
      this, GlobalVar::SaveRestoreExecuteOrder::GameState);
  // Completes the walk that SendAway orders: a unit is removed when it enters the exit's trigger.
  // Other entities are ignored.
  exit->TriggerEnter.Add(this, [this](const LocationTriggerEventArgs& args) {
    if (const Handle<Unit> unit = args.entity.As<Unit>()) RemovePlayerCharacter(unit);
  });
  ShowConvertedPointsOnce();
  StartFortressHologarmEffect();
}

void RecruitIsland::OnStageRestored() {
  CameraGestureControl::Instance()->EnableTransformGesture(false);
  CameraGestureControl::Instance()->overrideOnTouch = true;
  CreateMultiplePlayerCharacters(selectedCharacters_, charPositions);
}

void RecruitIsland::ShowConvertedPointsOnce() {
  PlayerSaveManager& profile = Profile();
  // The limit is inclusive: a profile that comes from 1.0.6 still gets the message. One without a
  // valid previous version does not.
  const bool migrated = profile.previousSaveVersion.Valid() && profile.previousSaveVersion <= GameVersion("1.0.6");
  if (!migrated || profile.convertedCharExp <= 0) return;
  const std::string message =
      LocalizationManager::Instance()->Format("char_point_converted_msg", profile.convertedCharExp);
  const PopupManager::Buttons buttons{{nullptr, "OK"}};
  PopupManager::Instance()->ShowMessagePopup("char_point_converted_title", message, nullptr, buttons, nullptr, true);
  // Keeps the message from coming back, as long as the current save version is above the limit
  // tested above.
  profile.previousSaveVersion = GameVersion(PlayerSaveManager::playerSaveVersion);
}

// The squad.

Handle<Unit> RecruitIsland::GetUnitWithCharId(const std::string& charId) const {
  // Null if the hero is not in the world, which both SendAway and BringIn test for. A hero still
  // on the way to the exit is found too.
  return EntityManager::Instance()->GetEntities({.entityConfigId = charId}).ElementAtSafe(0).As<Unit>();
}

Handle<SceneObject> RecruitIsland::CreatePlayerCharacter(const std::string& id, Vec3 pos) {
  const Handle<SceneObject> created = EntityFactory::Default()->CreatePlayerCharacter(id, pos, true, true);
  Unit& unit = *created->GetComponent<Unit>();
  if (const auto cut = unit.GetComponentInChildren<NavMeshColliderCut>()) cut->SetEnabled(false);
  unit.entityData->willGenerateCorpse = false;
  // The target takes the hero's own height, so the hero turns to the table without tilting. For a
  // hero at height 0 and a table at height 1, the point looked at is at height 0.
  created->LookAt(table->position().WithY(created->position().y));
  unit.warmProjectileWeapon = false;
  // The bubbles over a hero's head are made for the world of a stage: in the hub they would stand in front of the
  // menus, so the hub's heroes keep their words and gains to themselves.
  if (unit.playerChar) {
    unit.playerChar->talkingBubble = nullptr;
    unit.playerChar->addResBubble = nullptr;
  }
  for (const Handle<UIBubble>& bubble : unit.GetComponentsInChildren<UIBubble>(true))
    bubble->object()->SetActive(false);
  // A hero reacts to touch only with both a model animation and a collider. The component sits on
  // the collider's object and finds its unit through the parents.
  if (unit.modelAnimation && unit.entityCollider()) {
    unit.entityCollider()->AddOrGetComponent<RecruitIslandSelectableCharAnim>();
  }
  return created;
}

void RecruitIsland::CreateMultiplePlayerCharacters(const List<std::string>& charList,
                                                   const List<Handle<MapLocation>>& positions) {
  // Hero i goes to positions[i], so there must be at least as many positions as heroes.
  for (int i = 0; i < charList.count(); ++i) {
    const Handle<SceneObject> created = CreatePlayerCharacter(charList[i], positions[i]->position());
    StartRoutine(OnCharacterAdded(created->GetComponent<Unit>(), positions[i]));
  }
}

void RecruitIsland::RemovePlayerCharacter(Handle<Unit> unit) {
  // Corpse, revival and effect are switched off before the unit disappears, so that it leaves
  // nothing behind.
  unit->entityData->willGenerateCorpse = false;
  unit->SetCanBeRevived(false);
  unit->SetDisappearEffect(EntityDisappearEffect::None);
  unit->DisappearDirectly(true);
}

Routine RecruitIsland::OnCharacterAdded(Handle<Unit> unit, Handle<MapLocation> dest) {
  const std::string id = unit->entityConfigId();
  unit->object()->SetPosition(dest->position());
  // The place is claimed before the wait, so a search for a free place during that frame passes it
  // over.
  destinations_[id] = dest;
  co_await NextFrame();
  // The hero may have been sent away or given another place during the wait. The map then no
  // longer holds `dest` for this id, and the rest is skipped.
  if (destinations_.Get(id) != dest) co_return;

  const int index = charPositions.IndexOf(dest);
  // Places count from 0 but the clips from 1: the hero at charPositions[0] gets "menu_idle1".
  unit->overridedIdleAnimations = {
      {fmt::format("menu_idle{}", index + 1), 1.0f}, {"idle", 0.5f}, {"idle1", 0.1f}, {"idle2", 0.1f}};
  // specificWeapons may be shorter than charPositions. A missing or empty entry leaves heroes the
  // weapon they came with.
  if (const std::string weapon = specificWeapons.ElementAtSafe(index); !weapon.empty()) HoldOnly(*unit, weapon);
}

void RecruitIsland::OnUpdateSelectedCharacters() {
  const List<std::string> selection = Profile().SelectedCharacters();
  // Departures come first, to free places for the newcomers. If A and B fill two places and the
  // selection becomes B and C, A's place is released and C takes it.
  for (const std::string& id : selectedCharacters_) {
    if (!selection.Contains(id)) SendAway(id);
  }
  for (const std::string& id : selection) {
    if (!selectedCharacters_.Contains(id)) BringIn(id);
  }
  // Replaced only at the end, because both loops compare with the former squad.
  selectedCharacters_ = selection;
}

void RecruitIsland::SendAway(const std::string& id) {
  // The place is free at once, even while the hero is still walking to the exit.
  destinations_.Remove(id);
  const Handle<Unit> unit = GetUnitWithCharId(id);
  if (!unit) return;
  playCharWalkInAnimation ? unit->commandReceiver->IssueMoveCommand(exit->position()) : RemovePlayerCharacter(unit);
}

void RecruitIsland::BringIn(const std::string& id) {
  const List<Handle<MapLocation>> taken = destinations_.Values();
  // The first free place in the order of charPositions. If all are taken, the hero is not brought
  // in.
  const Handle<MapLocation> place = charPositions.Find([&](Handle<MapLocation> one) { return !taken.Contains(one); });
  if (!place) return;
  Handle<Unit> unit = GetUnitWithCharId(id);
  // A hero chosen again before reaching the exit is still in the world. That unit is sent back to
  // a place, rather than a second one created.
  if (!unit) {
    unit = CreatePlayerCharacter(id, place->position())->GetComponent<Unit>();
    // The unit is created at its place and then moved to the entrance, from where the order below
    // walks it in.
    if (playCharWalkInAnimation) unit->object()->SetPosition(entrance->position());
  }
  if (playCharWalkInAnimation) {
    unit->commandReceiver->IssueMoveCommand(place->position());
    destinations_[id] = place;
  } else {
    StartRoutine(OnCharacterAdded(unit, place));
  }
}

// The hologram table.

void RecruitIsland::StartFortressHologarmEffect() {
  // There is one table, so a running show is stopped before another starts on it.
  slideShow_.Stop();
  if (FortressHologramTableEffect::instance()) slideShow_ = StartRoutine(HologramSlideShow());
}

void RecruitIsland::StopFortressHologarmEffect() {
  // The fade is a routine of the table, not of this component, so the call below does not cut it
  // short.
  if (const auto hologram = FortressHologramTableEffect::instance()) hologram->FadeObjectHologram(false, 0.2f);
  StopAllRoutines();
}

Routine RecruitIsland::HologramSlideShow() {
  const List<std::string> pool = CreaturesMet();
  const Handle<FortressHologramTableEffect> hologram = FortressHologramTableEffect::instance();
  // The mode is read only between creatures, so a show under way plays to its end after the text
  // comes up. An empty pool ends the routine at once.
  while (!pool.empty() && hologram->displayMode() != FortressHologramTableEffect::DisplayMode::Canvas) {
    co_await ShowHologram(GameConfigManager::Instance()->entityConfig[RandomUtil::GetRandomElement(pool)]);
    // A pause after the creature has faded out. With 5 seconds of idle, 5 of attack and 1 of
    // fading before it, a new creature comes about every 21 seconds.
    co_await WaitSeconds(kShowingTime);
  }
}

Routine RecruitIsland::ShowHologram(Ref<EntityConfig> creature) {
  const Handle<FortressHologramTableEffect> hologram = FortressHologramTableEffect::instance();
  hologram->ShowObjectHologram(true, creature->templatePath);
  hologram->HandleObjectHologramAnim("idle");
  hologram->FadeObjectHologram(true, kFadeTime);

  // The fade-in runs within this first half. A creature without a weapon or an attack clip stays
  // in "idle" for the second half as well.
  co_await WaitSeconds(kShowingTime / 2);
  const Ref<WeaponConfig> weapon = creature->weaponConfigs().ElementAtSafe(0);
  if (weapon && !weapon->attackAnim.empty()) hologram->HandleObjectHologramAnim(weapon->attackAnim.front());
  co_await WaitSeconds(kShowingTime / 2);

  hologram->FadeObjectHologram(false, kFadeTime);
  // Waits the fade out, so that the caller goes on only when the model is gone from sight.
  co_await WaitSeconds(kFadeTime);
}

}  // namespace tide
