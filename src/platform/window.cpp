#include "platform/window.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "platform/graphics/pixel_blits.h"

namespace park {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::microseconds kFrame{kFrameMicros};
/// A slow machine skips drawing to keep the game's pace, but never makes up for more than this.
constexpr auto kMostArrears = 3 * kFrame;
constexpr int kMouseFinger = -1;

bool hasGpu() {
  std::error_code ignored;
  return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                             [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

SDL_Window* createWindow(bool fullscreen) {
  const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(kView.width),
                 static_cast<int>(kView.height)};
  // Where no window manager answers the request for the full screen (a kiosk, say), SDL lays out for the
  // screen but the window keeps the size that it was made with. So it is made as large as the screen.
  if (SDL_Rect screen; fullscreen && SDL_GetDisplayBounds(0, &screen) == 0) place = screen;
  SDL_Window* const window = SDL_CreateWindow("Puzzle Park", place.x, place.y, place.w, place.h, flags);
  if (!window) throw SdlError("cannot open a window");
  return window;
}

SDL_Renderer* createRenderer(SDL_Window* window) {
  SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) throw SdlError("cannot draw in the window");
  return renderer;
}

/// SDL's software renderer draws on the window's own surface, which keeps its pixels from frame to frame.
/// The canvas draws pictures on it too, if it keeps its pixels as the canvas blends them; if not, the
/// renderer draws everything, as it would with a GPU.
SdlCanvas::Drawing drawingFor(SDL_Renderer* renderer, SDL_Window* window) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  const SDL_Surface* const surface =
      info.flags & SDL_RENDERER_SOFTWARE ? SDL_GetWindowSurface(window) : nullptr;
  return surface && drawsDirectly(*surface) ? SdlCanvas::Drawing::SoftwareChanges : SdlCanvas::Drawing::Gpu;
}

/// The largest 5:3 rectangle in the middle of an area.
SDL_Rect fitView(int width, int height) {
  const int fitted = std::max(1, std::min(width, height * 5 / 3));
  const int fittedHeight = std::max(1, (fitted * 3 + 2) / 5);
  return {(width - fitted) / 2, (height - fittedHeight) / 2, fitted, fittedHeight};
}

void handleKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  if (event.state == SDL_RELEASED) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) director().keyReleased(Key::Back);
  } else if (key == SDLK_BACKSPACE) {
    director().textEdited({TextEdit::Kind::DeleteBackward});
  } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
    director().textEdited({TextEdit::Kind::Insert, "\n"});
  }
}

void handleWindowChange(const SDL_WindowEvent& event, Application& application) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return application.enteredBackground();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return application.enteredForeground();
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return director().cancelTouches();
    default:
      return;
  }
}

}  // namespace

Window::Video::Video(const ContextAttributes& attributes) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Left to itself, SDL falls back on drivers that show nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError("there is no display");
  SDL_StopTextInput();

  // Without a GPU, SDL's own software is far quicker than an emulated one.
  if (!hasGpu()) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisamples);
}

Window::Video::~Video() {
  SDL_Quit();
}

Window::Window(Application& application, bool fullscreen)
    : application_(application),
      video_(application.contextAttributes()),
      window_(createWindow(fullscreen)),
      renderer_(createRenderer(window_.get())),
      canvas_(*renderer_, drawingFor(renderer_.get(), window_.get())),
      nextFrame_(Clock::now()) {
  // Only now, because a GPU renderer replaces the system's window with a new one.
  SDL_SetWindowMinimumSize(window_.get(), static_cast<int>(kView.width / 2),
                           static_cast<int>(kView.height / 2));
  SDL_ShowWindow(window_.get());
}

void Window::runFrame() {
  if (!director().isAnimating()) {
    if (SDL_Event event; SDL_WaitEvent(&event)) handle(event);
    nextFrame_ = Clock::now();
    return;
  }

  takeInputUntilFrame();
  const auto now = Clock::now();
  for (nextFrame_ = std::max(nextFrame_, now - kMostArrears); nextFrame_ <= now; nextFrame_ += kFrame) {
    engine().step();
  }
  draw();
}

