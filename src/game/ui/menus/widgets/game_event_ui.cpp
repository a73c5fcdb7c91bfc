/*
 * Switches its object on or off by whether an event offers the feature, once on waking and again
 * whenever the events are refreshed. The subscription is kept while the object is hidden, which is
 * how a later refresh can bring it back.
 */
#include "game/ui/menus/widgets/game_event_ui.h"

#include "game/meta/events/game_event_manager.h"

namespace tide {

REFLECT(GameEventUI) {
  FIELD(featureId);
  FIELD(eventId);
}

void GameEventUI::OnWake() {
  // Resolved once: a component left without an id stays tied to the event current at this moment,
  // even if another one starts later.
  if (eventId.empty()) eventId = GameEventManager::Instance()->currentEventId();
  GameEventManager::Instance()->gameEventRefreshed.Add(this, &Self::OnEventsRefreshed);
  CheckShouldShowUI();
}

void GameEventUI::OnTeardown() {
  if (GameEventManager::Exists()) GameEventManager::Instance()->gameEventRefreshed.RemoveAll(this);
}

void GameEventUI::OnEventsRefreshed(GameEventManager&, const GameEventRefreshEventArgs&) { CheckShouldShowUI(); }

void GameEventUI::CheckShouldShowUI() {
  const bool available = GameEventManager::Instance()->IsFeatureAvailable(eventId, featureId);
  object()->SetActive(available);
  Log::Info(fmt::format("{} {} for event {}", featureId, available ? "enabled" : "disabled", eventId));
}

}  // namespace tide
