#pragma once

#include "game/core/singleton.h"

namespace tide {

class Entity;
struct EntityEventArgs;

/// Takes what the squad eats from the stage's food stock, at fixed times of the day, and warns when it runs low.
class SurvivalUpkeep : public Singleton<SurvivalUpkeep> {
  REFLECTED(SurvivalUpkeep, Singleton<SurvivalUpkeep>)

 public:
  /// After a consumption that leaves the stock at or below the warning threshold.
  Event<SurvivalUpkeep&> UpkeepRunningLow;

  /// The stock.
  float upkeepValue() const;
  void SetUpkeepValue(float food);
  /// What one consumption takes; -1 until there has been an eater. Announced under this name before it is stored.
  float upkeepConsumption() const { return upkeepConsumption_; }
  /// Game minutes, like the next.
  float upkeepConsumeInterval() const;
  float lastUpdatedDayTime() const;
  bool canRecoverHP() const { return upkeepValue() > 0; }
  bool willLoseHP() const { return upkeepValue() <= 0; }

  /// What eaters whose upkeep adds up to `upkeep` take in one consumption, after the balance and the stage's buff.
  static float Scaled(float upkeep);

  void UpdateUpkeepConsumption();
  void ConsumeUpkeep();

  float warningThreshold = 50;

 protected:
  void OnWake() override;

 private:
  void OnSaveRestore();
  void DayTimeTicked();
  void GameTimeJumped() { NoteClockReading(); }
  void NoteClockReading();
  void Instance_EntityCreated(const EntityEventArgs& args);
  void Instance_EntityDisappearing(const EntityEventArgs& args);
  void OnEaterChanged(Entity& entity, bool present);
  void OnUpkeepChanged() { UpdateUpkeepConsumption(); }
  void WarnOfHunger();

  float upkeepConsumption_ = -1;
};

}  // namespace tide
