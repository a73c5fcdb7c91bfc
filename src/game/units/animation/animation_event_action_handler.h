#pragma once

#include "game/core/engine_callback_receiver.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class AnimationStateHandler;
class ClipPlayer;

/// The JSON text of a fired clip event.
struct AnimationEventData {
  REFLECTED_STRUCT(AnimationEventData)

  std::string clipName;
  int index = 0;
};

/// The game event that one event of one clip stands for.
struct AnimationEventAction {
  REFLECTED_STRUCT(AnimationEventAction)

  std::string clipName;
  int index = 0;
  std::string functionName;
  std::string stringParameter;
};

/// Turns the events of a model's clips into named game events, such as "PlayAnimSFX" and "PlayVFX".
class AnimationEventActionHandler : public RTSEntityBehavior {
  REFLECTED(AnimationEventActionHandler, RTSEntityBehavior)

 public:
  using Listener = Action<ClipPlayer&, const AnimationEventAction&>;

  void AddListener(const std::string& eventName, const Listener& listener) { eventDict_[eventName].Add(listener); }
  void RemoveListener(const std::string& eventName, const Listener& listener);
  Handle<AnimationStateHandler> animationStateHandler() const;

  List<AnimationEventAction> eventActions;
  /// Only the clip that was started last is heard, not one that is fading out.
  bool useAnimationStateHandler = true;

 protected:
  void OnWake() override;

 private:
  void OnEventTriggered(const EngineCallbackReceiver::EventTriggeredArgs& args);
  bool ShouldHandleEvent(const ClipPlayer& player, const std::string& clipName) const;

  Map<std::string, Event<ClipPlayer&, const AnimationEventAction&>> eventDict_;
  Handle<ClipPlayer> animation_;
};

}  // namespace tide
