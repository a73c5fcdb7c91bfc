/*
 * Turns what happens to the entity at the root of its object into sounds, by playing the setup
 * named after each event. OnEntityCreated finds the entity and calls the virtual SetupEvent, and
 * removal calls RemoveEvent; an override calls its parent's version first and undoes in the one
 * what it added in the other. The plays started here skip a name that has no setup, so content
 * decides which events are heard, while a sound asked for by an animation clip is logged as an
 * error if it is missing.
 */
#include "game/presentation/audio/entity_sfx.h"

#include "game/combat/attacker_component.h"
#include "game/data/combat/weapon_config.h"
#include "game/survival/resources/survival_resource.h"
#include "game/units/control/selection_manager.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/units/unit.h"

namespace tide {

namespace {

/// Empty for a routine that makes no sound.
std::string SoundOfRoutine(const Unit& unit, Unit::RoutineType routine) {
  switch (routine) {
    case Unit::RoutineType::Attack:
      // The weapon's attackType becomes part of the name: a type of "Bow" would play "Attack_Bow".
      // If no setup has that name, nothing falls back to the plain "Attack", which is for a unit
      // without an active weapon.
      return unit.activeWeapon() ? "Attack_" + unit.activeWeapon()->weaponConfig->attackType : "Attack";
    case Unit::RoutineType::CollectResource: return "Collect";
    case Unit::RoutineType::Craft: return "Craft";
    case Unit::RoutineType::Cook: return "Cook";
    case Unit::RoutineType::Move: return "Move";
    case Unit::RoutineType::Follow: return "Follow";
    default: return {};
  }
}

bool AnswersTaps(const Entity& entity) { return entity.IsHero() || entity.IsMainCampCar(); }

}  // namespace

REFLECT(EntitySFX) {}

REFLECT(UnitSFX) {}

REFLECT(ResourcesSFX) {}

REFLECT(PlayerUnitSFX) {}

void EntitySFX::OnEntityCreated() {
  // An entity may be revived without having disappeared.
  OnEntityDisappearing();
  entity_ = RTSExtensions::GetRootEntity(object());
  if (entity_->newEntity()) Play("EntityCreated", true);
  SetupEvent(*entity_);
}

void EntitySFX::OnEntityDisappearing() {
  // None before the first creation. The handle is kept after removal, so the next OnEntityCreated
  // removes the subscriptions once more before it adds new ones.
  if (entity_) RemoveEvent(*entity_);
}

void EntitySFX::SetupEvent(Entity& entity) {
  entity.EntityDeath.Add(this, [this] { Play("UnitDeath", true); });
  entity.EntityBeingAttacked.Add(this, [this] {
    if (!entity_->IsInViewFrustumWhenBeingAttacked) Play("BeingAttacked", true);
  });
  entity.EntityDisappearing.Add(this, [this] { Play("UnitDisappear", true); });
  ListenToAnimationEvents(entity.object(), true);
}

void EntitySFX::RemoveEvent(Entity& entity) {
  entity.EntityDeath.RemoveAll(this);
  entity.EntityBeingAttacked.RemoveAll(this);
  entity.EntityDisappearing.RemoveAll(this);
  ListenToAnimationEvents(entity.object(), false);
}

void EntitySFX::ListenToTaps(bool listen) {
  const Handle<SelectionManager> selection = SelectionManager::Instance();
  if (!selection) return;
  // Removing first leaves one subscription however often listening is switched on, so one tap
  // plays one sound.
  selection->EntitySelectedByTap.RemoveAll(this);
  if (!listen) return;
  selection->EntitySelectedByTap.Add(this, [this](const EntitySelectionEventArgs& args) {
    // The manager reports taps on other entities too, hence the comparison.
    if (args.entity == entity_) Play("OnSelected", true);
  });
}

void UnitSFX::SetupEvent(Entity& entity) {
  Super::SetupEvent(entity);
  // The new state itself is the name of the setup.
  entity.EntityStateChanged.Add(this, [this](const EntityStateChangedEventArgs& args) { Play(args.to, true); });
}

void UnitSFX::RemoveEvent(Entity& entity) {
  Super::RemoveEvent(entity);
  entity.EntityStateChanged.RemoveAll(this);
}

void ResourcesSFX::SetupEvent(Entity& entity) {
  Super::SetupEvent(entity);
  // An entity that is not a SurvivalResource keeps just the sounds of the base class.
  if (const auto resource = Handle(&entity).As<SurvivalResource>()) {
    resource->ResourceOnCollect.Add(this, [this] { Play("ResourceOnCollect", true); });
  }
}

void ResourcesSFX::RemoveEvent(Entity& entity) {
  Super::RemoveEvent(entity);
  if (const auto resource = Handle(&entity).As<SurvivalResource>()) resource->ResourceOnCollect.RemoveAll(this);
}

void PlayerUnitSFX::SetupEvent(Entity& entity) {
  Super::SetupEvent(entity);
  if (const Handle<Unit> unit = RTSExtensions::GetRootUnit(object())) {
    unit->UnitRoutineChanged.Add(this, [this](Unit& sender, const Unit::UnitRoutineEventArgs& args) {
      // A routine without a sound gives an empty name, which is dropped here because it could
      // match a setup that was left unnamed.
      if (const std::string sound = SoundOfRoutine(sender, args.type); !sound.empty()) Play(sound, true);
    });
  }
  // Heroes and the main camp car answer taps; other units still sound on a change of routine.
  if (AnswersTaps(entity)) ListenToTaps(true);
}

void PlayerUnitSFX::RemoveEvent(Entity& entity) {
  Super::RemoveEvent(entity);
  if (const Handle<Unit> unit = RTSExtensions::GetRootUnit(object())) unit->UnitRoutineChanged.RemoveAll(this);
  if (AnswersTaps(entity)) ListenToTaps(false);
}

}  // namespace tide
