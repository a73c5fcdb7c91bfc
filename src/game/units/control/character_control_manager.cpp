/*
 * Keeps the lists of heroes and of selected units in step with entity and selection events, and
 * runs the revival of fallen heroes. A created hero enters the roster and, if alive, the list of
 * the living; death takes him out of the latter and starts a countdown. Selection requests go to
 * `SelectionManager`, whose events then fill the lists here, while following is left to
 * `CameraGestureControl`. A manual countdown that runs out turns into an automatic one, which ends
 * in `AutoRevive`; the timer is held by the hero's stage record.
 */
#include "game/units/control/character_control_manager.h"

#include "game/core/timing/timer.h"
#include "game/data/game_config_manager.h"
#include "game/data/game_formula.h"
#include "game/data/general_config.h"
#include "game/stage/stage_state_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/ui/framework/views/ui_view_manager.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/selection_manager.h"
#include "game/world/entity/hit_point.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

namespace tide {

namespace {

// Gives none for entities outside the player's control, so callers need just one check. The entity
// itself must exist.
Handle<Unit> AsControllable(Handle<Entity> entity) {
  return entity->IsPlayerControllable() ? entity.As<Unit>() : nullptr;
}

bool IsManualReviveAvailable(const Unit& hero) {
  // With a limit of 2, counts 0 and 1 pass and 2 does not.
  return hero.isDead() &&
         hero.entityData->adReviveCount < GameConfigManager::Instance()->generalConfig()->adRevivePerCharLimit;
}

}  // namespace

REFLECT(CharacterControlManager) { FIELD(willGameOver); }

void CharacterControlManager::SingletonInitialize() {
  EntityManager::Instance()->EntityCreated.Add(this, &CharacterControlManager::OnEntityCreated);
  const Handle<SelectionManager> selection = SelectionManager::Instance();
  selection->EntitySelected.Add(this, &CharacterControlManager::OnEntitySelected);
  selection->EntityDeselected.Add(this, &CharacterControlManager::OnEntityDeselected);
}

// Roster.

void CharacterControlManager::OnEntityCreated(const EntityEventArgs& args) {
  const Handle<Unit> unit = AsControllable(args.entity);
  if (unit && unit->IsHero()) AddChar(unit);
}

void CharacterControlManager::AddChar(Handle<Unit> unit) {
  // A hero may come through here again while he is still in the roster, so both lists are checked
  // against duplicates.
  if (!survivalCharacters.Contains(unit)) survivalCharacters.Add(unit);
  if (!unit->isDead()) {
    unit->EntityWillDisappear.AddOnce(this, &CharacterControlManager::OnCharacterWillDisappear);
    if (!aliveSurvivalCharacters.Contains(unit)) aliveSurvivalCharacters.Add(unit);
  } else if (const Ref<CharacterStageData> record = GetCharacterStageData(unit)) {
    // A hero who arrives dead takes up his recorded state again. Without a reset, a countdown
    // already under way is not started anew.
    SetCharacterReviveState(unit, record->reviveState, false);
  }
  SurvivalCharacterAdded.SafeInvoke(*this, {unit});
}

// Leaves the hero in `survivalCharacters`, so that a dead one keeps his place in the roster and
// can still be found.
void CharacterControlManager::RemoveChar(Handle<Unit> unit) {
  unit->EntityWillDisappear.Remove(this, &CharacterControlManager::OnCharacterWillDisappear);
  aliveSurvivalCharacters.Remove(unit);
  if (unit->Selected()) DropFromSelection(unit);
  SurvivalCharacterRemoved.SafeInvoke(*this, {unit});
}

void CharacterControlManager::RemoveCharCompletely(Handle<Unit> unit) {
  // Done first, so that listeners to `SurvivalCharacterRemoved` already see a roster without him.
  survivalCharacters.Remove(unit);
  RemoveChar(unit);
}

Handle<Unit> CharacterControlManager::FindCharacter(const std::string& entityConfigId) const {
  return survivalCharacters.Find([&](Handle<Unit> hero) { return hero && hero->entityConfigId() == entityConfigId; });
}

// Selection and camera.

void CharacterControlManager::OnEntitySelected(const EntitySelectionEventArgs& args) {
  const Handle<Unit> unit = AsControllable(args.entity);
  if (!unit) return;
  selectedCharacters.Add(unit);
  if (!unit->IsHero()) return;
  selectedSurvivalCharacters.Add(unit);
  SurvivalCharacterSelected.SafeInvoke(*this, {unit});
}

void CharacterControlManager::OnEntityDeselected(const EntitySelectionEventArgs& args) {
  // Does not ask whether the player controls the unit, so one that lost this while selected still
  // leaves the lists.
  DropFromSelection(args.entity.As<Unit>());
}

void CharacterControlManager::DropFromSelection(Handle<Unit> unit) {
  selectedCharacters.Remove(unit);
  // Raised just when the hero was really in the list. If he is dropped at death and a deselection
  // event follows, listeners hear of it once.
  if (selectedSurvivalCharacters.Remove(unit)) SurvivalCharacterDeselected.SafeInvoke(*this, {unit});
}

void CharacterControlManager::SelectCharacter(int index, bool focus) {
  if (const Handle<Unit> unit = survivalCharacters.ElementAtSafe(index)) SelectCharacter(unit, focus);
}

void CharacterControlManager::SelectCharacter(Handle<Unit> unit, bool focus) {
  // Ends a follow even when `focus` is false; with `focus`, a new one starts below.
  CameraGestureControl::Instance()->UnfocusEntity();
  if (!unit->Selected()) SelectionManager::Instance()->SelectEntity(unit, false, true);
  if (focus) FocusCharacter(unit);
}

void CharacterControlManager::SelectAllCharacter() {
  SelectionManager::Instance()->SelectAllEntities({aliveSurvivalCharacters.begin(), aliveSurvivalCharacters.end()},
                                                  true);
}

void CharacterControlManager::SelectBaseRobot() {
  const Handle<Unit> car = EntityManager::Instance()->MainCampCar().As<Unit>();
  // Without a car, the present selection stays untouched.
  if (!car) return;
  DeselectAllCharacters();
  SelectCharacter(car, false);
}

void CharacterControlManager::DeselectCharacter(Handle<Unit> unit) {
  if (unit->Selected()) SelectionManager::Instance()->DeselectEntity(unit);
}

void CharacterControlManager::DeselectAllCharacters() { SelectionManager::Instance()->DeselectAllEntities(); }

bool CharacterControlManager::IsCharacterSelected(int index) const {
  const Handle<Unit> unit = survivalCharacters[index];
  return !unit->isDead() && unit->Selected();
}

void CharacterControlManager::FocusCharacter(int index) {
  // An index out of range yields no unit, which `FocusEntity` ignores.
  FocusCharacter(aliveSurvivalCharacters.ElementAtSafe(index));
}

void CharacterControlManager::FocusCharacter(Handle<Unit> unit) { CameraGestureControl::Instance()->FocusEntity(unit); }

bool CharacterControlManager::IsFocusingCharacter() const {
  const Handle<Entity> followed = CameraGestureControl::Instance()->FocusingEntity();
  // True for any followed entity that the player controls, not just for heroes.
  return followed && followed->IsPlayerControllable();
}

void CharacterControlManager::HideCharacterMenu() {
  if (UIViewManager::Exists()) UIViewManager::Instance()->RemoveView("CircleMenu");
}

// Death and revival.

void CharacterControlManager::OnCharacterWillDisappear(const EntityDeathEventArgs& args) {
  const Handle<Unit> hero = args.entity.As<Unit>();
  // Has to come before the check of the living below. With two alive, the first death leaves one
  // and the stage goes on; the second empties the list and ends it.
  RemoveChar(hero);
  SetCharacterReviveState(hero, CharacterReviveState::ManualReviveCountdown, true);
  if (!willGameOver || !aliveSurvivalCharacters.empty()) return;
  // A duration of 0 puts the camera on the fallen hero at once.
  StartRoutine(CameraGestureControl::Instance()->FlyToPosition(hero->object()->position(), 0));
  StageStateManager::Instance()->GameOver();
}

Ref<CharacterStageData> CharacterControlManager::GetCharacterStageData(Handle<Unit> unit) const {
  // A revival countdown goes on after its stage is left, and then finds its hero gone.
  if (!unit) return nullptr;
  const Handle<SurvivalActorBehaviour> actor = unit->survivalActor;
  // None as well for a unit without a survival actor or actor data; callers must check.
  return actor && actor->actorData ? actor->actorData->characterStageData : nullptr;
}

// The usual course after a death is manual countdown, automatic countdown, none. Each change
// replaces the running timer, and a call for a unit without a stage record does nothing.
void CharacterControlManager::SetCharacterReviveState(Handle<Unit> unit, CharacterReviveState state, bool resetTimer) {
  using enum CharacterReviveState;
  const Ref<CharacterStageData> record = GetCharacterStageData(unit);
  if (!record) return;
  if (state == ManualReviveCountdown && !IsManualReviveAvailable(*unit)) {
    state = AutoReviveCountdown;
    // A timer left from the manual countdown must not be resumed as the automatic one, whose
    // length and action differ.
    resetTimer = true;
  }
  // The record lets go of the timer before it is stopped, so the start below finds none and begins
  // afresh. Without a reset, the timer stays in the record and is resumed.
  if (record->timer && (resetTimer || state == None)) std::exchange(record->timer, nullptr)->Stop();

  if (state == ManualReviveCountdown) {
    // Runs when the player has let the time pass: the hero then waits for the automatic revival,
    // with a full new countdown.
    const Action<> giveUp{this, [this, unit] { SetCharacterReviveState(unit, AutoReviveCountdown, true); }};
    Timer::StartOrResumeTimer(record->timer, giveUp, GameConfigManager::Instance()->generalConfig()->adReviveInterval,
                              false);
  } else if (state == AutoReviveCountdown) {
    const Action<> revive{this, [this, unit] { AutoRevive(unit); }};
    Timer::StartOrResumeTimer(record->timer, revive, GameFormula::GetAutoReviveTime(*unit), false);
  }
  // The actor exists here, since the record was reached through it.
  unit->survivalActor->SetReviveState(state);
}

void CharacterControlManager::AutoRevive(Handle<Unit> unit) {
  // The countdown may outlast the hero.
  if (!unit) return;
  unit->Revive(GameFormula::GetAutoReviveHP(unit->hitPoint()->maxValue(), *unit));
  // Stops and drops the timer that led here, so a later death starts from a clean record.
  SetCharacterReviveState(unit, CharacterReviveState::None, true);
}

void CharacterControlManager::AdRevive(Handle<Unit> unit) {
  // Counts toward the limit that `IsManualReviveAvailable` checks. Once it is reached, the next
  // death goes straight to the automatic countdown.
  ++unit->entityData->adReviveCount;
  unit->Revive(GameFormula::GetAdReviveHP(unit->hitPoint()->maxValue(), *unit));
  // Also ends a countdown still running, which would otherwise revive the hero a second time.
  SetCharacterReviveState(unit, CharacterReviveState::None, true);
}

}  // namespace tide
