#include "engine/render/display.h"

#include <SDL.h>

#include "engine/render/gl/gl.h"
#include "engine/render/window.h"

namespace tide {

namespace {

struct DisplayState {
  /// Kept as a share of each side, so that it outlasts a change of the window's size and gives back the very
  /// size asked for while the window keeps the size it started with.
  Vec2 resolutionScale{1, 1};
  bool keepAwake = false;
  int qualityLevel = 2;
  std::optional<int> antiAliasing;
};

}  // namespace

Vec2Int Display::resolution() {
  const Vec2 scale = RunState<DisplayState>().resolutionScale;
  return {std::max(RoundToInt(Screen::width() * scale.x), 1), std::max(RoundToInt(Screen::height() * scale.y), 1)};
}

void Display::SetResolution(Vec2Int size) {
  const Vec2Int start = RunState<Window>().startSize();
  const auto share = [](int part, int whole) {
    return whole > 0 ? Clamp(part / static_cast<float>(whole), 0.25f, 1) : 1;
  };
  RunState<DisplayState>().resolutionScale = {share(size.x, start.x), share(size.y, start.y)};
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
