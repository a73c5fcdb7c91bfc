/*
 * Derives the stage temperature from the current phase of the day and picks the effect row nearest
 * to it. Clock ticks and phase changes both lead to CalculateStageTemperature, which passes a
 * result on to ChangeTemperature only if it differs enough from the stored one. The chosen row
 * then supplies the factors for collecting and crafting time. Nothing is calculated until a first
 * phase has been announced.
 */
#include "game/survival/clock/weather_manager.h"

#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/data/survival/temperature_effect_config.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_state_manager.h"

namespace tide {
namespace {

// Measured against the stored temperature, not the last calculated one, so slow drift adds up
// until it passes this limit.
constexpr float kSmallestChange = 0.1f;

/// Rises from 0 to 1 and falls back again, with a period of 2.
float TriangleWave(float x) { return 1 - std::fabs(x - std::floor(x / 2) * 2 - 1); }

}  // namespace

REFLECT(WeatherManager) { FIELD(weatherTemperatureModifier); }

void WeatherManager::OnWake() {
  Super::OnWake();
  for (const Ref<TemperatureEffectConfig>& row : GameConfigManager::Instance()->temperatureEffectConfig.GetValues()) {
    // The first row of a temperature stays in use; a repeat is only logged.
    if (!temperatureEffectDict_.TryAdd(row->temperature, row)) Log::Error("Repeated temperature in row {}", row->id);
  }
  const Handle<SurvivalTimeManager> clock = SurvivalTimeManager::Instance();
  clock->GameTimeTicked.Add(this, &WeatherManager::CalculateStageTemperature);
  clock->ModeChanged.Add(this, &WeatherManager::OnModeChanged);
  StageSaveManager::Instance()->OnGeneralDataLoaded.Add(this, &WeatherManager::OnGeneralDataLoaded);
}

void WeatherManager::OnGeneralDataLoaded() { currentStage_ = StageStateManager::Instance()->currentStage; }

void WeatherManager::OnModeChanged(const SurvivalDayNightModeChangedEventArgs& args) {
  currentDayTimeMode_ = args.mode;
  CalculateStageTemperature();
}

float WeatherManager::collectingIntervalFactor() const {
  return currentEffect_ ? currentEffect_->collectingIntervalFactor : 1;
}

float WeatherManager::craftingIntervalFactor() const {
  return currentEffect_ ? currentEffect_->craftingIntervalFactor : 1;
}

void WeatherManager::CalculateStageTemperature() {
  if (!currentDayTimeMode_) return;
  const DayTimeMode& mode = *currentDayTimeMode_;
  // Negative for a phase that runs past midnight; the wave keeps the share between 0 and 1.
  const float length = mode.endTime - mode.startTime;
  const float sinceStart = SurvivalTimeManager::Instance()->DayTime() - mode.startTime;
  // In a phase from 6 to 18, a time of 9 gives 3 / 12 = 0.25, a quarter of the way from minimum to
  // maximum. A phase of no length stays at its minimum, which avoids dividing by 0.
  float temperature =
      Lerp(mode.minTemperature, mode.maxTemperature, length == 0 ? 0 : TriangleWave(sinceStart / length));
  if (currentStage_)
    temperature += mode.isNight ? currentStage_->nightTemperatureVar : currentStage_->dayTemperatureVar;
  temperature += weatherTemperatureModifier;

  // Without this, a first temperature within 0.1 of the initial 0 would select no row. An empty
  // table is left out, or every tick would count as a change.
  const bool awaitsFirstRow = !currentEffect_ && !temperatureEffectDict_.empty();
  if (awaitsFirstRow || std::fabs(temperature - currentTemperature_) > kSmallestChange) ChangeTemperature(temperature);
}

void WeatherManager::ChangeTemperature(float newTemp) {
  PropertyChangingNotifier::Instance()->NotifyPropertyChanging<float>(this, "CurrentTemperature", currentTemperature_,
                                                                      newTemp);
  currentTemperature_ = newTemp;
  float nearest = kInfinity;
  for (const auto& [temperature, row] : temperatureEffectDict_) {
    const float distance = std::fabs(static_cast<float>(temperature) - newTemp);
    // On a tie the row visited first wins: at 15, rows for 10 and 20 are both 5 away.
    if (distance >= nearest) continue;
    nearest = distance;
    currentEffect_ = row;
  }
}

}  // namespace tide
