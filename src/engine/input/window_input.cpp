/*
 * Subscribes to the window's SDL events and translates them into `Input` calls. Fingers go there
 * directly, while mouse events pass through `mouse_`, which is also updated once a frame in the
 * logic phase to play out the wheel. Keys and text become back, submit and typing signals.
 */
#include <SDL.h>

#include "engine/input/input.h"
#include "engine/input/mouse.h"
#include "engine/render/window.h"

namespace tide {
namespace {

/// Feeds the window's touches, mouse and keys to `Input`.
class WindowInput : public System {
 public:
  void OnStart() override { RunState<Window>().EventReceived.Add(this, &WindowInput::OnEvent); }

  void OnPhase(Phase phase) override {
    if (phase == Phase::Logic) mouse_.Update();
  }

 private:
  void OnEvent(const SDL_Event& event) {
    switch (event.type) {
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        // SDL can make touch events out of the mouse and mouse events out of touches. Both kinds
        // are skipped, here and below, or one press would count twice.
        if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) OnFinger(event.tfinger);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID) OnButton(event.button);
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) mouse_.Move(ToScreen(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEWHEEL: mouse_.Wheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY); break;
      case SDL_KEYDOWN:
        // Stands before the repeat check, so that holding backspace goes on deleting, while back
        // and submit fire once per key press.
        if (event.key.keysym.sym == SDLK_BACKSPACE) Input::Type("\b");
        if (!event.key.repeat) OnKey(event.key.keysym.sym);
        break;
      case SDL_TEXTINPUT: Input::Type(event.text.text); break;
      case SDL_WINDOWEVENT:
        if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
        // Forgets the pair, a turn and any notches left without queuing releases; `CancelAll` then
        // lifts the fingers themselves.
        mouse_ = {};
        Input::CancelAll();
        break;
    }
  }

  void OnFinger(const SDL_TouchFingerEvent& finger) {
    // The mask drops the sign, so a finger's id cannot meet the negative ones that the mouse uses.
    const int id = static_cast<int>(finger.fingerId & kMaxInt);
    // SDL gives fractions of the window from the top left, so y is flipped: 0.25 from the top
    // becomes 0.75 of the height.
    const Vec2 position{finger.x * Screen::width(), (1 - finger.y) * Screen::height()};
    if (finger.type == SDL_FINGERDOWN) return Input::Press(id, position);
    // A lifted finger is moved first, so that its release happens at its final position.
    Input::Move(id, position);
    if (finger.type == SDL_FINGERUP) Input::Release(id);
  }

  void OnButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    const PointerButton button = event.button == SDL_BUTTON_LEFT ? PointerButton::Left : PointerButton::Right;
    if (event.type == SDL_MOUSEBUTTONUP) return mouse_.Release(button);
    mouse_.Press(button, ToScreen(event.x, event.y));
  }

  static void OnKey(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::PressBack();
    if (key == SDLK_RETURN) Input::PressSubmit();
  }

  static Vec2 ToScreen(int x, int y) { return RunState<Window>().ToScreenPoint(Vec2(x, y)); }

  Mouse mouse_;
};

RUNTIME_SYSTEM(WindowInput);

}  // namespace
}  // namespace tide
