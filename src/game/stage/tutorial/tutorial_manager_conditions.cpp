/*
 * Tests a step's conditions in order and, at the first that does not hold, subscribes to the event
 * that may change it. Each WaitFor method answers true or leaves a subscription and answers false,
 * so the short-circuiting chains leave one wait at a time. How to unsubscribe is kept in
 * CurrentTutorialConditionFulfilled_, which StopWaiting runs and empties. A wake goes back through
 * RunCurrentTutorial, so the earlier conditions are tested again too.
 */
#include "game/core/property_changing_notifier.h"
#include "game/core/scenes/scene_loading_manager.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/stage/tutorial/tutorial_condition_params.h"
#include "game/stage/tutorial/tutorial_config.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/stage/tutorial/tutorial_ui.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/menus/main/main_menu_control.h"

namespace tide {
namespace {

/// The current stage stays set in the menus, whose scenes have nothing to restore.
bool InStage() { return StageStateManager::Instance()->currentStage && StageSaveManager::Exists(); }

// Needs a current scene; CheckTutorialCondition makes sure of one before it looks at any
// condition.
bool IsCurrentScene(const std::string& name) { return SceneLoadingManager::Instance()->currentScene()->name() == name; }

// Takes the condition by value, so that clearing and refilling the parameters leaves the step's
// own condition alone.
bool NeedsParameters(TutorialConditionConfig condition) {
  condition.parameters = nullptr;
  condition.InitParameters();
  return static_cast<bool>(condition.parameters);
}

}  // namespace

template <class Source, class... Args>
bool TutorialManager::WaitOn(Handle<Source> source, Event<Args...>& event,
                             std::type_identity_t<Action<Args...>> handler) {
  if (!handler) handler = {this, &TutorialManager::SetCurrentTutorialConditionFulfilled};
  event.Add(handler);
  // The event is held by reference and must outlive the wait. The handler is copied, so that the
  // same one that was added can be removed.
  CurrentTutorialConditionFulfilled_.Add(source, [&event, handler] { event.Remove(handler); });
  // Being always false, it lets callers write `ready || WaitOn(...)`: the wait is set up only when
  // the condition fails.
  return false;
}

bool TutorialManager::CheckTutorialCondition(const TutorialConfig& tutorial) {
  if (!WaitForSceneLoad(static_cast<bool>(SceneLoadingManager::Instance()->currentScene()))) return false;
  for (const TutorialConditionConfig& condition : tutorial.conditions) {
    // For Scene, StageEnd, Switch the step passes as soon as the scene holds: StageEnd answers
    // AllMet and the switch is never looked at. A step without conditions passes too.
    if (const Verdict verdict = Check(condition); verdict != Verdict::Met) return verdict == Verdict::AllMet;
  }
  return true;
}

TutorialManager::Verdict TutorialManager::Check(const TutorialConditionConfig& condition) {
  if (!condition.parameters && NeedsParameters(condition)) {
    Log::Error("Tutorial condition {} has no parameters", condition.conditionType);
    // Counts as met, so the step goes on and the switch below does not dereference missing
    // parameters.
    return Verdict::Met;
  }
  const auto met = [](bool holds) { return holds ? Verdict::Met : Verdict::Unmet; };
  using enum TutorialConditionType;
  switch (condition.conditionType) {
    case Scene: return met(WaitForScene(condition.GetParameters<TutorialConditionSceneParams>()->sceneName));
    case Popup:
      return met(WaitForStageLoad() && WaitForPopup(*condition.GetParameters<TutorialConditionPopupParams>()));
    case Switch:
      return met(WaitForStageLoad() &&
                 WaitForSwitch(condition.GetParameters<TutorialConditionSwitchParams>()->switchIndex));
    case MainMenuMode: return met(WaitForMenuMode(*condition.GetParameters<TutorialConditionMainMenuModeParams>()));
    case StageEnd: return Verdict::AllMet;
    case Panel: return met(WaitForStageLoad() && WaitForPanel(condition.GetParameters<TutorialConditionPanelParams>()));
    case UIEvent:
      // Once the event has come, the step's later conditions no longer matter.
      return WaitForUIEvent(condition.GetParameters<TutorialConditionUIEventParams>()->eventName) ? Verdict::AllMet
                                                                                                  : Verdict::Unmet;
    default: return Verdict::Met;
  }
}

bool TutorialManager::WaitForSceneLoad(bool ready) {
  const Handle<SceneLoadingManager> loader = SceneLoadingManager::Instance();
  return ready || WaitOn(loader, loader->StageLoaded);
}

bool TutorialManager::WaitForStageLoad() {
  // Uses the scene worked out at loading, so a popup, panel or switch condition is tied to a scene
  // even if its own step names none.
  return WaitForSceneLoad(InStage() && IsCurrentScene(currentTutorial()->sceneName)) && WaitForPlay();
}

bool TutorialManager::WaitForScene(const std::string& sceneName) {
  // Outside a stage there is no save to restore, so the right scene is enough.
  return WaitForSceneLoad(IsCurrentScene(sceneName)) && (!InStage() || WaitForPlay());
}

bool TutorialManager::WaitForPlay() {
  const Handle<StageSaveManager> saves = StageSaveManager::Instance();
  if (saves->saveRestoreState() != StageSaveManager::SaveRestoreState::Ended)
    return WaitOn(saves, saves->OnSaveRestored);
  // Looked at only after the restore has ended. A state other than Normal waits for the next
  // StageLoaded, not for the state itself to change.
  return WaitForSceneLoad(StageDataManager::Instance()->gameState() == StageData::GameState::Normal);
}

bool TutorialManager::WaitForPopup(const TutorialConditionPopupParams& params) {
  const Handle<PopupManager> popups = PopupManager::Instance();
  switch (params.popupEventType) {
    case PopupEventType::Show: return PopupOpened(params.popupName) || WaitOn(popups, popups->onShowPopup);
    case PopupEventType::Hide: return !PopupOpened(params.popupName) || WaitOn(popups, popups->onHidePopup);
  }
  return true;
}

bool TutorialManager::WaitForPanel(Ref<TutorialConditionPanelParams> params) {
  const bool wantsShown = params->popupEventType == UIPanelEventType::Show;
  // Panel events other than Show and Hide are no lasting state to test, so they count as met.
  if (!wantsShown && params->popupEventType != UIPanelEventType::Hide) return true;
  if (IsPanelShowing(params->popupName) == wantsShown) return true;

  const auto wake = [this, params](UIPanel& panel, UIPanelEventType type) {
    // Other panels and other events leave the wait in place.
    if (panel.className() != params->popupName || type != params->popupEventType) return;
    if (type == UIPanelEventType::Show) return SetCurrentTutorialConditionFulfilled();
    // A panel says that it hides while it still counts as showing.
    StopWaiting();
    // The delayed test is registered as the new wait, so a reset or skip before the next frame
    // cancels it. Registering it before StopWaiting would cancel it at once.
    const RoutineHandle later = CallAfter(NextFrame(), {this, &TutorialManager::SetCurrentTutorialConditionFulfilled});
    CurrentTutorialConditionFulfilled_.Add(this, [later] { later.Stop(); });
  };
  const Handle<UIPanelManager> panels = UIPanelManager::Instance();
  return WaitOn(panels, panels->OnPanelTriggerEvent, {this, wake});
}

bool TutorialManager::WaitForSwitch(int index) {
  if (!StageDataManager::Exists()) return true;
  const Handle<StageDataManager> stage = StageDataManager::Instance();
  if (stage->Switches().Get(index)) return true;

  // Adding and removing share this one lambda, so both use the same property name and handler.
  const auto listen = [this, stage, index](bool on) {
    PropertyChangingNotifier::Instance()->ListenToProperty<bool>(
        stage, fmt::format("Switch{}", index), {this, &TutorialManager::SetCurrentTutorialConditionFulfilled}, on);
  };
  listen(true);
  CurrentTutorialConditionFulfilled_.Add(stage, [listen] { listen(false); });
  return false;
}

bool TutorialManager::WaitForMenuMode(const TutorialConditionMainMenuModeParams& params) {
  // The menu's own event can be listened to only once the menu exists; until then the wait is for
  // a load.
  if (!WaitForSceneLoad(MainMenuControl::Exists())) return false;
  const Handle<MainMenuControl> menu = MainMenuControl::Instance();
  return menu->CurrentMode() == params.targetMode || WaitOn(menu, menu->ModeChanged);
}

bool TutorialManager::WaitForUIEvent(const std::string& eventName) {
  if (eventName.empty()) return true;
  if (uiEventReceived_.Contains(eventName)) {
    // Using one event forgets the rest: if A and B were reported, a step that waits for A also
    // drops B, and a later step needs B reported anew.
    uiEventReceived_.clear();
    return true;
  }
  if (currentTutorialUI_) currentTutorialUI_->EnableRaycastBlocker(true);
  const auto wake = [this, eventName] {
    // Only looks and does not remove the name: the new test started below must still find it in
    // order to pass.
    if (!uiEventReceived_.Contains(eventName)) return;
    if (currentTutorialUI_) currentTutorialUI_->EnableRaycastBlocker(false);
    SetCurrentTutorialConditionFulfilled();
  };
  return WaitOn(Handle(this), TutorialUIEventReceived, {this, wake});
}

bool TutorialManager::PopupOpened(const std::string& popupName) {
  return PopupManager::Instance()->GetPopupList().Any(
      [&](Handle<UIPopup> popup) { return popup && popup->name() == popupName; });
}

bool TutorialManager::IsPanelShowing(const std::string& panelName) {
  const Handle<UIPanel> panel = UIPanelManager::Instance()->GetPanel(panelName);
  // A panel that is not found counts as hidden, so a Hide condition on it is met.
  return panel && panel->PanelEnabled();
}

}  // namespace tide
