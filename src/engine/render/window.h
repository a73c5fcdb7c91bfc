#pragma once

#include "engine/scene/runtime.h"

union SDL_Event;
struct SDL_Window;

namespace tide {

/// The window and its OpenGL ES 3 context; reach it as `RunState<Window>()`. It keeps `Screen` up to date, pauses
/// the run while it is out of focus and ends it when it is closed. A headless run has no window, and a context only
/// if it takes screenshots.
class Window : public System {
 public:
  ~Window() override;

  void OnStart() override;
  void OnPhase(Phase phase) override;

  /// None in a headless run.
  SDL_Window* native() const { return window_; }
  /// From SDL's window coordinates to screen pixels, whose origin is at the bottom left.
  Vec2 ToScreenPoint(Vec2 windowPoint) const;
  /// In pixels, before any resizing.
  Vec2Int startSize() const { return startSize_; }
  /// Shows what was drawn.
  void Present();
  /// A message box of the system's own over the window, for a fault that stops the game before it can draw one.
  /// Nothing in a headless run.
  void ShowError(const std::string& title, const std::string& text) const;

  /// Every SDL event, in `Phase::Input`.
  Event<const SDL_Event&> EventReceived;

 private:
  void Open();
  void OpenOffscreen();
  void OnEvent(const SDL_Event& event);
  void UpdateScreen();

  SDL_Window* window_ = nullptr;
  Vec2Int startSize_;
  void* context_ = nullptr;
  void* offscreenDisplay_ = nullptr;
};

}  // namespace tide
