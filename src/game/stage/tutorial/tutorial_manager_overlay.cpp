/*
 * Puts the tutorial's overlay on the scene's canvas and brings single interface objects out above
 * its mask, either by raising their own canvas or by showing a working copy. A copy hands the
 * player's input to the real control and then finishes the step. Changes to real objects are noted
 * in the manager's lists: LowerRaisedObjects undoes the raising, and FinishCurrentTutorial
 * switches hidden graphics on again. Copies live inside the overlay, so CreateTutorialUI must have
 * made one first.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/graphic.h"
#include "game/core/geometry/transform_extensions.h"
#include "game/core/quality/stage_shared_objects.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/triggers/trigger_actions.h"
#include "game/stage/tutorial/tutorial_action_params.h"
#include "game/stage/tutorial/tutorial_actions.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/stage/tutorial/tutorial_ui.h"
#include "game/ui/framework/controls/enhance_button.h"
#include "game/ui/framework/text/localize_text.h"

namespace tide {
namespace {

constexpr const char* kCopySuffix = "(Tutorial)";

/// The calls that content bound to the copy's event would run beside those of the real one.
void Forward(AuthoredEvent<>& copied, Handle<Button> real, AuthoredEvent<>& realEvent) {
  copied.calls.clear();
  copied.Clear();
  // The real event is held by reference and invoked as a whole, so listeners it gains later run as
  // well.
  copied.Add(real, [&realEvent] { realEvent.Invoke(); });
}

void ForwardGestures(EnhanceButton& copy, Handle<EnhanceButton> real) {
  // Clicks are not in this list, because CloneButton forwards them for plain buttons too.
  for (const auto event :
       {&EnhanceButton::onDrag, &EnhanceButton::onHold, &EnhanceButton::onPress, &EnhanceButton::onRelease,
        &EnhanceButton::onDragExit, &EnhanceButton::onDragEnter, &EnhanceButton::onDoubleClick}) {
    Forward(copy.*event, real, *real.*event);
  }
}

void CopyWording(Handle<SceneObject> from, Handle<SceneObject> to) {
  const auto originals = from->GetComponentsInChildren<LocalizeText>(true);
  const auto copies = to->GetComponentsInChildren<LocalizeText>(true);
  // Texts are paired by position, which relies on the copy having the same hierarchy. If the
  // counts differ, the surplus is left alone.
  for (int i = 0; originals.HasIndex(i) && copies.HasIndex(i); ++i) originals[i]->Copy(*copies[i]);
}

}  // namespace

Handle<SceneObject> TutorialManager::canvas() {
  const Handle<StageSharedObjects> shared = StageSharedObjects::instance();
  return shared && shared->uiCanvas ? shared->uiCanvas->object() : nullptr;
}

void TutorialManager::CreateTutorialUI(bool enableMask, Handle<TutorialUI> uiTemplate) {
  if (!currentTutorialUITemplate_) currentTutorialUITemplate_ = uiTemplate ? uiTemplate : tutorialUITemplate;
  if (!currentTutorialUITemplate_ || !canvas()) return;
  // Makes a new overlay if the old one went with its scene or came from another template: steps
  // using templates A, A, B in one scene make two overlays.
  if (!currentTutorialUI_ || previousTutorialUITemplate_ != currentTutorialUITemplate_) {
    if (currentTutorialUI_) Destroy(currentTutorialUI_->object());
    currentTutorialUI_ = Instantiate(currentTutorialUITemplate_, canvas());
    previousTutorialUITemplate_ = currentTutorialUITemplate_;
    currentTutorialUI_->Init();
  }
  const Handle<SceneObject> overlay = currentTutorialUI_->object();
  currentTutorialUI_->active = true;
  // Moved to the end on every call, since the canvas may have gained children after the overlay
  // was made.
  overlay->SetAsLastSibling();
  overlay->SetActive(true);
  currentTutorialUI_->SetMaskEnable(enableMask);
  if (Contains(overlay->scene()->name(), "Loading")) Log::Error("Tutorial ui created in loading scene");
}

bool TutorialManager::IsTutorialUIActive() const { return currentTutorialUI_ && currentTutorialUI_->active; }

void TutorialManager::HideTutorialUI() {
  if (currentTutorialUI_) currentTutorialUI_->object()->SetActive(false);
}

void TutorialManager::ReleaseScreen() {
  if (!currentTutorialUI_) return;
  currentTutorialUI_->Clear();
  currentTutorialUI_->EnableRaycastBlocker(false);
}

void TutorialManager::SetUIEnable(const std::string& path, bool enable) {
  const Handle<SceneObject> target = TutorialActions::FindTarget(path);
  if (!target) return;
  target->SetActive(enable);
  // The stored value says whether the object is enabled: hiding a path stores false under it.
  if (StageDataManager::Exists()) StageDataManager::Instance()->GetStageData()->uiDisabled[path] = enable;
}

Action<> TutorialManager::SetSceneObjectOnTopOfTutorialUI(Handle<SceneObject> object) {
  // Has to be asked before SortAt, after which the object has a canvas either way. The answer
  // decides whether lowering destroys the canvas or only ends its override.
  const bool hadCanvas = static_cast<bool>(object->GetComponent<Canvas>());
  const Handle<Canvas> layer = TutorialUI::SortAt(*object, TutorialUI::TUTORIAL_MASK_SORTING_ORDER + 1);
  (hadCanvas ? tutorialOverridedCanvases_ : tutorialNewCanvases_).Add(layer);
  return {this, &TutorialManager::LowerRaisedObjects};
}

void TutorialManager::LowerRaisedObjects() {
  for (const Handle<Canvas>& layer : std::exchange(tutorialNewCanvases_, {})) Destroy(layer);
  for (const Handle<Canvas>& layer : std::exchange(tutorialOverridedCanvases_, {})) {
    if (layer) layer->overrideSorting = false;
  }
}

Handle<SceneObject> TutorialManager::CloneSceneObject(Handle<SceneObject> object) {
  const Handle<SceneObject> copy = TriggerActions::CloneSceneObject(object, currentTutorialUI_->content);
  currentTutorialUI_->KeepOver(copy, object);
  // Runs after the copy is made, so the copy keeps its graphics enabled. Graphics that were
  // already off are not noted, or finishing the step would switch them on.
  for (const Handle<Graphic>& graphic : object->GetComponentsInChildren<Graphic>()) {
    if (!graphic->isActiveAndEnabled()) continue;
    graphic->SetEnabled(false);
    graphicDisabled_.Add(graphic);
  }
  CopyWording(object, copy);
  return copy;
}

void TutorialManager::CloneButton(Handle<SceneObject> object, Handle<Button> button, TutorialButtonEvent buttonEvent) {
  const Handle<SceneObject> copy = CloneSceneObject(object);
  // Found by the real button's name, so the copy is renamed only at the end.
  const Handle<Button> copied = FindRecursively(copy, button->name())->GetComponent<Button>();
  // Any other button inside the copy loses its bound click calls; only the chosen one is
  // forwarded.
  for (const Handle<Button>& other : copy->GetComponentsInChildren<Button>(true)) other->onClick.calls.clear();
  const Handle<EnhanceButton> enhanced = copied.As<EnhanceButton>();
  if (enhanced) ForwardGestures(*enhanced, button.As<EnhanceButton>());
  // Forward empties the copy's event, so the finish handler must be added after it. The real click
  // thus comes first.
  Forward(copied->onClick, button, button->onClick);

  // What the real button does may itself end the step.
  const auto finish = [this, step = currentTutorialIndex] {
    Log::Info("Tutorial button on click");
    // If the button was shown in step 4 and the real click has already moved the cursor to 5,
    // finishing again would skip step 5.
    if (step == currentTutorialIndex) FinishCurrentTutorial(true);
  };
  if (buttonEvent == TutorialButtonEvent::Click) copied->onClick.Add(this, finish);
  if (buttonEvent == TutorialButtonEvent::DragEntered && enhanced) enhanced->onDragEnter.Add(this, finish);
  copy->SetName(object->name() + kCopySuffix);
  copy->SetActive(true);
}

void TutorialManager::CloneToggle(Handle<SceneObject> object, Handle<Toggle> toggle) {
  const Handle<SceneObject> copy = CloneSceneObject(object);
  const Handle<Toggle> copied = FindRecursively(copy, toggle->name())->GetComponent<Toggle>();
  copied->onValueChanged = {};
  copied->onValueChanged.Add(this, [this, copied, toggle](bool on) {
    Log::Info("Tutorial toggle on click");
    // Dropped first, so that another change of the copy cannot finish the following step as well.
    copied->onValueChanged.Clear();
    // The real toggle changes while this step is still the current one.
    toggle->SetIsOn(on);
    FinishCurrentTutorial(true);
  });
  copy->SetName(object->name() + kCopySuffix);
}

}  // namespace tide
