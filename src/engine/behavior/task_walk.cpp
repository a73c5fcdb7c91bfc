/*
 * Finds the tasks and shared values below a task through reflection, so a new task type needs only
 * to list its fields. Each task is visited before its own shared values and the tasks under it.
 */
#include "engine/behavior/task_walk.h"

namespace tide {

bool IsTaskReference(const TypeInfo& type) {
  return type.kind == TypeInfo::Kind::Ref && type.getObject && type.element().IsA(BehaviorTask::StaticType());
}

void WalkTasks(BehaviorTask& task, const std::function<void(BehaviorTask&)>& visitTask,
               const std::function<void(SharedBase&)>& visitShared) {
  const auto walk = [&](Object* other) {
    if (other) WalkTasks(static_cast<BehaviorTask&>(*other), visitTask, visitShared);
  };
  visitTask(task);
  for (const TypeInfo* type = &task.GetType(); type && type != &BehaviorTask::StaticType(); type = type->base) {
    for (const FieldInfo& field : type->fields) {
      // A field with a getter is skipped, as the value is reached by its offset below.
      if (field.get) continue;
      // The offset counts from the type that declares the field, hence `fromObject` for each base.
      void* value = static_cast<char*>(type->fromObject(&task)) + field.offset;
      if (field.type().name == SharedBase::kTypeName) visitShared(*static_cast<SharedBase*>(value));
      if (IsTaskReference(field.type())) walk(field.type().getObject(value));
    }
  }
  if (auto* parent = dynamic_cast<ParentTask*>(&task)) {
    for (const Ref<BehaviorTask>& child : parent->children) walk(child.get());
  }
}

}  // namespace tide
