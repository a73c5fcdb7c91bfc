#pragma once

#include "game/survival/items/survival_item_storage.h"
#include "game/world/areas/effect_aura.h"

namespace tide {

class Timer;

/// A building that keeps workers and sends them to the nearest resource in its area. Whatever is put into it goes
/// straight to the main camp.
class ResourceCollector : public SurvivalItemStorage,
                          public IEntityCreatedListener,
                          public IEntityDisappearingListener {
  REFLECTED(ResourceCollector, SurvivalItemStorage)

 public:
  using SurvivalItemStorage::AddItem;
  int AddItem(const std::string& itemConfigId, float quantity, Ref<SurvivalItemData>& item) override;

  float radius() const { return effectAura_->radius(); }
  Handle<Entity> target() const { return target_.entity(); }
  bool IsValidTarget(Handle<Entity> entity) const;
  /// Nearer is higher.
  float GetTargetScore(Handle<Entity> entity) const;

  /// Keeps a target that it has.
  void FindTarget();
  /// Makes up the number of workers, if there is work.
  void ReleaseWorkers();
  void IssueCollectCommand();
  void DestroyWorkers();

  void OnEntityCreated() override;
  void OnEntityDisappearing() override;

  /// Empty for any resource that heroes cannot collect.
  std::string targetResourceId;
  std::string workerEntityId;
  int workerQuantity = 0;
  /// The entity's saved `minions`.
  Ref<EntityListRef> workers = MakeRef<EntityListRef>();

 protected:
  void OnWake() override;

 private:
  void OnSaveRestore();
  void OnStateChanged(const EntityStateChangedEventArgs& args);
  void OnAreaEntered(const EffectAura::EntityAuraEventArgs& args);
  void OnAreaLeft(const EffectAura::EntityAuraEventArgs& args);
  void ListenTo(Entity& worker);
  void OnWorkerDisappearing(const EntityDisappearEventArgs& args);

  Handle<EffectAura> effectAura_;
  EntityRef target_;
  Ref<Timer> releaseWorkerTimer_;
  /// A new command finishes the old one, whose event would issue the command again.
  bool issuing_ = false;
};

}  // namespace tide
