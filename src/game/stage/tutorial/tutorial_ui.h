#pragma once

#include "engine/ui/alignment.h"

namespace tide {

class Button;
class Canvas;
class Image;
class Sprite;
class Text;
enum class PositionType : int;

/// The tutorial's layer over the interface: a mask with a hole, hints, a pointer, and copies of the controls
/// that the player is to use.
class TutorialUI : public Component {
  REFLECTED(TutorialUI, Component)

 public:
  static constexpr int TUTORIAL_MASK_SORTING_ORDER = 1000;
  static constexpr int TUTORIAL_CONTENT_SORTING_ORDER = 2000;
  static constexpr float kUsualMargin = 0.2f;

  /// Draws the object at that order, wherever it is in the hierarchy. Adds a canvas unless it has one.
  static Handle<Canvas> SortAt(SceneObject& object, int sortingOrder);

  /// Once, when it has been made.
  void Init();
  /// Hides everything but the input blocker.
  void Clear();

  void SetMaskEnable(bool enable);
  /// Cuts the hole around a screen point.
  void SetMask(Vec2 position, Vec2 size);
  void SetUnmaskImage(int index, Quat rotation);
  void SetHelpPage(Ref<Sprite> sprite);
  void ClearHelpPage();
  void EnableDefaultButton(bool enable);
  void ShowTapAnywhere() { tapAnywhere->SetActive(true); }
  void EnableRaycastBlocker(bool enable) { raycastBlocker->SetActive(enable); }
  void AddContent(Handle<SceneObject> object) { object->SetParent(content); }
  void DestroyContent();

  /// Points at an interface object, an entity or a place, from the side that `alignment` names.
  void SetPressIcon(Handle<SceneObject> reference, TextAnchor alignment, float margin, const std::string& anim = {},
                    const std::string& image = {});
  void SetPressIconForDefaultButton(TextAnchor alignment, float margin, const std::string& anim,
                                    const std::string& image);
  void Refresh() { SetPressIcon(reference_, alignment_, kUsualMargin); }
  /// Keeps a copy over its control, and the pointer at what it points at, while a list scrolls them into place.
  void KeepOver(Handle<SceneObject> copy, Handle<SceneObject> control) { copies_.Add({copy, control}); }
  void SetHintText(const std::string& text, TextAnchor alignment, int index, PositionType positionType,
                   Padding padding);

  /// Each has a vertical layout group.
  List<Handle<SceneObject>> hintTextGOs;
  List<Handle<Text>> hintTexts;
  /// Takes the copies of controls. Its parent is drawn above the mask.
  Handle<SceneObject> content;
  /// Covers the screen, and finishes the step.
  Handle<Button> defaultButton;
  Handle<Image> maskImage;
  Handle<Image> unmaskImage;
  /// The hole's size over its target's.
  float unmaskMargin = 1.2f;
  /// Points down at its own position.
  Handle<SceneObject> pressIcon;
  float pressIconMargin = kUsualMargin;
  Handle<Image> helpPageImage;
  Handle<SceneObject> raycastBlocker;
  Handle<SceneObject> tapAnywhere;
  /// The shapes of the hole: the usual one, and the slot for a camera drag.
  List<Ref<Sprite>> unmaskImageSprites;

  /// In use, from its showing until `Clear`.
  bool active = false;

 protected:
  void OnLateFrame() override;

 private:
  struct Copy {
    Handle<SceneObject> copy;
    Handle<SceneObject> control;
  };

  void PlacePressIcon();
  void AlignHintToScreen(int index, TextAnchor alignment);
  void AlignHintToPressIcon(int index, TextAnchor alignment, Padding padding);

  Vec2 hintTextDefaultSize_;
  Vec3 hintTextDefaultPos_;
  Ref<Sprite> pressIconDefaultSprite_;
  Handle<SceneObject> reference_;
  Vec3 referencePosition_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  List<Copy> copies_;
};

}  // namespace tide
