#pragma once

#include <chrono>
#include <vector>

#include "engine/engine.h"
#include "platform/graphics/sdl_canvas.h"
#include "platform/sdl_handles.h"

namespace park {

/// The desktop window: it shows the view as large as fits, and turns the mouse, fingers and keys into the
/// engine's input. It must outlive the engine.
class Window : public Shell {
 public:
  /// Throws SdlError if there is no display.
  Window(Application& application, bool fullscreen);

  /// Takes the input until a frame is due, then runs the frame and shows it.
  void runFrame();
  void resize(int width, int height);

  void openUrl(const std::string& url) override;
  void beginTextInput(const Rect& area) override;
  void endTextInput() override;

 private:
  struct Video {
    explicit Video(const ContextAttributes& attributes);
    Video(const Video&) = delete;
    ~Video();
  };

  /// Sleeps, but wakes for each event, so that a tap sounds at once and not with the next frame.
  void takeInputUntilFrame();
  void handle(const SDL_Event& event);
  void handleMouse(const SDL_Event& event);
  void handleFinger(const SDL_TouchFingerEvent& event);
  void draw();

  /// Where the view lies in the window, in the coordinates of mouse events.
  SDL_Rect viewInWindow() const;
  Vec2 toView(Vec2 windowPoint) const;

  Application& application_;
  Video video_;
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  RendererHandle renderer_;
  SdlCanvas canvas_;
  std::chrono::steady_clock::time_point nextFrame_;
  /// The fingers on the screen; the engine knows each by its place here.
  std::vector<std::optional<SDL_FingerID>> fingers_;
};

}  // namespace park
