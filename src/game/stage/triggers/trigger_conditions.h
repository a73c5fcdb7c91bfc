#pragma once

#include "game/stage/triggers/params/condition_params.h"
#include "game/stage/triggers/trigger_condition_config.h"

/// Tests the conditions of triggers against the running stage, without changing it.
namespace tide::TriggerConditions {

/// Throws if the parameters are not those of the condition's kind.
bool CheckCondition(const TriggerConditionConfig& condition);

/// `All` compares with `total` in place of `configured`.
bool HandleValueComparsionMode(ValueComparisonMode mode, float measured, float configured, float total = 0);

}  // namespace tide::TriggerConditions
