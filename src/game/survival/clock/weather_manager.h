#pragma once

#include "game/core/singleton.h"
#include "game/survival/clock/survival_time_manager.h"

namespace tide {

class StageConfig;
class TemperatureEffectConfig;

/// The stage's temperature, which follows the phases of the day and stretches the time that work takes.
class WeatherManager : public Singleton<WeatherManager> {
  REFLECTED(WeatherManager, Singleton<WeatherManager>)

 public:
  /// Announced under this name before it is stored.
  float CurrentTemperature() const { return currentTemperature_; }
  /// None before the first calculation, and with an empty table.
  const Ref<TemperatureEffectConfig>& CurrnetTemperatureEffect() const { return currentEffect_; }
  /// Those of the current row; 1 without one.
  float collectingIntervalFactor() const;
  float craftingIntervalFactor() const;

  void CalculateStageTemperature();
  void ChangeTemperature(float newTemp);

  /// Added to every temperature.
  float weatherTemperatureModifier = 0;

 protected:
  void OnWake() override;

 private:
  void OnGeneralDataLoaded();
  void OnModeChanged(const SurvivalDayNightModeChangedEventArgs& args);

  Map<int, Ref<TemperatureEffectConfig>> temperatureEffectDict_;
  Ref<StageConfig> currentStage_;
  Ref<DayTimeMode> currentDayTimeMode_;
  float currentTemperature_ = 0;
  Ref<TemperatureEffectConfig> currentEffect_;
};

}  // namespace tide
