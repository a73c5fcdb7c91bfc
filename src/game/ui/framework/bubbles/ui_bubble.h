#pragma once

#include "engine/engine.h"

namespace tide {

class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class SpriteSwitch;
class Text;

/// A small box of speech or information. It is hidden by deactivating its object, and reused.
class UIBubble : public Component {
  REFLECTED(UIBubble, Component)

 public:
  MEMBER_ENUM(BubbleType, none = -1, talking, itemInfo, cutScene, description, addResource);

  /// Closes the bubble. May be none.
  Handle<Button> button;
  Handle<Text> msgText;
  /// The entity or element that it belongs to.
  std::string OwnerId;
  bool AutoRemoveOnRelease = false;

  BubbleType Type() const { return bubbleType_; }
  Handle<RectTransform> CacheTrans() const;
  std::string Msg() const;
  void SetMsg(const std::string& msg);

  /// Closes after that many scaled seconds; with 0, never.
  virtual void Show(const std::string& msg, float autoCloseTime = 0);
  void SetAutoCloseTimer(float time);
  void CloseBubble();
  void HandleOnClickAction() { CloseBubble(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  BubbleType bubbleType_ = BubbleType::none;
  RoutineHandle autoClose_;
};

/// A bubble that types its message out.
class TextBubble : public UIBubble {
  REFLECTED(TextBubble, UIBubble)

 public:
  /// Characters for each step.
  int textSpeed = 1;
  std::string fullText;
  bool displayTextFinished = false;

  /// A step every `interval` real seconds. What is still to come takes its room unseen.
  Routine DisplayText(float interval);
};

/// What a hero says, above its head. It scales with the camera's zoom.
class HUDTalkingBubble : public TextBubble {
  REFLECTED(HUDTalkingBubble, TextBubble)

 public:
  /// Counted from the end of the typing.
  float timeToClose = 0;

  void Show(const std::string& msg, float autoCloseTime = 0) override;
  void Instance_OnZoom(float value) { object()->SetLocalScale(Vec3::one * value); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Talk();
};

/// A description with a title.
class DescBubble : public UIBubble {
  REFLECTED(DescBubble, UIBubble)

 public:
  Handle<Text> titleText;

  std::string Title() const;
  void SetTitle(const std::string& title);
};

/// An item's name, with a button to delete it.
class ItemInfoBubble : public UIBubble {
  REFLECTED(ItemInfoBubble, UIBubble)

 public:
  Handle<Button> deleteButton;

  /// The action takes the place of any earlier one.
  void ShowDeleteButton(const Action<>& action);

 protected:
  void OnDisable() override;
};

/// A resource gained or lost, which the tweens authored on its object show and fade.
class AddResBubble : public UIBubble {
  REFLECTED(AddResBubble, UIBubble)

 public:
  Handle<Image> iconImage;
  Handle<SpriteSwitch> signSwitch;
  Handle<CanvasGroup> canvasGroup;

  float CanvasGroupAlpha() const;
  void SetCanvasGroupAlpha(float alpha);

  using UIBubble::Show;
  void Show(const Ref<Sprite>& icon, bool add);
  void OnTweenEnd() { object()->SetActive(false); }
};

}  // namespace tide
