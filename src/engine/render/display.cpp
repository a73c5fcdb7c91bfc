#include "engine/render/display.h"

#include <SDL.h>

#include "engine/render/gl/gl.h"
#include "engine/render/window.h"

namespace tide {

namespace {

struct DisplayState {
  /// Kept as a share, so that it outlasts a change of the window's size.
  float resolutionScale = 1;
  bool keepAwake = false;
  int qualityLevel = 2;
  std::optional<int> antiAliasing;
};

}  // namespace

Vec2Int Display::resolution() {
  const float scale = RunState<DisplayState>().resolutionScale;
  return {std::max(RoundToInt(Screen::width() * scale), 1), std::max(RoundToInt(Screen::height() * scale), 1)};
}

void Display::SetResolution(Vec2Int size) {
  const float startHeight = RunState<Window>().startSize().y;
  RunState<DisplayState>().resolutionScale = Clamp(size.y / startHeight, 0.25f, 1);
}

ScreenOrientation Display::orientation() {
  SDL_Window* window = RunState<Window>().native();
  const SDL_DisplayOrientation turn =
      window ? SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(window)) : SDL_ORIENTATION_UNKNOWN;
  if (Screen::width() < Screen::height()) {
    return turn == SDL_ORIENTATION_PORTRAIT_FLIPPED ? ScreenOrientation::PortraitUpsideDown
                                                    : ScreenOrientation::Portrait;
  }
  return turn == SDL_ORIENTATION_LANDSCAPE_FLIPPED ? ScreenOrientation::LandscapeRight
                                                   : ScreenOrientation::LandscapeLeft;
}

bool Display::keepAwake() { return RunState<DisplayState>().keepAwake; }

void Display::SetKeepAwake(bool keepAwake) {
  RunState<DisplayState>().keepAwake = keepAwake;
  if (RunState<Window>().native()) keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

int Quality::level() { return RunState<DisplayState>().qualityLevel; }

void Quality::SetLevel(int level) { RunState<DisplayState>().qualityLevel = Clamp(level, 0, names().count() - 1); }

List<std::string> Quality::names() { return {"Low", "Medium", "High"}; }

int Quality::antiAliasing() {
  // A processor can afford it for a still picture, but not while someone is playing.
  const bool tooSlow = Gl::isSoftware() && !Runtime::Current().options().headless;
  return RunState<DisplayState>().antiAliasing.value_or(level() == 0 || tooSlow ? 1 : 4);
}

void Quality::SetAntiAliasing(int samples) { RunState<DisplayState>().antiAliasing = samples > 1 ? 4 : 1; }

}  // namespace tide