void Window::resize(int width, int height) {
  SDL_SetWindowSize(window_.get(), width, height);
}

void Window::takeInputUntilFrame() {
  SDL_Event event;
  for (auto now = Clock::now(); now < nextFrame_; now = Clock::now()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(nextFrame_ - now);
    if (SDL_WaitEventTimeout(&event, static_cast<int>(left.count()))) handle(event);
  }
  while (SDL_PollEvent(&event)) handle(event);
}

void Window::draw() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  const std::vector<SDL_Rect> changed = canvas_.drawFrame(
      fitView(width, height), [this] { director().draw(canvas_); },
      canvas_.drawing() == SdlCanvas::Drawing::Gpu ? nullptr : SDL_GetWindowSurface(window_.get()));
  if (canvas_.drawing() == SdlCanvas::Drawing::Gpu) return SDL_RenderPresent(renderer_.get());
  // Only the parts that have changed go to the screen.
  SDL_RenderFlush(renderer_.get());
  if (!changed.empty())
    SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(), static_cast<int>(changed.size()));
}

void Window::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return director().end();
    case SDL_WINDOWEVENT:
      // The window may have lost what it showed.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        canvas_.invalidate();
      }
      return handleWindowChange(event.window, application_);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      return handleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return handleFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return handleKey(event.key);
    case SDL_TEXTINPUT:
      return director().textEdited({TextEdit::Kind::Insert, event.text.text});
    case SDL_TEXTEDITING:
      return director().textEdited({TextEdit::Kind::Compose, event.edit.text});
    default:
      return;
  }
}

void Window::handleMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    return director().touchMoved(kMouseFinger, toView({event.motion.x, event.motion.y}));
  }
  if (event.button.button != SDL_BUTTON_LEFT) return;
  const Vec2 point = toView({event.button.x, event.button.y});
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    director().touchBegan(kMouseFinger, point);
  } else {
    director().touchEnded(kMouseFinger, point);
  }
}

void Window::handleFinger(const SDL_TouchFingerEvent& event) {
  // A touchpad reports fingers too, but they are not on the picture.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

  auto slot = std::ranges::find(fingers_, std::optional(event.fingerId));
  if (slot == fingers_.end()) {
    if (event.type != SDL_FINGERDOWN) return;
    slot = std::ranges::find(fingers_, std::optional<SDL_FingerID>());
    if (slot == fingers_.end()) slot = fingers_.emplace(slot);
  }
  const int finger = static_cast<int>(slot - fingers_.begin());

  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  const Vec2 point = toView({event.x * static_cast<float>(width), event.y * static_cast<float>(height)});
  if (event.type == SDL_FINGERDOWN) {
    *slot = event.fingerId;
    director().touchBegan(finger, point);
  } else if (event.type == SDL_FINGERMOTION) {
    director().touchMoved(finger, point);
  } else {
    slot->reset();
    director().touchEnded(finger, point);
  }
}

SDL_Rect Window::viewInWindow() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return fitView(width, height);
}

Vec2 Window::toView(Vec2 windowPoint) const {
  const SDL_Rect view = viewInWindow();
  const Vec2 fromTopLeft = (windowPoint - Vec2{view.x, view.y}) * (kView.width / static_cast<float>(view.w));
  return {fromTopLeft.x, kView.height - fromTopLeft.y};
}

void Window::openUrl(const std::string& url) {
  // SDL starts the desktop's opener directly, with the URL as its one argument.
  SDL_OpenURL(url.c_str());
}

void Window::beginTextInput(const Rect& area) {
  const SDL_Rect view = viewInWindow();
  const auto pixels = [&](float units) {
    return static_cast<int>(units * static_cast<float>(view.w) / kView.width);
  };
  const SDL_Rect rect{view.x + pixels(area.x), view.y + pixels(kView.height - area.top()), pixels(area.width),
                      pixels(area.height)};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

void Window::endTextInput() {
  SDL_StopTextInput();
}

}  // namespace park
