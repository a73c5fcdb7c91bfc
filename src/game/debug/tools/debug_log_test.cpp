/*
 * Offers a text field and two buttons that look up an object by name and write its components,
 * with their field values, or its children to the log. The lookup happens on each press, and if
 * nothing is found the press logs nothing.
 */
#include "game/debug/tools/debug_log_test.h"

namespace tide {
namespace {

void LogFields(const Component& component) {
  // Goes from the component's own type up through its bases, so inherited fields follow its own.
  for (const TypeInfo* type = &component.GetType(); type; type = type->base) {
    for (const FieldInfo& field : type->fields) {
      Log::Info("{0}={1}", field.name, GetFieldValue(component, field.name).ToString());
    }
  }
}

}  // namespace

REFLECT(DebugLogTest) {}

void DebugLogTest::Init() {
  AddOnGUIAction(MakeRef<OnGUIData>(OnGUIData{.onGUIType = OnGUIType::TextField, .label = targetName_}));
  AddOnGUIButton({this, &DebugLogTest::LogComponents}, "Log Component");
  AddOnGUIButton({this, &DebugLogTest::LogChildren}, "Log Children");
}

Handle<SceneObject> DebugLogTest::FindTarget() const {
  // An empty name gives null without a search.
  return targetName_.value().empty() ? nullptr : FindObject(targetName_.value());
}

void DebugLogTest::LogComponents() {
  const Handle<SceneObject> target = FindTarget();
  if (!target) return;
  Log::Info("Log Target:{}", target->name());
  int index = 0;
  for (Handle<Component> component : target->GetComponents<Component>()) {
    Log::Info("Component {0}:{1}", index++, component->className());
    LogFields(*component);
  }
}

void DebugLogTest::LogChildren() {
  const Handle<SceneObject> target = FindTarget();
  if (!target) return;
  Log::Info("Log Children:{}", target->name());
  // Direct children only, not their descendants.
  for (int i = 0; i < target->childCount(); ++i) Log::Info("Child {0}:{1}", i, target->GetChild(i)->name());
}

}  // namespace tide
