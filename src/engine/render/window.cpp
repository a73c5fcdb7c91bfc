/*
 * Owns the OpenGL context and what it hangs on: an SDL window in a normal run, a surfaceless EGL
 * display in a headless run that takes screenshots, and nothing in other headless runs. `OnStart`
 * chooses, and the destructor tells the cases apart by `offscreenDisplay_` and `window_`. In the
 * input phase SDL's events are drained, handled here for quitting, pausing and resizing, and then
 * passed on to listeners.
 */
#include "engine/render/window.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include "engine/render/gl/gl.h"

namespace tide {

RUNTIME_SYSTEM(Window);

namespace {

constexpr Vec2Int kSmallestWindow{480, 270};
/// A desktop's window units are taken to be as large as a phone's density-independent pixels.
constexpr float kDpiAtScaleOne = 160;

[[noreturn]] void ThrowNoContext(std::string_view reason) {
  throw Error(fmt::format("OpenGL ES 3 is not available: {}", reason));
}

}  // namespace

Window::~Window() {
  Gl::OnContextLost();
  if (offscreenDisplay_) {
    // EGL puts off destroying a context while it is current, so it is let go first.
    eglMakeCurrent(offscreenDisplay_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(offscreenDisplay_, context_);
  } else if (window_) {
    // The context can be missing here if `Open` threw after it had made the window.
    if (context_) SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

void Window::OnStart() {
  const RuntimeOptions& options = Runtime::Current().options();
  if (!options.headless) {
    Open();
  } else if (options.screenshots) {
    OpenOffscreen();
  }
  // Read after opening, because `Open` sets the screen to the size that the window really got.
  startSize_ = Screen::size();
}

void Window::Open() {
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // SDL holds the screensaver off unless told otherwise.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Left to itself, SDL ends up with a window that nobody can see when there is no display. SDL_VIDEODRIVER still wins.
  if (SDL_GetPlatform() == std::string_view("Linux")) {
    // SDL tries these in order. Wayland finds its socket through XDG_RUNTIME_DIR, so it is listed
    // only when that is set.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowNoContext(fmt::format("there is no display ({})", SDL_GetError()));
  // The attributes have to be set before the window is made, since SDL chooses its pixel format by
  // them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  const Vec2Int size = Runtime::Current().options().screenSize;
  window_ = SDL_CreateWindow("Tidecamp", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) ThrowNoContext(SDL_GetError());
  SDL_SetWindowMinimumSize(window_, kSmallestWindow.x, kSmallestWindow.y);
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) ThrowNoContext(SDL_GetError());
  // Makes `Present` wait for the display's refresh.
  SDL_GL_SetSwapInterval(1);
  Gl::OnContextCreated();
  UpdateScreen();
}

void Window::OpenOffscreen() {
  // There is no window surface and so no default framebuffer; drawing has to go into framebuffer
  // objects.
  const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (!eglInitialize(display, nullptr, nullptr)) ThrowNoContext("there is no offscreen driver");
  // Stored only once it is initialized, so the destructor never handles a display that failed to
  // start.
  offscreenDisplay_ = display;
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  // A context is created for the API bound at that moment, so this comes first.
  eglBindAPI(EGL_OPENGL_ES_API);
  context_ = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  if (!context_ || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
    ThrowNoContext("the offscreen driver gave no context");
  }
  Gl::OnContextCreated();
}

void Window::OnPhase(Phase phase) {
  if (phase != Phase::Input || !window_) return;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Handled here first, so that listeners to a resize already see the new screen size.
    OnEvent(event);
    EventReceived.SafeInvoke(event);
  }
}

void Window::OnEvent(const SDL_Event& event) {
  Runtime& runtime = Runtime::Current();
  const auto setPaused = [&](bool paused) {
    // A scripted run ignores focus and background changes, so they cannot halt it.
    if (!runtime.options().scripted && runtime.paused() != paused) runtime.SetPaused(paused);
  };
  if (event.type == SDL_QUIT) runtime.RequestQuit();
  if (event.type == SDL_APP_LOWMEMORY) runtime.ReportLowMemory();
  if (event.type == SDL_APP_WILLENTERBACKGROUND) setPaused(true);
  if (event.type == SDL_APP_DIDENTERFOREGROUND) setPaused(false);
  if (event.type != SDL_WINDOWEVENT) return;
  if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreen();
  if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setPaused(true);
  if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setPaused(false);
}

void Window::UpdateScreen() {
  Vec2Int pixels, units;
  SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
  SDL_GetWindowSize(window_, &units.x, &units.y);
  // An empty drawable is ignored and the last size kept, which spares others a division by zero.
  // With 2560 pixels across 1280 units the result is 320 dpi.
  if (pixels.x > 0 && pixels.y > 0) Screen::Set(pixels, kDpiAtScaleOne * pixels.x / std::max(units.x, 1));
}

Vec2 Window::ToScreenPoint(Vec2 windowPoint) const {
  Vec2Int units = Screen::size();
  if (window_) SDL_GetWindowSize(window_, &units.x, &units.y);
  // SDL counts y from the top and the screen from the bottom. In a window of 1280x720 units with
  // 2560x1440 pixels, {640, 180} becomes {1280, 1080}. Without a window the scale is 1 and only y
  // is flipped.
  return {windowPoint.x * Screen::width() / units.x, (units.y - windowPoint.y) * Screen::height() / units.y};
}

void Window::Present() {
  if (window_) SDL_GL_SwapWindow(window_);
}

void Window::ShowError(const std::string& title, const std::string& text) const {
  if (window_) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window_);
}

}  // namespace tide
