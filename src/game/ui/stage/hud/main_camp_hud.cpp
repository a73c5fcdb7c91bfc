/*
 * Gives the main camp its storage button and turns changes of its storage into bubbles. The
 * storage's event fills a queue, and a routine that runs while the component is enabled empties
 * it, one item id per tick. InitFacilityHUDAction must have found the bubble and the camp's entity
 * before the handler accepts a change.
 */
#include "game/ui/stage/hud/main_camp_hud.h"

#include "game/data/game_config_manager.h"
#include "game/data/survival/survival_item_config.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/framework/bubbles/ui_bubble.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/hud/hud_action.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/world/entity/entity.h"
#include "game/world/registry/entity_manager.h"

namespace tide {

constexpr float kBubbleInterval = 0.1f;

REFLECT(MainCampHUD) { FIELD(addRes); }

bool MainCampHUD::ShouldUpdatePosition() const {
  // A bubble that is still visible keeps the display following the camp, even when the base class
  // would let it rest.
  return (addRes && addRes->CanvasGroupAlpha() > 0) || Super::ShouldUpdatePosition();
}

REFLECT(MainCampHudControl) { FIELD(resourceBoxIcon); }

void MainCampHudControl::InitFacilityHUDAction() {
  Super::InitFacilityHUDAction();
  if (facilityHUD_) {
    facilityHUD_->AddAction(resourceBoxIcon, {this, &Self::OpenResourceBox}, 0)->object()->SetName("MainCamp");
    facilityHUD_->ShowAntions(false);
  }
  // Removed before mainCamp_ is replaced, so running this again leaves a single subscription, on
  // the present camp.
  if (mainCamp_) mainCamp_->StorageItemQuantityChanged.Remove(this, &Self::HandleOnItemQuantityChanged);
  mainCamp_ = SurvivalMainCamp::Instance();
  if (mainCamp_) mainCamp_->StorageItemQuantityChanged.Add(this, &Self::HandleOnItemQuantityChanged);
  mainCampEntity_ = EntityManager::Instance()->MainCamp();
  addResBubble_ = hud_.As<MainCampHUD>() ? hud_.As<MainCampHUD>()->addRes : nullptr;
}

void MainCampHudControl::OnEnable() {
  Super::OnEnable();
  showRoutine_.Stop();
  showRoutine_ = StartRoutine(ShowQueuedChanges());
}

void MainCampHudControl::OnDisable() {
  showRoutine_.Stop();
  // Changes not yet shown are dropped, so they do not pop up late when the component is enabled
  // again.
  itemQuantityChangedEventArgsCache_.clear();
  Super::OnDisable();
}

void MainCampHudControl::OnTeardown() {
  // The present instance may differ from the camp subscribed to, so the handler is removed from
  // both.
  if (const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance()) {
    camp->StorageItemQuantityChanged.Remove(this, &Self::HandleOnItemQuantityChanged);
  }
  if (mainCamp_) mainCamp_->StorageItemQuantityChanged.Remove(this, &Self::HandleOnItemQuantityChanged);
  Super::OnTeardown();
}

void MainCampHudControl::HandleOnItemQuantityChanged(SurvivalItemStorage&,
                                                     const StorageItemQuantityChangedEventArgs& args) {
  if (!addResBubble_ || !mainCampEntity_ || mainCampEntity_->isDead() || !args.item) return;
  // A change that happens out of view is not queued, so it is not shown later either.
  if (!CameraGestureControl::Instance()->IsTargetInViewFrustum(mainCampEntity_->object())) return;
  itemQuantityChangedEventArgsCache_.Add(args);
}

Routine MainCampHudControl::ShowQueuedChanges() {
  while (true) {
    co_await WaitRealSeconds(kBubbleInterval);
    if (itemQuantityChangedEventArgsCache_.empty() || !addResBubble_) continue;
    // A copy, because RemoveAll below deletes this entry while its predicate still compares
    // against it.
    const StorageItemQuantityChangedEventArgs first = itemQuantityChangedEventArgsCache_[0];
    addResBubble_->Show(UIResourceManager::Instance()->GetResourceIcon(first.item->itemIcon),
                        first.quantityChanged > 0);
    // Drops each queued change of the same item, not just the one shown. With +5 wood, -2 wood and
    // +1 stone queued, one bubble shows wood as a gain, the -2 gets none, and stone follows on the
    // next tick.
    itemQuantityChangedEventArgsCache_.RemoveAll(
        [&](const StorageItemQuantityChangedEventArgs& change) { return change.item->id == first.item->id; });
  }
}

}  // namespace tide
