/*
 * Compiles short lines of script into trigger configs and runs or tests them against the live
 * stage. Do starts actions, Holds evaluates conditions at that moment, and both see the same
 * switches, variables and clock as the stage's own triggers.
 */
#pragma once

#include "game/stage/stage_data_manager.h"
#include "game/stage/triggers/trigger_config.h"
#include "game/stage/triggers/trigger_manager.h"
#include "game/survival/clock/survival_time_manager.h"
#include "pack/stage/script_compiler.h"
#include "pack/yaml.h"
#include "support/stage_test.h"

namespace tide {

/// Stands in the stage of tests/content/scripts/drill.yaml, and runs lines of script there.
class DrillTest : public StageTest {
 protected:
  // These indices must match the stage's own script, since done() also reads the switch that its
  // triggers set.
  enum { kGo, kDone };
  enum { kWave, kSteps };
  static constexpr Vec3 kGlade{20, 0, 20};

  DrillTest() : StageTest("drill") {}

  static StageDataManager& stage() { return *StageDataManager::Instance(); }
  static TriggerManager& triggers() { return *TriggerManager::Instance(); }
  static SurvivalTimeManager& clock() { return *SurvivalTimeManager::Instance(); }
  static bool done() { return stage().Switches().Get(kDone); }

  template <class Config>
  static List<Config> Compile(const std::string& entries) {
    ScriptCompiler compiler;
    // "Nowhere" compiles to 9 but has no place in the stage, which lets a test reach the handling
    // of a missing location.
    compiler.names.values = {{"location", {{"Glade", 1}, {"Shore", 2}, {"Nowhere", 9}}},
                             {"switch", {{"go", +kGo}, {"done", +kDone}}},
                             {"variable", {{"wave", +kWave}, {"steps", +kSteps}}},
                             {"objective", {{"wood", "wood"}}},
                             {"achievement", {{"swift", "swift"}}}};
    // The brackets make a list, so the same kind can appear twice in one string.
    const Json compiled = compiler.CompileAll<Config>(ParseYaml("[" + entries + "]", "test").front());
    return FromJsonTree<List<Config>>(compiled, {.shorthands = true, .onError = nullptr});
  }

  static Ref<TriggerConfig> Trigger(const std::string& actions) {
    const auto config = MakeRef<TriggerConfig>();
    config->actions = Compile<TriggerActionConfig>(actions);
    return config;
  }
  // Actions run at once up to the first one that waits; the rest need time to pass.
  static void Do(const std::string& actions) { triggers().RunTriggerDirectly(Trigger(actions)); }
  static bool Holds(const std::string& conditions) {
    return Compile<TriggerConditionConfig>(conditions).All(&TriggerManager::IsTriggerConditionFulfilled);
  }
};

}  // namespace tide
