#pragma once

#include "game/world/entity/entity_listeners.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class FacilityUpgradeConfig;
class ProductionConfig;
class ProductionFacilityData;
class SurvivalActorBehaviour;
class SurvivalItemStorage;
class TimerIntervalAction;
template <class T>
struct PropertyChangingExtendedEventArgs;

struct ProductionEventArgs {
  Ref<ProductionConfig> recipe;
};

/// A facility that works through a queue of recipes on a repeating timer, if need be only while a hero is at it.
class SurvivalProductionFacility : public RTSEntityBehavior,
                                   public IEntityCreatedListener,
                                   public IEntityDisappearingListener {
  REFLECTED(SurvivalProductionFacility, RTSEntityBehavior)

 public:
  using Recipes = List<Ref<ProductionConfig>>;
  using RecipeTable = Map<std::string, Ref<ProductionConfig>>;

  Event<> OnProgressStart;
  Event<> OnProgressEnd;
  Event<> OnProgressPaused;
  /// At every assignment, changed or not.
  Event<float> OnProgressChanged;
  Event<> OnResetProgress;
  Event<> OnQueueChanged;
  Event<> OnWorkerChanged;
  Event<SurvivalProductionFacility&, const ProductionEventArgs&> OnProductFinished;

  // Recipes.

  /// By `sortingOrder`; follows the base level.
  const Recipes& availableRecipe();
  void UpdateAvailableRecipe(int level);
  virtual RecipeTable defaultAvailableRecipes() = 0;
  virtual RecipeTable levelUnlockedRecipes(int /*level*/) { return {}; }
  virtual RecipeTable globalUnlockedRecipes() { return {}; }
  bool ingredientReady() const { return true; }

  // The queue. Neighbouring entries of one recipe form a group, and the limit counts groups.

  const Recipes& productionQueue() const { return productionQueue_; }
  Ref<ProductionConfig> currentRecipe() const { return productionQueue_.ElementAtSafe(0); }
  int queueMaxCount() const;
  virtual int GetQueueCount(std::string& lastConfigId) const;
  /// Pays from `storage`. A refusal changes nothing.
  virtual bool AddRecipeToQueue(Ref<ProductionConfig> recipe, Handle<SurvivalItemStorage> storage);
  bool RemoveRecipeFromQueue(Handle<SurvivalItemStorage> storage, int queueIndex, bool refund);

  // Production.

  float progress() const { return progress_; }
  void SetProgress(float progress);
  void ResetProgress();
  virtual void IncreaseProgress(float t);
  /// Seconds for the current recipe.
  virtual float GetProductionTime(float externalModifier);
  bool isActionExecuting() const;
  /// None with an empty queue.
  Ref<TimerIntervalAction> StartProduction(float timeModifier = 1);
  /// Also drops the progress and the workers.
  void StopProduction();

  // Workers.

  virtual bool requireWorker() const { return requireWorker_; }
  const List<Handle<SurvivalActorBehaviour>>& workerList() const { return workerList_; }
  bool WorkerRequirementFulfilled() const { return !requireWorker() || !workerList_.empty(); }
  /// Answers the production timer; none, and no worker is added, with an empty queue.
  Ref<TimerIntervalAction> AddWorker(Handle<SurvivalActorBehaviour> worker, float timeModifier);
  /// Keeps the progress.
  void RemoveWorker(Handle<SurvivalActorBehaviour> worker);

  // Upgrades, which are queued like any other recipe.

  Ref<FacilityUpgradeConfig> GetUpgrade() const;
  virtual bool CanUpgrade();
  bool UpgradeTargetFacility();

  /// Runs before `OnEntityCreated` on a restored entity.
  virtual void SetData(const ProductionFacilityData& data);
  void OnEntityCreated() override;
  void OnEntityDisappearing() override;

  /// False while the base packs itself; units then refuse to work here.
  bool available = true;

 protected:
  virtual void ProduceProduct(const Ref<ProductionConfig>& recipe) = 0;

  Recipes productionQueue_;

 private:
  void Tick(float tick, float timeModifier);
  void FinishCurrentRecipe();
  void StopTimer();
  void OnBaseLevelChanging(const PropertyChangingExtendedEventArgs<int>& change);

  float progress_ = 0;
  bool requireWorker_ = false;
  List<Handle<SurvivalActorBehaviour>> workerList_;
  std::optional<Recipes> availableRecipe_;
  Ref<TimerIntervalAction> action_;
  /// The duration of the recipe in work, fixed when its work begins.
  float totalTime_ = 0;
};

}  // namespace tide
