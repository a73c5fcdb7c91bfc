/*
 * On waking, gives each listed clip its event, whose text later comes back through
 * OnAnimationEventTrigger; names that the player lacks are skipped.
 */
#include "game/units/animation/animation_event_handler.h"

#include "engine/anim/clip_player.h"

namespace tide {

REFLECT(AnimationEventHandler::AnimationEventData) {
  FIELD(clipName);
  FIELD(time);
  FIELD(functionName);
}

REFLECT(AnimationEventHandler) {
  FIELD(events);
  // AddEvent below refers to this method by its name as text, so both must change together.
  METHOD(OnAnimationEventTrigger);
}

void AnimationEventHandler::OnWake() {
  const Handle<ClipPlayer> player = GetComponentInChildren<ClipPlayer>();
  if (!player) return;
  for (const AnimationEventData& event : events) {
    if (const Ref<AnimationState> clip = player->GetState(event.clipName)) {
      // An event at 2.5 on a clip of 2 seconds is moved to 2.
      clip->AddEvent({std::min(event.time, clip->length()), "OnAnimationEventTrigger", event.functionName});
    }
  }
}

}  // namespace tide
