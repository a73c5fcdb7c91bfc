#pragma once

#include <functional>

#include "engine/behavior/behavior_task.h"

namespace tide {

/// Whether fields of this type hold a task.
bool IsTaskReference(const TypeInfo& type);

/// Visits the task and every task below it or held in one of its fields, with their shared parameters.
void WalkTasks(BehaviorTask& task, const std::function<void(BehaviorTask&)>& visitTask,
               const std::function<void(SharedBase&)>& visitShared);

}  // namespace tide
