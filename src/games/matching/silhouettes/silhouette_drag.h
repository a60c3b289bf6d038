#pragma once

// The child drags a picture onto its own silhouette, one of four. The picture then says its name and glides
// home, and its Chinese and English word cards appear. A tap on any of the three makes it speak.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/choosers/gallery.h"
#include "games/matching/dragging/hand.h"

namespace park {

struct SilhouetteStyle {
  /// Gives the family's number and pictures, and is the way back.
  const GalleryStyle& gallery;
  std::string_view backButton = "btn_fallback.png";
  std::string_view previousButton = "btn_prev2.png";
  std::string_view nextButton = "btn_next2.png";
  /// The pictures fall into this many equal runs, and each is offered only with others of its run.
  int groups = 1;
  /// Whether each thing has a sound of its own, heard when the cards appear and when the picture is tapped.
  bool hasCalls = false;
  /// Whether the matched picture bounces when it is tapped, as the cards do.
  bool picturePulses = true;
};

class SilhouetteDrag : public Screen {
 public:
  /// The style must outlive the scene.
  SilhouetteDrag(const SilhouetteStyle& style, int id);

 private:
  struct Silhouette {
    int id;
    Sprite* sprite;
  };

  /// "game<N>_<what>".
  std::string asset(std::string_view what) const;
  /// "game<N>_<what>_<id><extension>", of the picture shown.
  std::string ownAsset(std::string_view what, std::string_view extension) const;

  void addBgSprites();

  void touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override { hand_.follow(touch); }
  void touchEnded(const Touch& touch) override;
  void keyback() override;
  void turnPage(int step);
  void speakAt(Vec2 point);

  void objMove(Vec2 target);
  /// The picture lies on its silhouette: the burst.
  void objMoveCallback();
  void hideAllObj();
  /// The picture is home again: the cards.
  void actionMoveFinishCallback();

  const SilhouetteStyle& style_;
  int id_;
  bool winFlag_ = false;
  Hand hand_{1, 1};

  Sprite* backButton_ = nullptr;
  Sprite* prevButton_ = nullptr;
  Sprite* nextButton_ = nullptr;
  /// From left to right.
  std::vector<Silhouette> silhouettes_;
  Sprite* moveSprite_ = nullptr;
  /// Both null until the match has played out.
  Sprite* cnCardSprite_ = nullptr;
  Sprite* enCardSprite_ = nullptr;
};

/// The scene class of one style.
template <const SilhouetteStyle& style>
struct SilhouetteScene {
  static ScenePtr createScene(int id) { return std::make_unique<SilhouetteDrag>(style, id); }
};

}  // namespace park
