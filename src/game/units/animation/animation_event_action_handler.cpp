/*
 * Translates the JSON text of a clip event into calls to listeners registered by name. OnWake
 * subscribes to the callback receiver on the clip player's object; OnEventTriggered then parses
 * the text, asks ShouldHandleEvent whether that clip counts, and looks up the listeners by the
 * functionName of each matching action.
 */
#include "game/units/animation/animation_event_action_handler.h"

#include "engine/anim/clip_player.h"
#include "game/units/animation/animation_state_handler.h"
#include "game/world/entity/entity.h"

namespace tide {

REFLECT(AnimationEventData) {
  FIELD(clipName);
  FIELD(index);
}

REFLECT(AnimationEventAction) {
  FIELD(clipName);
  FIELD(index);
  FIELD(functionName);
  FIELD(stringParameter);
}

REFLECT(AnimationEventActionHandler) {
  FIELD(eventActions);
  FIELD(useAnimationStateHandler);
}

void AnimationEventActionHandler::OnWake() {
  animation_ = GetComponentInChildren<ClipPlayer>();
  // Without a clip player below it the component never subscribes, so animation_ is set whenever
  // OnEventTriggered runs.
  if (!animation_) return;
  animation_->AddOrGetComponent<EngineCallbackReceiver>()->EventTriggered.Add(
      this, &AnimationEventActionHandler::OnEventTriggered);
}

void AnimationEventActionHandler::RemoveListener(const std::string& eventName, const Listener& listener) {
  // Find instead of an index, so that removing under an unknown name adds no empty entry.
  if (auto* listeners = eventDict_.Find(eventName)) listeners->Remove(listener);
}

Handle<AnimationStateHandler> AnimationEventActionHandler::animationStateHandler() const {
  return entity() ? entity()->animationStateHandler : nullptr;
}

void AnimationEventActionHandler::OnEventTriggered(const EngineCallbackReceiver::EventTriggeredArgs& args) {
  // The empty handler keeps text that does not parse out of the log; such an event is dropped.
  const JsonSettings quietly{.onError = [](const std::string&, const std::string&, const std::string&) {}};
  AnimationEventData data;
  if (!PopulateFromJson(args.data, data, quietly) || !ShouldHandleEvent(*animation_, data.clipName)) return;
  // Goes through the whole list: two actions with the same clip and index both fire, in list
  // order.
  for (const AnimationEventAction& action : eventActions) {
    if (action.clipName != data.clipName || action.index != data.index) continue;
    if (const auto* listeners = eventDict_.Find(action.functionName)) listeners->SafeInvoke(*animation_, action);
  }
}

bool AnimationEventActionHandler::ShouldHandleEvent(const ClipPlayer& player, const std::string& clipName) const {
  if (!useAnimationStateHandler) return player.GetState(clipName) != nullptr;
  // With no handler, or before any clip was recorded in it, every event is refused.
  const Handle<AnimationStateHandler> handler = animationStateHandler();
  return handler && handler->currentAnimationState && handler->currentAnimationState->name() == clipName;
}

}  // namespace tide
