/*
 * Keeps a group of workers collecting from the nearest suitable resource inside an aura. Restoring
 * takes over the saved workers and looks for a target, and the first idle state starts a timer
 * that refills the group. Resources entering or leaving the area change the target, and each
 * change ends in new commands or, with nothing left, in the death of the workers. A worker that
 * finishes a command brings control back to IssueCollectCommand.
 */
#include "game/survival/facilities/resource_collector.h"

#include "game/core/global_var.h"
#include "game/core/timing/timer.h"
#include "game/data/entities/entity_config.h"
#include "game/persistence/stage_save_manager.h"
#include "game/survival/resources/survival_resource.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/states/entity_fsm.h"
#include "game/world/entity/collision_trigger.h"
#include "game/world/game_utils.h"
#include "game/world/registry/entity_factory.h"

namespace tide {

namespace {

constexpr float kRefillInterval = 5;

bool IsCollecting(const Entity& worker, const std::string& itemId) {
  const Handle<SurvivalResource> resource =
      worker.currentCommand() ? worker.commandTargetEntity().As<SurvivalResource>() : nullptr;
  // Compares the item and not the resource itself, so a worker busy at another source of the same
  // item counts as collecting.
  return resource && resource->itemId() == itemId;
}

}  // namespace

REFLECT(ResourceCollector) {}

void ResourceCollector::OnWake() {
  Super::OnWake();
  // The aura is used without a null test from here on, so the object needs one among its children.
  effectAura_ = GetComponentInChildren<EffectAura>();
}

void ResourceCollector::OnEntityCreated() {
  const auto parameters = entity()->entityConfig()->GetParameters<EntityConfig::ResourceCollectorParams>();
  targetResourceId = parameters->targetResourceId;
  workerEntityId = parameters->workerId;
  workerQuantity = parameters->workerQuantity;
  effectAura_->collisionTrigger()->mask = GlobalVar::LayerMasks::resourcesLayer();
  effectAura_->SetRadius(parameters->radius);
  StageSaveManager::Instance()->AddSaveRestoreRoutine<&ResourceCollector::OnSaveRestore>(
      this, GlobalVar::SaveRestoreExecuteOrder::Entity + 1, true);
}

void ResourceCollector::OnSaveRestore() {
  effectAura_->EntityEnterAura.AddOnce(this, &ResourceCollector::OnAreaEntered);
  effectAura_->EntityExitAura.AddOnce(this, &ResourceCollector::OnAreaLeft);

  Ref<EntityListRef>& minions = entity()->entityData->minions;
  if (!minions) minions = MakeRef<EntityListRef>();
  // Both refer to one list, so workers added later also appear in the entity's data.
  workers = minions;
  workers->Init();
  for (const Handle<Entity>& worker : workers->value()) ListenTo(*worker);
  // The area may have replayed its contacts before this step.
  FindTarget();

  entity()->EntityStateChanged.AddOnce(this, &ResourceCollector::OnStateChanged);
  // The entity may be idle already, in which case no event would come. The listener is added first
  // because this call removes it again when the state is idle.
  OnStateChanged({.to = entity()->entityState()});
}

void ResourceCollector::OnStateChanged(const EntityStateChangedEventArgs& args) {
  if (args.to != EntityFsmStateName::Idle) return;
  ReleaseWorkers();
  if (releaseWorkerTimer_) releaseWorkerTimer_->Stop();
  releaseWorkerTimer_ = Timer::StartSimpleTimerForever({this, &ResourceCollector::ReleaseWorkers}, kRefillInterval);
  // Only the first idle state counts; from then on the timer replaces lost workers.
  entity()->EntityStateChanged.RemoveAll(this);
}

void ResourceCollector::OnEntityDisappearing() {
  if (releaseWorkerTimer_) releaseWorkerTimer_->Stop();
  // Listeners go first, so that clearing the target and killing the workers cannot set off a new
  // search through the area.
  effectAura_->EntityEnterAura.RemoveAll(this);
  effectAura_->EntityExitAura.RemoveAll(this);
  target_.SetEntity(nullptr);
  DestroyWorkers();
  StageSaveManager::Instance()->RemoveSaveRestoreRoutine({this, &ResourceCollector::OnSaveRestore});
}

// The collector stores nothing itself: the amount goes to the main camp and the item data argument
// stays untouched.
int ResourceCollector::AddItem(const std::string& itemConfigId, float quantity, Ref<SurvivalItemData>&) {
  return ToInt(GameUtils::AddItemToMainCamp(itemConfigId, quantity));
}

// Targets.

bool ResourceCollector::IsValidTarget(Handle<Entity> entity) const {
  const Handle<SurvivalResource> resource = entity.As<SurvivalResource>();
  if (!resource || resource->entityConfig()->collectableByHero) return false;
  return (targetResourceId.empty() || resource->itemId() == targetResourceId) && resource->quantity() > 0;
}

float ResourceCollector::GetTargetScore(Handle<Entity> entity) const {
  // Nearer is higher: 3 away scores -3 and beats -8. Having no target scores lowest, so a valid
  // arrival then wins.
  return entity ? -Distance(position(), entity->object()->position()) : -kInfinity;
}

void ResourceCollector::FindTarget() {
  // A present target is kept even if a nearer one is in the area; callers that want another must
  // clear it first.
  if (target()) return;
  List<Handle<Entity>> candidates =
      effectAura_->affectingEntities().Where([&](Handle<Entity> entity) { return IsValidTarget(entity); });
  candidates.SortBy([&](Handle<Entity> entity) { return -GetTargetScore(entity); });
  target_.SetEntity(candidates.ElementAtSafe(0));
}

void ResourceCollector::OnAreaEntered(const EffectAura::EntityAuraEventArgs& args) {
  if (!IsValidTarget(args.entity) || GetTargetScore(args.entity) <= GetTargetScore(target())) return;
  target_.SetEntity(args.entity);
  ReleaseWorkers();
  // Needed besides ReleaseWorkers, which returns early for a full group and would leave it on the
  // old target.
  IssueCollectCommand();
}

void ResourceCollector::OnAreaLeft(const EffectAura::EntityAuraEventArgs& args) {
  // While there is a target, other resources may leave without effect. If the target is already
  // gone, any departure starts a new search.
  if (target() && target() != args.entity) return;
  target_.SetEntity(nullptr);
  if (entity()->isDead() || !isActiveAndEnabled()) return;
  FindTarget();
  if (target()) {
    IssueCollectCommand();
  } else {
    DestroyWorkers();
  }
}

// Workers.

void ResourceCollector::ReleaseWorkers() {
  if (workers->Count() >= workerQuantity || !target()) return;
  for (int missing = workerQuantity - workers->Count(); missing > 0; --missing) {
    const Handle<SceneObject> created =
        EntityFactory::Default()->CreateEntityWithConfig(workerEntityId, entity()->team(), position(), true);
    // Workers made so far stay in the list, and a later call tries only for those still missing.
    if (!created) return;
    const Handle<Entity> worker = created->GetComponent<Entity>();
    worker->entityData->master = entity();
    workers->Add(worker);
    ListenTo(*worker);
  }
  entity()->entityData->minions = workers;
  FindTarget();
  IssueCollectCommand();
}

void ResourceCollector::IssueCollectCommand() {
  const Handle<SurvivalResource> resource = target().As<SurvivalResource>();
  // A command given below can end a worker's previous one, and CommandFinished then calls this
  // method again; the flag makes that inner call return. The resource is tested first, because
  // returning after the flag is set would leave it set and block later commands.
  if (!resource || std::exchange(issuing_, true)) return;
  Guarded([&] {
    for (const Handle<Entity>& worker : workers->value()) {
      // Workers already on this item are left alone, so one worker finishing does not interrupt
      // the others.
      if (!IsCollecting(*worker, resource->itemId())) worker->commandReceiver->IssueCollectCommand(resource);
    }
  });
  issuing_ = false;
}

void ResourceCollector::DestroyWorkers() {
  for (const Handle<Entity>& worker : workers->value()) {
    // Detached before the kill, so that a dying worker's last command does not hand out new ones.
    worker->commandReceiver->CommandFinished.RemoveAll(this);
    worker->EntityDisappearing.RemoveAll(this);
    worker->KillIt();
  }
}

// Used for restored and new workers alike, so both kinds report back in the same way.
void ResourceCollector::ListenTo(Entity& worker) {
  worker.commandReceiver->CommandFinished.AddOnce(this, &ResourceCollector::IssueCollectCommand);
  worker.EntityDisappearing.AddOnce(this, &ResourceCollector::OnWorkerDisappearing);
}

void ResourceCollector::OnWorkerDisappearing(const EntityDisappearEventArgs& args) {
  args.entity->commandReceiver->CommandFinished.RemoveAll(this);
}

}  // namespace tide
