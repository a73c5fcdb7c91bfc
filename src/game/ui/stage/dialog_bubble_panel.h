#pragma once

#include "game/ui/framework/bubbles/ui_bubble.h"
#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

/// Shows one speech or information bubble at a time, and keeps one of each type for reuse.
class DialogBubblePanel : public UIPanel {
  REFLECTED(DialogBubblePanel, UIPanel)

 public:
  /// By `UIBubble::BubbleType`.
  List<Handle<UIBubble>> bubbleTemplates;
  Handle<SceneObject> bubbleContainer;
  /// The one that is shown, or was shown last.
  Handle<UIBubble> currentBubble;

  /// `pos` is the anchored position of a cut-scene bubble and the world position of an item's.
  Handle<UIBubble> AddBubble(UIBubble::BubbleType type, Vec2 pos = {}, const std::string& ownerId = {});
  bool IsShowingBubble() const { return IsActive() && currentBubble && currentBubble->object()->activeSelf(); }
  void HideBubble();
  /// Dismisses the bubble; a dialogue turns its page instead.
  void DeleteBubble();

  void HideContent() override;
  void ShowContent() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPanelEvent(UIPanel& panel, UIPanelEventType type);
  void OnPointersReleased();

  UIBubble::BubbleType currentBubbleType_ = UIBubble::BubbleType::none;
  Map<UIBubble::BubbleType, Handle<UIBubble>> bubbles_;
};

}  // namespace tide
