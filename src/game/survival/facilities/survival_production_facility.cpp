/*
 * Works through a queue of recipes with a repeating timer that adds a fraction of progress on each
 * tick. Ingredients are taken when a recipe is queued, and the product is made when progress
 * reaches one. A facility that needs no worker starts by itself, while the others start when a
 * worker is added and pause when too few remain. Queue, progress, workers and timer belong
 * together, and stopping production resets the last three. The recipe list is built on demand and
 * rebuilt when the base level changes.
 */
#include "game/survival/facilities/survival_production_facility.h"

#include "game/core/property_changing_notifier.h"
#include "game/core/timing/interval_action.h"
#include "game/data/game_config_manager.h"
#include "game/data/game_formula.h"
#include "game/data/general_config.h"
#include "game/data/survival/facility_upgrade_config.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/world/entity/entity.h"
#include "game/world/records/facility_records.h"
#include "game/world/registry/entity_manager.h"

namespace tide {

namespace {
constexpr float kLongestTick = 1;
constexpr char kBaseLevel[] = "BaseLevel";
}  // namespace

REFLECT(SurvivalProductionFacility) { FIELD(requireWorker_); }

// Goes through SetProgress so that listeners hear of the restored value. StartProduction does not
// reset it, so a recipe goes on from there.
void SurvivalProductionFacility::SetData(const ProductionFacilityData& data) { SetProgress(data.progress); }

void SurvivalProductionFacility::OnEntityCreated() {
  // A recipe of no duration may end this entity's life inside the start.
  PropertyChangingNotifier::Instance()->ListenToProperty<int>(StageDataManager::Instance(), kBaseLevel,
                                                              {this, &SurvivalProductionFacility::OnBaseLevelChanging});
  // With an empty queue this only raises OnProgressEnd.
  if (!requireWorker()) StartProduction();
}

void SurvivalProductionFacility::OnEntityDisappearing() {
  StopProduction();
  PropertyChangingNotifier::Instance()->UnlistenToProperty<int>(
      StageDataManager::Instance(), kBaseLevel, {this, &SurvivalProductionFacility::OnBaseLevelChanging});
  // The pooled object starts its next life with none of this.
  productionQueue_.clear();
  availableRecipe_.reset();
  available = true;
}

// Recipes.

const SurvivalProductionFacility::Recipes& SurvivalProductionFacility::availableRecipe() {
  // Built on first use in each life of the entity. The returned reference shows the new contents
  // after a level change, so iterators into it must not be kept.
  if (!availableRecipe_) UpdateAvailableRecipe(StageDataManager::Instance()->BaseLevel());
  return *availableRecipe_;
}

void SurvivalProductionFacility::UpdateAvailableRecipe(int level) {
  Recipes recipes = defaultAvailableRecipes().Values();
  recipes.AddRange(levelUnlockedRecipes(level).Values());
  recipes.AddRange(globalUnlockedRecipes().Values());
  // Sorted after merging, so the three sources mix in one order and do not follow each other.
  recipes.SortBy([](const Ref<ProductionConfig>& recipe) { return recipe->sortingOrder; });
  availableRecipe_ = std::move(recipes);
}

void SurvivalProductionFacility::OnBaseLevelChanging(const PropertyChangingExtendedEventArgs<int>& change) {
  // Takes the level from the event, because the stage may still report the old one while the
  // property is changing.
  UpdateAvailableRecipe(change.newValue);
}

// The queue.

int SurvivalProductionFacility::queueMaxCount() const {
  return GameFormula::generalConfig().defaultProductionFacilityQueueSize;
}

int SurvivalProductionFacility::GetQueueCount(std::string& lastConfigId) const {
  int groups = 0;
  lastConfigId.clear();
  for (const Ref<ProductionConfig>& recipe : productionQueue_) {
    // Neighbours with the same id form one group: A A B A counts as 3 and leaves A as the last id.
    // Testing for zero groups makes the first recipe count whatever its id is.
    if (groups == 0 || recipe->id != lastConfigId) ++groups;
    lastConfigId = recipe->id;
  }
  return groups;
}

bool SurvivalProductionFacility::AddRecipeToQueue(Ref<ProductionConfig> recipe, Handle<SurvivalItemStorage> storage) {
  std::string lastId;
  const int groups = GetQueueCount(lastId);
  // A full queue still accepts more of its last recipe, since that adds no group. With a limit of
  // 2 and A A B queued, B is accepted and A is refused.
  if (groups > queueMaxCount() || (groups == queueMaxCount() && recipe->id != lastId)) return false;
  if (!storage->IsIngredientsEnough(*recipe)) return false;

  storage->ConsumeIngredients(*recipe, false);
  productionQueue_.Add(recipe);
  OnQueueChanged.SafeInvoke();
  // A running timer reaches the new recipe by itself. A facility that needs workers waits for
  // AddWorker.
  if (!requireWorker() && !isActionExecuting()) StartProduction();
  return true;
}

bool SurvivalProductionFacility::RemoveRecipeFromQueue(Handle<SurvivalItemStorage> storage, int queueIndex,
                                                       bool refund) {
  if (!productionQueue_.HasIndex(queueIndex)) return false;
  // Progress belongs to the first recipe alone, so the next one must not inherit it. Removing a
  // later entry leaves it untouched.
  if (queueIndex == 0) ResetProgress();
  storage->ConsumeIngredients(*productionQueue_[queueIndex], refund);
  productionQueue_.RemoveAt(queueIndex);
  OnQueueChanged.SafeInvoke();
  if (productionQueue_.empty()) StopProduction();
  return true;
}

// Production.

void SurvivalProductionFacility::SetProgress(float progress) {
  progress_ = progress;
  OnProgressChanged.SafeInvoke(progress);
}

void SurvivalProductionFacility::ResetProgress() {
  SetProgress(0);
  OnResetProgress.SafeInvoke();
}

void SurvivalProductionFacility::IncreaseProgress(float t) { SetProgress(progress_ + t); }

float SurvivalProductionFacility::GetProductionTime(float) { return currentRecipe()->time_cost; }

bool SurvivalProductionFacility::isActionExecuting() const { return action_ && action_->IsExecuting(); }

Ref<TimerIntervalAction> SurvivalProductionFacility::StartProduction(float timeModifier) {
  // An empty queue gives no timer, so callers must expect null.
  if (!currentRecipe()) {
    OnProgressEnd.SafeInvoke();
    return nullptr;
  }
  // Progress is kept as a fraction, so a restart changes only the time that remains: half done
  // with a new total of 6 leaves 3.
  totalTime_ = GetProductionTime(timeModifier);
  // A recipe of 10 seconds ticks each second for 0.1 of progress; one of 0.5 ticks once and is
  // done.
  const float tick = std::min(totalTime_, kLongestTick);
  // The old timer must stop before it is replaced, or both would add progress.
  StopTimer();
  const Action<> work(this, [this, tick, timeModifier] { Tick(tick, timeModifier); });
  // Stored before Start, so that a stop during the start reaches this timer. The local reference
  // keeps it alive for the return.
  const Ref<TimerIntervalAction> action = action_ = MakeRef<TimerIntervalAction>(work, tick, 0.0f, -1);
  action->Start();
  (WorkerRequirementFulfilled() ? OnProgressStart : OnProgressEnd).SafeInvoke();
  return action;
}

void SurvivalProductionFacility::Tick(float tick, float timeModifier) {
  // In a long frame the timer may fire again after it has been stopped.
  if (!currentRecipe() || !WorkerRequirementFulfilled()) return;
  // Zero progress means that a recipe is just beginning, perhaps the next in the queue, so its own
  // duration is worked out here.
  if (progress_ == 0) totalTime_ = GetProductionTime(timeModifier);
  // A recipe without duration finishes in one step, which also avoids dividing by zero.
  IncreaseProgress(totalTime_ <= 0 ? 1 : tick / totalTime_);
  if (progress_ >= 1) FinishCurrentRecipe();
}

void SurvivalProductionFacility::FinishCurrentRecipe() {
  // Holds the recipe itself, because the queue gives up its entry before the product is made.
  const Ref<ProductionConfig> finished = currentRecipe();
  productionQueue_.RemoveAt(0);
  ResetProgress();
  ProduceProduct(finished);
  // Tested after the product is made, as that may have changed the queue or the workers. Otherwise
  // the same timer goes on with the next recipe.
  if (!WorkerRequirementFulfilled() || productionQueue_.empty()) StopProduction();
  OnProductFinished.SafeInvoke(*this, {finished});
}

void SurvivalProductionFacility::StopProduction() {
  ResetProgress();
  OnProgressEnd.SafeInvoke();
  // Workers are let go here, unlike in a pause, so production that needs them resumes only after
  // AddWorker.
  workerList_.clear();
  StopTimer();
}

void SurvivalProductionFacility::StopTimer() {
  if (action_) action_->Stop();
}

// Workers.

Ref<TimerIntervalAction> SurvivalProductionFacility::AddWorker(Handle<SurvivalActorBehaviour> worker,
                                                               float timeModifier) {
  // Without a recipe the worker is not listed, and the call returns null. Otherwise each added
  // worker restarts the timer while progress is kept.
  if (currentRecipe()) {
    workerList_.Add(worker);
    OnWorkerChanged.SafeInvoke();
  }
  return StartProduction(timeModifier);
}

void SurvivalProductionFacility::RemoveWorker(Handle<SurvivalActorBehaviour> worker) {
  if (!workerList_.Remove(worker)) return;
  if (!WorkerRequirementFulfilled()) {
    // Only the timer stops; progress and queue stay, so a new worker continues the same recipe.
    StopTimer();
    OnProgressPaused.SafeInvoke();
  }
  OnWorkerChanged.SafeInvoke();
}

// Upgrades.

Ref<FacilityUpgradeConfig> SurvivalProductionFacility::GetUpgrade() const {
  for (const auto& [id, upgrade] : GameConfigManager::Instance()->facilityUpgradeConfig.GetDict()) {
    if (upgrade->ownerId != entity()->entityConfigId()) continue;
    // An upgrade counts only while an entity of its target id exists. The first match in the table
    // wins.
    if (!EntityManager::Instance()->configIdLookup()[upgrade->targetId].empty()) return upgrade;
  }
  return nullptr;
}

bool SurvivalProductionFacility::CanUpgrade() {
  const Ref<FacilityUpgradeConfig> upgrade = GetUpgrade();
  return upgrade && productionQueue_.empty() && SurvivalMainCamp::Instance()->IsIngredientsEnough(*upgrade);
}

bool SurvivalProductionFacility::UpgradeTargetFacility() {
  const Ref<FacilityUpgradeConfig> upgrade = GetUpgrade();
  if (!upgrade) return false;
  // The list cannot be empty, as GetUpgrade has just checked it. If several entities share the id,
  // only the first is morphed.
  const Handle<Entity> target = EntityManager::Instance()->configIdLookup()[upgrade->targetId].front();
  target->Morph(upgrade->morphId, true);
  return true;
}

}  // namespace tide
