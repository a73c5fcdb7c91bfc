/*
 * Localizes a hero's remark and hands it to the listeners registered under that actor's id.
 */
#include "game/data/game_massage_manager.h"

#include "game/data/localization/localization_manager.h"

namespace tide {

REFLECT(GameMassageManager) {}

// The actor id is unnamed because the text does not depend on who speaks.
std::string GameMassageManager::GetActorMsg(const std::string&, const std::string& msgKey,
                                            const std::string& targetName) const {
  const std::string text = LocalizationManager::Localize(msgKey);
  return targetName.empty() ? text : Format(text, targetName);
}

void GameMassageManager::NotifyActorMsg(Object& sender, const std::string& actorId, const std::string& msgKey,
                                        const std::string& targetName) {
  const auto* listeners = listenerLookup_.Find(actorId);
  // Leaves before any localizing when nobody listens. An entry can be present but empty once its
  // handlers are removed.
  if (!listeners || listeners->empty()) return;
  const MsgEventArgs args{GetActorMsg(actorId, msgKey, targetName)};
  if (!args.msg.empty()) listeners->Invoke(sender, args);
}

void GameMassageManager::AddActorMsgListener(const std::string& actorId, const Handler& handler) {
  listenerLookup_[actorId].Add(handler);
}

void GameMassageManager::RemoveActorMsgListener(const std::string& actorId, const Handler& handler) {
  // Find, unlike the [] used for adding, creates no entry for an unknown id.
  if (auto* listeners = listenerLookup_.Find(actorId)) listeners->Remove(handler);
}

}  // namespace tide
