#pragma once

#include "game/world/entity/entity_listeners.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class SurvivalActorData;
class SurvivalItemStorage;
class SurvivalResource;
class Timer;

/// The body of a unit, shown with that unit's own model.
class SurvivalCorpse : public RTSEntityBehavior, public IEntityDisappearingListener {
  REFLECTED(SurvivalCorpse, RTSEntityBehavior)

 public:
  /// Takes the model and collider of the template at `path`, lying dead.
  virtual void SetModel(const std::string& path);
  void OnEntityDisappearing() override;
  /// For authoring: fits the first collider to what is drawn.
  void test();

  /// From where the unit stood to where its body lies.
  Vec3 colliderOffset{0, 0, -0.5f};

 private:
  /// The collider's centre before it was moved.
  std::optional<Vec3> colliderCenter_;
};

/// A fallen hero, holding the hero's record and inventory until the revival.
class SurvivalPlayerCorpse : public SurvivalCorpse {
  REFLECTED(SurvivalPlayerCorpse, SurvivalCorpse)

 public:
  const Ref<SurvivalActorData>& actorData() const { return actorData_; }
  /// Fills the storage with what the hero carried.
  void SetActorData(Ref<SurvivalActorData> actorData);
  Handle<SurvivalItemStorage> itemStorage() const;

 private:
  Ref<SurvivalActorData> actorData_;
};

/// A carcass that decays after a while.
class SurvivalEnemyCorpse : public SurvivalCorpse, public IEntityCreatedListener {
  REFLECTED(SurvivalEnemyCorpse, SurvivalCorpse)

 public:
  /// None unless the carcass can be collected.
  Handle<SurvivalResource> resource() const;

  void OnEntityCreated() override;
  void OnEntityDisappearing() override;

  Ref<Timer> decayTimer;

 private:
  void Decay();
};

}  // namespace tide
