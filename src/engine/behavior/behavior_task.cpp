/*
 * Names the fields that content sets on the base task types, and gives tasks their owner and
 * decorators their child check.
 */
#include "engine/behavior/behavior_task.h"

#include "engine/assets/asset.h"
#include "engine/behavior/behavior_tree.h"

namespace tide {

REFLECT(BehaviorTask) {}
REFLECT(ActionTask) {}
REFLECT(ConditionalTask) {}
// `ExpandNode` puts a node's children under this same key, so the two must change together.
REFLECT(ParentTask) { FIELD_AS("do", children); }
REFLECT(CompositeTask) { FIELD(abort); }
REFLECT(DecoratorTask) {}

Handle<SceneObject> BehaviorTask::owner() const { return tree_ ? tree_->object() : nullptr; }

void DecoratorTask::CheckContent(ContentCheck& check) const {
  if (children.count() != 1) check.Fail(className() + " needs exactly one child");
}

}  // namespace tide
