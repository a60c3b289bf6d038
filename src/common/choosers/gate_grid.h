#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/choosers/page.h"
#include "common/places.h"
#include "common/screen.h"

namespace park {

/// The number that is written on an open gate. The icon's scale does not apply to it.
struct GateNumberStyle {
  float size;
  Color color = kWhite;
  /// From the icon's centre.
  Vec2 offset;
  float scale = 1;
};

struct GateGridStyle {
  /// N in the scene's name "Game<N>GateSence", in "game<N>_gatebg.png", in "bgmusic_game<N>_gate.mp3" and in
  /// the key of the progress.
  int family;
  int gates;
  float iconScale = 1;
  /// One for each gate of a page.
  std::vector<Vec2> places;
  /// Left out, the icons carry no numbers.
  std::optional<GateNumberStyle> number;
  /// Left out, the icons are "game<N>_gate_open.png" and "game<N>_gate_close.png".
  std::string (*iconPicture)(int gate, bool open) = nullptr;
  /// Adds whatever else the page shows to a node in front of the icons.
  void (*decorate)(Node* front) = nullptr;
  /// Without locks every gate is open, whatever the progress.
  bool locks = true;
  bool nextGatePulses = true;

  /// One dot for each page, or none.
  std::vector<Vec2> dots;
  std::string_view currentDot = "ball_selected.png";
  /// The pictures of the paging buttons in the bottom corners, if there are any.
  std::string_view previousButton;
  std::string_view nextButton;
  /// Without swipes a touch acts as soon as it begins.
  bool swipes = true;

  /// With `std::nullopt` the volume stays as it is.
  std::optional<float> musicVolume = 0.5f;
  std::string_view backButton = "btn_fallback.png";
  Transition backTransition = Transition::Fade;

  ScenePtr (*play)(int gate);
  Transition playTransition = Transition::SplitColumns;

  int perPage() const { return static_cast<int>(places.size()); }
  int pageOf(int gate) const { return (gate - 1) / perPage() + 1; }
};

/// The page that holds the next gate to play, or the last gate when all are won.
int pageOfNextGate(const GateGridStyle& style);

/// One page of a family's gates. The child taps an open gate to play it; gates beyond the first one not yet
/// won are locked. A swipe turns the page, and the back button leads to the catalogue.
class GateGrid : public Screen {
 public:
  /// The style must outlive the scene. A page that is not there becomes the nearest one that is.
  GateGrid(const GateGridStyle& style, int page, bool changeBgMusic);

 private:
  void initCurrentPageObj();
  void addSpriteIcon(Vec2 place, int gate);
  void addPageButtons();
  bool isOpen(int gate) const { return !style_.locks || gate <= finishGateId_ + 1; }

  void touchBegan(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void keyback() override;
  void tap(Vec2 point);
  /// `step` is -1 for the previous page and 1 for the next.
  void turnPage(int step);
  void openGate(int gate);

  const GateGridStyle& style_;
  Page page_;
  int finishGateId_;
  std::vector<Sprite*> iconList_;
  Sprite* backSprite_ = nullptr;
  Sprite* previousSprite_ = nullptr;
  Sprite* nextSprite_ = nullptr;
};

/// The scene class of one style: `struct Game4GateSence : GateGridScene<kPolyominoGrid> {};`
template <const GateGridStyle& style>
struct GateGridScene {
  static ScenePtr createScene(int page, bool changeBgMusic) {
    return std::make_unique<GateGrid>(style, page, changeBgMusic);
  }
};

}  // namespace park
