/*
 * Lists for reflection the fields of actions that steer the flow: logging, waits, dialogue,
 * camera, cut-scenes and clocks. RefersTo marks a field whose value is looked up in a domain.
 */
#include "game/stage/triggers/params/flow_action_params.h"

namespace tide {

REFLECT(DebugActionParams) { FIELD(msg); }

REFLECT(WaitActionParams) { FIELD(time); }

REFLECT(WaitTillNextDayActionParams) { FIELD(days); }

REFLECT(DialogActionParams) {
  FIELD(avatar);
  FIELD(msg).RefersTo("text");
  FIELD(pause);
  FIELD(showUIPaths).RefersTo(TriggerDomain::kInterfacePath);
}

REFLECT(SetCameraActionParams) {
  FIELD(location).RefersTo(TriggerDomain::kLocation);
  FIELD(flyDuration);
  FIELD(fadeDuration);
  FIELD(zoom);
  FIELD(zoomDuration);
  FIELD(resetZoom);
  FIELD(pause);
  FIELD(revealMap);
  FIELD(resetPosition);
}

REFLECT(SetCutsceneModeActionParams) {
  FIELD(fog);
  FIELD(playerInput);
  FIELD(gameTime);
  FIELD(removeEntities);
}

REFLECT(IncrementGameTimeActionParams) { FIELD(value); }

REFLECT(PauseActionParams) { FIELD(pause); }

// `pause` is listed by the base, PauseActionParams.
REFLECT(PauseGameActionParams) {}

REFLECT(PauseGameTimeActionParams) {}

REFLECT(PauseDayTimeActionParams) {}

REFLECT(DialogActionParams::AvatarData) {
  FIELD(position);
  FIELD(color);
  FIELD(icon).RefersTo(TriggerDomain::kDialogIcon);
}

// With the defaults, no location and no reset, this hides flyDuration, fadeDuration and revealMap.
// With resetPosition it hides location and revealMap, while both durations stay for the way back.
TriggerParams::Fields SetCameraActionParams::HiddenFields() const {
  Fields hidden = Unless(!resetPosition, {"location"});
  hidden.AddRange(Unless(ValidLocation() || resetPosition, {"flyDuration", "fadeDuration"}));
  hidden.AddRange(Unless(!resetZoom, {"zoom"}));
  hidden.AddRange(Unless(!resetPosition && ValidLocation(), {"revealMap"}));
  return hidden;
}

}  // namespace tide
