#pragma once

#include "game/stage/triggers/params/float_var.h"
#include "game/stage/triggers/params/trigger_params.h"
#include "game/ui/framework/bubbles/avatar_position.h"

namespace tide {

class DebugActionParams : public TriggerActionParams {
  REFLECTED(DebugActionParams, TriggerActionParams)

 public:
  std::string msg;
};

/// A length of time on the action's clock, or a time of day.
class WaitActionParams : public TriggerActionParams {
  REFLECTED(WaitActionParams, TriggerActionParams)

 public:
  FloatVar time;
};

class WaitTillNextDayActionParams : public TriggerActionParams {
  REFLECTED(WaitTillNextDayActionParams, TriggerActionParams)

 public:
  int days = 0;
};

/// Pages of speech that the player taps through.
class DialogActionParams : public TriggerActionParams {
  REFLECTED(DialogActionParams, TriggerActionParams)

 public:
  struct AvatarData {
    REFLECTED_STRUCT(AvatarData)
    AvatarPosition position = AvatarPosition::DEFAULT;
    Color color = Color::clear;
    std::string icon;
  };

  std::optional<AvatarData> avatar;
  List<std::string> msg;
  bool pause = true;
  /// Interface objects that stay in view meanwhile.
  List<std::string> showUIPaths;
};

/// Flies the camera to a location or back, and zooms it.
class SetCameraActionParams : public TriggerActionParams {
  REFLECTED(SetCameraActionParams, TriggerActionParams)

 public:
  bool ValidLocation() const { return location != -1; }
  Fields HiddenFields() const override;

  int location = -1;
  float flyDuration = 2;
  /// Above 0, a fade to black and back takes the place of the flight.
  float fadeDuration = 0;
  float zoom = 1;
  /// Without it there is no zoom.
  float zoomDuration = 0;
  bool resetZoom = false;
  bool pause = true;
  bool revealMap = true;
  bool resetPosition = false;
};

/// Enters a cut-scene, or with `playerInput` leaves it. The first three flags say what is on afterwards.
class SetCutsceneModeActionParams : public TriggerActionParams {
  REFLECTED(SetCutsceneModeActionParams, TriggerActionParams)

 public:
  bool fog = false;
  bool playerInput = false;
  bool gameTime = false;
  /// Those that were spawned for a cut-scene.
  bool removeEntities = false;
};

/// In game minutes.
class IncrementGameTimeActionParams : public TriggerActionParams {
  REFLECTED(IncrementGameTimeActionParams, TriggerActionParams)

 public:
  float value = 0;
};

class PauseActionParams : public TriggerActionParams {
  REFLECTED(PauseActionParams, TriggerActionParams)

 public:
  bool pause = false;
};

class PauseGameActionParams : public PauseActionParams {
  REFLECTED(PauseGameActionParams, PauseActionParams)
};

class PauseGameTimeActionParams : public PauseActionParams {
  REFLECTED(PauseGameTimeActionParams, PauseActionParams)
};

class PauseDayTimeActionParams : public PauseActionParams {
  REFLECTED(PauseDayTimeActionParams, PauseActionParams)
};

}  // namespace tide
