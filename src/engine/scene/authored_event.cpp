/*
 * Binds calls written in content to events. Reading a call checks that something can receive it,
 * and running it searches again by the same rule, so components may come and go in between.
 */
#include "engine/scene/authored_event.h"

#include "engine/scene/component.h"

namespace tide {
namespace {

constexpr std::string_view kSetActive = "SetActive";

Handle<Component> FindReceiver(const AuthoredCall& call) {
  return call.target->GetComponentsInParent<Component>().Find(
      [&call](Handle<Component> component) { return HasMethod(component->GetType(), call.method); });
}

bool ReadCall(AuthoredCall& call, const Json& json, JsonReader& reader) {
  // The target defaults to the event's own object first, so a call written as bare text keeps it
  // and one with fields can replace it.
  reader.Read(Json("."), call.target);
  if (json.isText()) {
    call.method = json.AsText();
  } else {
    reader.ReadFields(json, call);
  }
  if (call.method != kSetActive && !FindReceiver(call)) {
    throw FormatError("No component at or above " + call.target->name() + " has a METHOD " + call.method);
  }
  return true;
}

}  // namespace

REFLECT(AuthoredCall) {
  FIELD(target);
  FIELD(method);
  FIELD(argument);
  SHORTHAND(ReadCall);
}

void AuthoredCall::Run(const Json& eventArgument) const {
  if (!target) return;
  // A call's own argument wins; with none, the event's argument is passed on.
  const Json& value = argument.isNull() ? eventArgument : argument;
  if (method == kSetActive) {
    // SetActive is handled before any search, so it works on an object whose components have no
    // such method.
    target->SetActive(value.AsBool());
  } else if (const Handle<Component> receiver = FindReceiver(*this)) {
    CallMethod(*receiver, method, value);
  }
}

// Authored events are laid out alike whatever their arguments, so one description serves them all.
const TypeInfo& detail::AuthoredEventType() {
  static const TypeInfo& info = []() -> const TypeInfo& {
    static constexpr size_t kCalls = offsetof(AuthoredEvent<>, calls);
    TypeInfo& type = NewType(TypeInfo::Kind::Class, "AuthoredEvent");
    type.make = &Make<AuthoredEvent<>>;
    TypeBuilder(type).AddField("calls", &TypeOf<List<AuthoredCall>>, kCalls).NotSaved();
    type.readShorthand = [](void* event, const Json& json, JsonReader& reader) {
      // A single call is wrapped into a list of one, so `Close` and `[Close]` read alike.
      Json calls = json.isArray() || json.isNull() ? json : Json::MakeArray({json});
      reader.Read(calls, TypeOf<List<AuthoredCall>>(), static_cast<char*>(event) + kCalls);
      return true;
    };
    return type;
  }();
  return info;
}

}  // namespace tide
