/*
 * Turns the short way of writing a tree into the fields that the reader expects, and checks the
 * variables that its tasks name. `ReadShortForm` expands the node under "root"; `ExpandNode` comes
 * back to itself through `ExpandChildren` and `ExpandHeldTasks`, so nested tasks are expanded too.
 * `CheckContent` works on the tasks once read, and binds nothing.
 */
#include "engine/assets/asset.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/behavior/task_walk.h"

namespace tide {
namespace {

const TypeInfo* FindTaskType(const std::string& name) {
  // The exact name goes first, then the one with "Task": `Wait` finds `WaitTask`. A type that is
  // no task is passed over.
  for (const std::string& candidate : {name, name + "Task"}) {
    const TypeInfo* type = TypeInfo::Find(candidate);
    if (type && type->IsA(BehaviorTask::StaticType())) return type;
  }
  return nullptr;
}

Json ExpandNode(const Json& node);

Json ExpandChildren(const Json& nodes) {
  Json children = Json::MakeArray();
  children.location = nodes.location;
  // A lone child needs no list: `Inverter: Wait` gives a list of one.
  if (!nodes.isArray()) children.Add(ExpandNode(nodes));
  for (const Json& node : nodes.items()) children.Add(ExpandNode(node));
  return children;
}

void ExpandHeldTasks(Json& fields, const TypeInfo* type) {
  // Goes up through the base types, so that a task held in an inherited field is expanded too. An
  // unknown type has no fields to look through.
  for (; type; type = type->base) {
    for (const FieldInfo& field : type->fields) {
      Json* held = fields.Find(field.name);
      if (held && IsTaskReference(field.type())) *held = ExpandNode(*held);
    }
  }
}

/// Whether what follows a task's name is its children rather than its fields.
bool IsChildren(const Json& body) {
  if (body.isArray() || body.isText()) return true;
  if (body.members().size() != 1) return false;
  const std::string& key = body.members().front().key;
  // The capital tells a task from a field: in `Inverter: {Wait: {seconds: 2}}` the body of
  // `Inverter` is a child, while that of `Wait` is fields. A body of several members is always
  // fields, so several children need a list.
  return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

/// From `Name`, `Name: {fields}` or `Name: children` to the fields with their "$type".
Json ExpandNode(const Json& node) {
  if (!node.isText() && node.members().size() != 1) {
    throw FormatError("A task is a name, or one name with its fields: " + node.ToString());
  }
  const std::string name = node.isText() ? node.AsText() : node.members().front().key;
  const TypeInfo* type = FindTaskType(name);
  // An unknown name goes through, for the reader to report at its line.
  Json fields = Json::MakeObject({{"$type", type ? type->name : name}});
  fields.location = fields.Find("$type")->location = node.location;
  const Json& body = node[name];
  if (IsChildren(body)) {
    fields.Set("do", body);
  } else {
    for (const auto& [key, value] : body.members()) fields.Set(key, value);
  }
  // Children reach this point from either branch: `Repeater: {count: 3, do: Wait}` copies both
  // fields, then expands `do`.
  if (Json* children = fields.Find("do")) *children = ExpandChildren(*children);
  ExpandHeldTasks(fields, type);
  return fields;
}

}  // namespace

bool BehaviorTree::ReadShortForm(BehaviorTree& tree, const Json& json, JsonReader& reader) {
  Json fields = json;
  if (Json* root = fields.Find("root")) *root = ExpandNode(*root);
  reader.ReadFields(fields, tree);
  return true;
}

void BehaviorTree::CheckContent(ContentCheck& check) const {
  if (!root_) return;
  const Map<std::string, TreeVariable> variables = MakeVariables();
  const auto checkShared = [&](SharedBase& shared) {
    if (shared.variableName().empty()) return;
    // Types are compared by the variant's alternative, without conversion: a variable that starts
    // as 3 holds an `int` and fails for a `SharedFloat`. An enumeration parameter needs an `int`.
    const TreeVariable* variable = variables.Find(shared.variableName());
    if (!variable) {
      check.Fail("Unknown variable " + shared.variableName());
    } else if (variable->value.index() != shared.ownValue().index()) {
      check.Fail("Variable " + shared.variableName() + " is not of the type that its task needs");
    }
  };
  WalkTasks(*root_, [](BehaviorTask&) {}, checkShared);
}

}  // namespace tide
