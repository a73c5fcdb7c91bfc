#pragma once

#include "game/world/entity/entity_listeners.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class AddResBubble;
class CommandReceiver;
class HighlightHelper;
class HUDTalkingBubble;
struct CollectEventArgs;
struct MsgEventArgs;

/// Connects a hero to the bubbles over its head: what it has just gathered, and what it has to say.
class PlayerChar : public RTSEntityBehavior, public IEntityDisappearingListener {
  REFLECTED(PlayerChar, RTSEntityBehavior)

 public:
  void Initialize(Unit& owner);
  void OnEntityDisappearing() override;
  void ShowAddResource(const std::string& targetResourceId);

  Handle<HighlightHelper> highlight;
  Handle<HUDTalkingBubble> talkingBubble;
  Handle<AddResBubble> addResBubble;
  Handle<CommandReceiver> commandReceiver;

 private:
  void OnResourceCollected(const CollectEventArgs& args);
  void OnActorMessage(const MsgEventArgs& args);
};

}  // namespace tide
