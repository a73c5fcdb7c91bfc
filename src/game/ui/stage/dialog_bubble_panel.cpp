/*
 * Instantiates a bubble on the first request for its type, then switches its object on and off
 * instead of destroying it. AddBubble points currentBubble and currentBubbleType_ at the requested
 * one, and DeleteBubble reads both to decide what a dismissal means. Panel interactions and
 * pointer releases lead there, and are heard between OnEnable and OnDisable.
 */
#include "game/ui/stage/dialog_bubble_panel.h"

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/stage/cut_scene_dialog_bubble.h"

namespace tide {

using BubbleType = UIBubble::BubbleType;

REFLECT(DialogBubblePanel) {
  FIELD(bubbleTemplates);
  FIELD(bubbleContainer);
}

void DialogBubblePanel::OnEnable() {
  UIPanelManager::Instance()->OnPanelTriggerEvent.Add(this, &Self::OnPanelEvent);
  Input::PointerReleased().Add(this, &Self::OnPointersReleased);
}

void DialogBubblePanel::OnDisable() {
  if (UIPanelManager::Exists()) UIPanelManager::Instance()->OnPanelTriggerEvent.RemoveAll(this);
  Input::PointerReleased().RemoveAll(this);
}

void DialogBubblePanel::OnPanelEvent(UIPanel&, UIPanelEventType type) {
  if (type == UIPanelEventType::Interact) DeleteBubble();
}

void DialogBubblePanel::OnPointersReleased() {
  if (currentBubble && currentBubble->AutoRemoveOnRelease) DeleteBubble();
}

Handle<UIBubble> DialogBubblePanel::AddBubble(BubbleType type, Vec2 pos, const std::string&) {
  if (type != currentBubbleType_) HideBubble();
  // The enum's value is the index, so the order of bubbleTemplates must follow BubbleType.
  if (!bubbles_.Get(type)) bubbles_[type] = Instantiate(bubbleTemplates[static_cast<int>(type)], bubbleContainer);
  currentBubble = bubbles_.At(type);
  currentBubbleType_ = type;

  if (type == BubbleType::cutScene) currentBubble->CacheTrans()->SetAnchoredPosition(pos);
  // Takes the depth of the panel itself, since `pos` carries no z.
  if (type == BubbleType::itemInfo) currentBubble->object()->SetPosition({pos.x, pos.y, object()->position().z});
  currentBubble->object()->SetActive(true);
  return currentBubble;
}

void DialogBubblePanel::HideBubble() {
  if (currentBubble) currentBubble->object()->SetActive(false);
}

void DialogBubblePanel::DeleteBubble() {
  // A resource bubble ignores both kinds of dismissal; it goes when HideBubble is called, for
  // instance by AddBubble for another type.
  if (!currentBubble || currentBubbleType_ == BubbleType::addResource) return;
  if (currentBubbleType_ == BubbleType::cutScene) return currentBubble.As<CutSceneDialogBubble>()->NextMsg();
  HideBubble();
}

void DialogBubblePanel::HideContent() {
  HideBubble();
  Super::HideContent();
}

void DialogBubblePanel::ShowContent() {
  if (currentBubble) currentBubble->object()->SetActive(true);
  Super::ShowContent();
}

}  // namespace tide
