#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/choosers/page.h"
#include "common/places.h"
#include "common/screen.h"

namespace park {

struct GalleryStyle {
  /// N in the scene's name "Game<N>GateSence", in "game<N>_gatebg.png", in "bgmusic_game<N>_gate.mp3" and in
  /// the key "pageNo_game<N>".
  int family;
  int pictures;
  /// One for each picture of a page.
  std::vector<Vec2> places;
  /// Left out, picture n shows as "game<N>_obj_<n>.png".
  std::string (*iconPicture)(int id) = nullptr;
  Placement icon{.scale = 0.9f};
  /// Adds whatever goes with an icon, such as a frame or a number, to the icon's parent.
  void (*decorate)(Sprite* icon, int id) = nullptr;

  /// Off for a single page that has no paging buttons and takes a swipe for a tap.
  bool paged = true;
  /// One dot for each page.
  std::vector<Vec2> dots;
  std::string_view currentDot = "ball_selected2.png";
  std::string_view previousButton = "tumblekin_btn_prev.png";
  std::string_view nextButton = "tumblekin_btn_next.png";
  /// How far the paging buttons stand from the sides, in per cent.
  float buttonInset = 7;
  /// Whether the first page follows the last. If not, each end lacks its button and refuses a swipe.
  bool wraps = true;

  std::string_view backButton = "btn_fallback2.png";
  Transition backTransition = Transition::FlipX;

  /// The scene that a picture opens. A gallery that overrides `pictureChosen` needs none.
  ScenePtr (*play)(int id) = nullptr;

  int perPage() const { return static_cast<int>(places.size()); }
  int pageOf(int id) const { return (id - 1) / perPage() + 1; }
};

/// One page of a family's pictures. The child taps a picture to play with it, and turns the page by a button
/// or a swipe. The back button leads to the catalogue. The page is stored, to be opened again next time.
class Gallery : public Screen {
 public:
  /// The style must outlive the scene. A page that is not there becomes the nearest one that is.
  Gallery(const GalleryStyle& style, int page, bool changeBgMusic);

 protected:
  /// Opens the style's play scene.
  virtual void pictureChosen(int id);
  /// Another page of this gallery, with the music going on.
  virtual ScenePtr otherPage(int page) const;

  void touchEnded(const Touch& touch) override;
  void keyback() override;

 private:
  void initCurrentPageObj();
  void addSpriteIcon(Vec2 place, int id);
  bool canTurn(int step) const;
  void turnPage(int step);

  const GalleryStyle& style_;
  Page page_;
  std::vector<Sprite*> pictures_;
  Sprite* backSprite_ = nullptr;
  Sprite* previousSprite_ = nullptr;
  Sprite* nextSprite_ = nullptr;
};

/// The scene class of one style: `struct Game515GateSence : GalleryScene<kGallery515> {};`
template <const GalleryStyle& style>
struct GalleryScene {
  static ScenePtr createScene(int page, bool changeBgMusic) {
    return std::make_unique<Gallery>(style, page, changeBgMusic);
  }
};

}  // namespace park
