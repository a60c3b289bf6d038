#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "common/choosers/gallery.h"
#include "common/screen.h"
#include "games/picture_puzzles/jigsaw/jigsaw_board.h"

namespace park {

struct JigsawStyle {
  struct Button {
    std::string_view picture;
    Vec2 place;
  };
  /// One whose name is empty is left out.
  struct Sounds {
    std::string_view pick;
    std::string_view snap;
    std::string_view miss;
    std::string_view finish;
    std::string_view praise;
  };
  struct Finish {
    Vec2 place;
    float secondsPerBurstFrame = 0.15f;
    float slideSeconds = 1.8f;
    bool pulses = true;
  };

  /// Gives the family's number, its count of pictures and its back button.
  const GalleryStyle& gallery;
  ScenePtr (*openGallery)(int page, bool changeBgMusic);
  /// Opens another picture.
  ScenePtr (*play)(int id, int pieces, bool changeBgMusic);

  Button previous;
  Button next;
  /// Buttons that start hidden appear with the finished picture.
  Placement buttons;

  Sounds sounds;
  /// Of a piece on the finger. Once let go it has z 1, above the pieces never touched.
  int carriedZ = 1;
  Finish finish;
};

/// The child drags loose pieces onto a pale guide, where each snaps into its own place. When all are home
/// they vanish in a burst and the whole picture glides to the middle. Two buttons lead to the neighbouring
/// pictures.
///
/// A subclass adds the guide and the pieces.
class Jigsaw : public Screen {
 protected:
  /// The style must outlive the scene. A picture that the family does not have becomes the nearest one that
  /// it has.
  Jigsaw(const JigsawStyle& style, int id, bool changeBgMusic);

  int id() const { return id_; }
  /// The parent of guide and pieces.
  Node* table() const { return table_; }
  /// Where pieces overlap, a finger takes the one that was added first.
  void addPiece(Sprite* piece, Vec2 home);

  virtual Node* addFinishedPicture(Vec2 place) = 0;

 private:
  void touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void touchCancelled(const Touch& touch) override;
  void keyback() override;
  /// `step` is -1 for the previous picture and 1 for the next.
  void turnTo(int step);
  void pickPieceAt(Vec2 point);

  void tick();
  void hiddenAll() { table_->setVisible(false); }
  void playAnim();
  void actionAnimFinishCallback();
  void actionMoveFinishCallback(Node* picture);

  const JigsawStyle& style_;
  int id_;
  JigsawBoard board_;
  std::vector<Sprite*> pieces_;
  std::optional<std::size_t> selectedPiece_;
  /// The finger that carries the selected piece. After a cancelled touch the next finger takes over.
  std::optional<int> finger_;
  int winTicks_ = 0;
  Node* table_ = nullptr;
  Sprite* backSprite_ = nullptr;
  Sprite* previousSprite_ = nullptr;
  Sprite* nextSprite_ = nullptr;
};

}  // namespace park
