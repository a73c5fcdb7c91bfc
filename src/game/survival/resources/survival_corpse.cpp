/*
 * Gives a corpse the look of the dead unit and moves its collider to where the body lies, then
 * moves the collider back when the entity disappears. The player's kind also carries the hero's
 * record and fills its storage from it. The enemy's kind runs a timer from creation and disappears
 * when that ends.
 */
#include "game/survival/resources/survival_corpse.h"

#include "engine/anim/clip_player.h"
#include "engine/physics/collider.h"
#include "game/core/geometry/collider_extensions.h"
#include "game/core/timing/timer.h"
#include "game/data/game_formula.h"
#include "game/data/general_config.h"
#include "game/survival/items/survival_item_storage.h"
#include "game/survival/resources/survival_resource.h"
#include "game/world/entity/highlight_helper.h"
#include "game/world/entity/replace_model.h"
#include "game/world/records/survival_records.h"

namespace tide {

REFLECT(SurvivalCorpse) {
  FIELD(colliderOffset);
  METHOD(test);
}
REFLECT(SurvivalPlayerCorpse) {}
REFLECT(SurvivalEnemyCorpse) {}

void SurvivalCorpse::SetModel(const std::string& path) {
  if (path.empty()) return;
  Entity& body = *entity();
  if (const Handle<ClipPlayer> animation = ReplaceModel(body, path)->GetComponentInChildren<ClipPlayer>(true)) {
    animation->Play("dead", PlayMode::StopAll);
  }
  // Read after the model is replaced and before the shift, since this is the value that gets
  // restored. With the default offset, a centre at (0, 1, 0) moves to (0, 1, -0.5).
  colliderCenter_ = GetCenter(body.entityCollider());
  SetCenter(body.entityCollider(), *colliderCenter_ + colliderOffset);
  const Handle<HighlightHelper> highlight = body.highlightHelper();
  if (highlight && highlight->HighlightGO()) highlight->HighlightGO()->SetLocalPosition(colliderOffset);
}

void SurvivalCorpse::OnEntityDisappearing() {
  // Empty if no model was ever set, and then there is nothing to move back.
  if (colliderCenter_) SetCenter(entity()->entityCollider(), *colliderCenter_);
}

void SurvivalCorpse::test() { FitToRenderer(GetComponentInChildren<Collider>(), object()); }

Handle<SurvivalItemStorage> SurvivalPlayerCorpse::itemStorage() const {
  return entity()->GetComponentInChildren<SurvivalItemStorage>(true);
}

void SurvivalPlayerCorpse::SetActorData(Ref<SurvivalActorData> actorData) {
  actorData_ = std::move(actorData);
  // Read through the member, because the parameter has just been moved from.
  const Ref<SurvivalInventoryData> inventory = actorData_ ? actorData_->inventory : nullptr;
  List<Ref<SurvivalItemData>> carried;
  if (inventory && inventory->storageData) carried = SavableListHelper::ToItemList(*inventory->storageData);
  // A hero without a record or inventory passes an empty list here, and no change event is raised
  // either way.
  itemStorage()->SetItemData(carried);
}

Handle<SurvivalResource> SurvivalEnemyCorpse::resource() const { return GetComponent<SurvivalResource>(); }

void SurvivalEnemyCorpse::OnEntityCreated() {
  Timer::StartOrResumeTimer(decayTimer, {this, &SurvivalEnemyCorpse::Decay},
                            GameFormula::generalConfig().corpseDecayTime, false);
}

void SurvivalEnemyCorpse::OnEntityDisappearing() {
  Super::OnEntityDisappearing();
  // The field is cleared before the timer stops, so a second call finds nothing left to stop.
  if (const Ref<Timer> timer = std::exchange(decayTimer, nullptr)) timer->Stop();
}

void SurvivalEnemyCorpse::Decay() { entity()->DisappearDirectly(true); }

}  // namespace tide
