#pragma once

#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/graphic.h"

namespace tide {

ENUM(SelectionState, Normal, Highlighted, Pressed, Selected, Disabled);

/// The tint of a control's target graphic in each state.
struct ColorBlock {
  REFLECTED_STRUCT(ColorBlock)

  Color For(SelectionState state) const;

  Color normalColor = Color::white;
  Color highlightedColor = Color::white;
  Color pressedColor{0.8f, 0.8f, 0.8f, 1};
  Color selectedColor = Color::white;
  Color disabledColor{0.55f, 0.55f, 0.6f, 1};
  float fadeDuration = 0.1f;
};

/// The base of the controls. Subclasses that override a callback or a handler call `Super`'s.
class Selectable : public UIComponent,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  REFLECTED(Selectable, UIComponent)

 public:
  /// The graphic on its own object, if content names none.
  Handle<Graphic> targetGraphic;
  /// A label or an icon that takes the same tint.
  Handle<Graphic> captionGraphic;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  /// Also asks the canvas groups above it.
  bool IsInteractable() const;
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);
  /// The target graphic, if it is an image.
  Handle<Image> image() const;
  SelectionState currentSelectionState() const;

  void Select();
  /// Take on and drop the selected look.
  virtual void OnSelect();
  virtual void OnDeselect();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Shows a state; called whenever the state changes.
  virtual void DoStateTransition(SelectionState state, bool instant);
  /// Whether it is active and interactable, and the event is a finger's or the left button's.
  bool Accepts(const PointerEvent& event) const;

 private:
  void ShowState();
  void Tint(Color color, float duration);

  bool interactable_ = true;
  ColorBlock colors_;
  bool pressed_ = false;
  bool hovered_ = false;
  bool selected_ = false;
  SelectionState shownState_ = SelectionState::Normal;
};

}  // namespace tide
