/*
 * Turns the JSON of a state machine into its fields, and checks the events and states that the
 * machine names. `ReadShortForm` rewrites a copy of the JSON, so that states and actions keyed by
 * name become lists, and hands that copy to the reader. `CheckContent` works on the machine's
 * fields and reports through `check`.
 */
#include "engine/assets/asset.h"
#include "engine/fsm/state_machine.h"

namespace tide {
namespace {

/// In an override, null takes a member away.
void DropNulls(Json* map) {
  if (map) std::erase_if(map->members(), [](const Json::Member& member) { return member.value.isNull(); });
}

/// Turns a map of maps into a list, each holding its former key in `keyField`. "Key#2" repeats a key.
void KeysToFields(Json* map, std::string_view keyField) {
  // Anything but a map is left as it is, so a value already written as a list passes through
  // unchanged.
  if (!map || !map->isObject()) return;
  DropNulls(map);
  Json list = Json::MakeArray();
  list.location = map->location;
  for (const auto& [key, fields] : map->members()) {
    if (!fields.isObject()) throw FormatError(key + " needs a map of fields, if only {}");
    Json item = fields;
    // "Wait#2" is cut at the '#' and gives "Wait"; a key without one is kept whole.
    item.members().insert(item.members().begin(), {std::string(keyField), key.substr(0, key.find('#'))});
    list.Add(item);
  }
  *map = list;
}

}  // namespace

bool StateMachine::ReadShortForm(StateMachine& machine, const Json& json, JsonReader& reader) {
  Json fields = json;
  DropNulls(fields.Find("globalTransitions"));
  if (Json* states = fields.Find("states")) {
    // The states must be a list before the loop below can walk them as items.
    KeysToFields(states, "name");
    for (Json& state : states->items()) {
      KeysToFields(state.Find("actions"), "$type");
      DropNulls(state.Find("on"));
    }
  }
  reader.ReadFields(fields, machine);
  return true;
}

void StateMachine::CheckContent(ContentCheck& check) const {
  const auto checkTransitions = [&](const Map<std::string, std::string>& transitions) {
    for (const auto& [event, target] : transitions) {
      check.Declare(kMachineEvents, event);
      if (!FindState(target)) check.Fail(fmt::format("Event {} leads to unknown state {}", event, target));
    }
  };
  check.Declare(kMachineEvents, kFinished);
  checkTransitions(globalTransitions);
  for (const MachineState& state : states_) {
    checkTransitions(state.transitions);
    // With the prefix "To", a state "Idle" declares the event "ToIdle".
    if (!globalPrefix.empty()) check.Declare(kMachineEvents, globalPrefix + state.name);
  }
  // An empty start state is accepted; only a name that matches no state fails.
  if (!startState.empty() && !FindState(startState)) check.Fail("Unknown start state " + startState);
}

}  // namespace tide
