/*
 * Makes parts of the hub react to touch. A touched hero puts the own weapon away and plays a clip
 * with another weapon model in hand, until ReturnToIdle undoes this; running_ blocks further
 * touches meanwhile. A touched RecruitIslandSelectableMon toggles its renderer and has
 * RecruitIslandEasterEgg check whether all of them are on, which turns the hologram table to text
 * and so ends the slide show.
 */
#include "game/meta/hub/recruit_island_selectables.h"

#include "engine/anim/clip_player.h"
#include "engine/render/renderer.h"
#include "game/data/characters/character_config.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/game_config_manager.h"
#include "game/meta/hub/figure.h"
#include "game/meta/hub/fortress_hologram_table_effect.h"
#include "game/persistence/player_save_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/units/animation/animation_state_handler.h"
#include "game/units/states/entity_fsm.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(RecruitIslandSelectableCharAnim) { FIELD(animName); }
REFLECT(RecruitIslandSelectableMon) {}
REFLECT(RecruitIslandEasterEgg) {}

namespace {

/// The idle state would start another clip over the show, after a change of weapon or if its own ended in the fade.
void HoldIdleClip(Unit& unit) {
  unit.shouldUpdateAnimation = false;
  const Ref<AnimationState> idle =
      unit.animationStateHandler ? unit.animationStateHandler->currentAnimationState : nullptr;
  if (idle) idle->speed = 0;
}

}  // namespace

void RecruitIslandSelectableCharAnim::OnTouch() {
  if (std::exchange(running_, true)) return;
  const Handle<Unit> unit = GetComponentInParent<Unit>();
  const Ref<AnimationState> clip = unit && unit->modelAnimation ? unit->modelAnimation->GetState(animName) : nullptr;
  if (!clip) return;

  GameConfigManager& tables = *GameConfigManager::Instance();
  if (const Ref<WeaponConfig> weapon =
          tables.weaponConfig[tables.characterConfig[unit->entityConfigId()]->animWeaponId]) {
    weaponModel_ = GiveWeaponModel(unit->modelAnimation->object(), weapon->weaponModel);
  }
  // Only the model given above stays in the hand during the show. ReturnToIdle equips the former
  // weapon again.
  unit->survivalActor->UnequipWeapon(false, false, true);
  HoldIdleClip(*unit);
  // ClampForever holds the last pose, so the hero does not drop out of it in the moment before
  // ReturnToIdle takes over.
  unit->modelAnimation->CrossFadeQueued(animName, 0.3f, QueueMode::PlayNow, PlayMode::StopAll)->wrapMode =
      WrapMode::ClampForever;
  resetAnimRoutine_.Stop();
  resetAnimRoutine_ = StartRoutine(ReturnToIdle(unit, clip->length()));
}

Routine RecruitIslandSelectableCharAnim::ReturnToIdle(Handle<Unit> unit, float delay) {
  co_await WaitSeconds(delay);
  // The hero has never left that state, so a polite request would be turned down.
  unit->FsmSendEventDirectly(EntityFsm::StateNameToEventName(EntityFsmStateName::Idle));
  unit->survivalActor->EquipPreviousWeapon(true);
  EndShowcase();
}

void RecruitIslandSelectableCharAnim::EndShowcase() {
  Destroy(weaponModel_);
  running_ = false;
}

void RecruitIslandSelectableMon::OnWake() { mr_ = GetComponentInParent<Renderer>(); }

// The renderer's own flag is the state, so whatever is enabled in the scene starts as on.
bool RecruitIslandSelectableMon::isOn() const { return mr_->enabled(); }

void RecruitIslandSelectableMon::OnTouch() {
  mr_->SetEnabled(!isOn());
  // Asked after the toggle, so that the one just switched on counts.
  if (const Handle<RecruitIslandEasterEgg> egg = RecruitIslandEasterEgg::instance()) egg->CheckCondition();
}

void RecruitIslandEasterEgg::CheckCondition() {
  if (!mons_.All([](Handle<RecruitIslandSelectableMon> mon) { return mon->isOn(); })) return;
  FortressHologramTableEffect& hologram = *FortressHologramTableEffect::instance();
  hologram.ShowObjectHologram(false);
  // Both calls set the display mode, so the text has to come last for the table to stay in Canvas
  // mode.
  hologram.ShowCanvasHologram(true, fmt::format("Simulation id:{0}\nSimulation status: Active\n",
                                                PlayerSaveManager::Instance()->playerSave()->sessionCount));
}

}  // namespace tide
