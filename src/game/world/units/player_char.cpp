/*
 * Subscribes a hero to its actor messages and gathered resources, and turns each into a bubble.
 * `Initialize` finds the bubbles and registers the two handlers; `OnEntityDisappearing` takes both
 * back, so the pair must stay in step. Between them, events arrive at the private handlers, which
 * do nothing when their bubble is missing.
 */
#include "game/world/units/player_char.h"

#include "game/data/game_config_manager.h"
#include "game/data/game_massage_manager.h"
#include "game/data/survival/survival_item_config.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/actors/survival_actor_profile.h"
#include "game/survival/actors/survival_collecting_behaviour.h"
#include "game/survival/resources/survival_resource.h"
#include "game/ui/framework/bubbles/ui_bubble.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/world/entity/highlight_helper.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(PlayerChar) { FIELD(highlight); }

void PlayerChar::Initialize(Unit& owner) {
  commandReceiver = owner.commandReceiver;
  // Other units get only the command receiver; their bubbles stay unset.
  if (!owner.IsHero()) return;
  talkingBubble = owner.GetComponentInChildren<HUDTalkingBubble>(true);
  addResBubble = owner.GetComponentInChildren<AddResBubble>(true);

  // Dereferenced unchecked, so a hero's survival actor must be set up before this call.
  const SurvivalActorBehaviour& actor = *owner.survivalActor;
  GameMassageManager::Instance()->AddActorMsgListener(actor.actorProfile()->characterId,
                                                      {this, &PlayerChar::OnActorMessage});
  actor.collect->ResourceCollected.AddOnce(this, &PlayerChar::OnResourceCollected);
}

void PlayerChar::OnEntityDisappearing() {
  if (!entity()->IsHero()) return;
  const SurvivalActorBehaviour& actor = *unit()->survivalActor;
  // Has to name the same character id and handler as the registration in `Initialize`.
  GameMassageManager::Instance()->RemoveActorMsgListener(actor.actorProfile()->characterId,
                                                         {this, &PlayerChar::OnActorMessage});
  actor.collect->ResourceCollected.RemoveAll(this);
}

void PlayerChar::OnResourceCollected(const CollectEventArgs& args) { ShowAddResource(args.collectable->itemId()); }

void PlayerChar::ShowAddResource(const std::string& targetResourceId) {
  if (!addResBubble) return;
  // An id without a row in the item table shows no bubble.
  if (const Ref<SurvivalItemConfig> row = GameConfigManager::Instance()->itemConfig[targetResourceId]) {
    addResBubble->Show(UIResourceManager::Instance()->GetResourceIcon(row->itemIcon), true);
  }
}

void PlayerChar::OnActorMessage(const MsgEventArgs& args) {
  constexpr float kSecondsShown = 2;
  if (talkingBubble) talkingBubble->Show(args.msg, kSecondsShown);
}

}  // namespace tide
