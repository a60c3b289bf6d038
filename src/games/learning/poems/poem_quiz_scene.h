#pragma once

// The poem quiz. The child sees a poem's empty slots on the left and its characters, shuffled, on the right,
// and drags each character to its slot.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "common/screen.h"
#include "engine/scene/scene.h"
#include "games/learning/poems/poem.h"
#include "games/learning/poems/poem_board.h"

namespace park {

/// The poem list. The child scrolls along forty hanging scrolls and taps one to fill in its poem.
struct Game401GateSence {
  static ScenePtr createScene(int itemId);
};

class GameSence401 : public Screen {
 public:
  static ScenePtr createScene(int id, bool changeBgMusic);

  GameSence401(int id, bool changeBgMusic);

 private:
  struct Control {
    Sprite* sprite;
    std::function<void()> act;
  };

  struct Drag {
    Label* label;
    int finger;
    Vec2 origin;
  };

  void addControl(std::string_view picture, Vec2 position, const Placement& placement,
                  std::function<void()> act);
  void addPlayControls();
  void addTargetFontBg();
  void addSelectFontLabel();

  void touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void touchCancelled(const Touch& touch) override;
  void keyback() override;

  /// Ends the drag of this finger, if it has one, and returns the character that it held.
  Label* release(int finger);
  void changeAnswerState(Label* label);
  void showIsRightAnim(bool right, Vec2 position);
  void showResult();

  void openPoem(int id, bool changeBgMusic, Transition transition);
  void openRecitation();

  Poem poem_;
  PoemBoard board_;
  /// The buttons that react now, in the order in which they are tested.
  std::vector<Control> controls_;
  std::vector<Sprite*> slots_;
  /// The characters that have not found their slot yet.
  std::vector<Label*> looseLabels_;
  std::optional<Drag> drag_;
};

}  // namespace park
