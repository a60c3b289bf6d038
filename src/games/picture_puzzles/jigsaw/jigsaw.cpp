/*
 * Carries a jigsaw from the first touch to the finished picture. The touch methods let one finger
 * at a time carry one piece, and the board decides on release whether it is home. A repeating tick
 * notices the win, and from there each animation calls the next step: burst, whole picture, slide,
 * page buttons. While finger_ is set, selectedPiece_ is set too, and the move and end handlers
 * rely on that.
 */
#include "games/picture_puzzles/jigsaw/jigsaw.h"

#include <algorithm>

#include "common/choosers/paging.h"

namespace park {
namespace {

constexpr int kDroppedZ = 1;
constexpr float kTickSeconds = 0.5f;
/// Long enough for the last piece to slide home.
constexpr int kTicksBeforeFinish = 3;

}  // namespace

Jigsaw::Jigsaw(const JigsawStyle& style, int id, bool changeBgMusic)
    : Screen(concat("GameSence", style.gallery.family)),
      style_(style),
      id_(std::clamp(id, 1, style.gallery.pictures)) {
  if (changeBgMusic) startMusic({concat("bgmusic_game", style.gallery.family, ".mp3")});
  addBackground(concat("game", style.gallery.family, "_gamebg.png"));
  backSprite_ = addSprite(style.gallery.backButton, kBackButtonPlace);
  previousSprite_ = addSprite(style.previous.picture, style.previous.place, style.buttons);
  nextSprite_ = addSprite(style.next.picture, style.next.place, style.buttons);
  // One group for guide and pieces, so that hiddenAll() can hide them together.
  table_ = addGroup();
  schedule(kTickSeconds, [this] { tick(); });
}

// Both lists must grow together, because a piece's index in pieces_ is also its number on the
// board.
void Jigsaw::addPiece(Sprite* piece, Vec2 home) {
  pieces_.push_back(piece);
  board_.addPiece(home);
}

void Jigsaw::touchBegan(const Touch& touch) {
  if (backSprite_->contains(touch.point)) return keyback();
  if (previousSprite_->isVisible() && previousSprite_->contains(touch.point)) return turnTo(-1);
  if (nextSprite_->isVisible() && nextSprite_->contains(touch.point)) return turnTo(1);

  if (finger_) return;
  pickPieceAt(touch.point);
  // After a cancelled touch a piece is still selected, so a finger that hits no piece takes that
  // one over.
  if (selectedPiece_) finger_ = touch.finger;
}

void Jigsaw::pickPieceAt(Vec2 point) {
  for (std::size_t piece = 0; piece < pieces_.size(); ++piece) {
    if (board_.isPlaced(piece) || !pieces_[piece]->contains(point)) continue;
    // A piece left over from a cancelled touch still has the carried z, and is lowered when
    // another is picked.
    if (selectedPiece_) pieces_[*selectedPiece_]->setZ(kDroppedZ);
    playIfAny(style_.sounds.pick);
    pieces_[piece]->setZ(style_.carriedZ);
    selectedPiece_ = piece;
    return;
  }
}

void Jigsaw::touchMoved(const Touch& touch) {
  // An empty finger_ equals no finger, so the selected piece is read only while one is carried.
  if (finger_ == touch.finger) pieces_[*selectedPiece_]->setPosition(touch.point);
}

void Jigsaw::touchEnded(const Touch& touch) {
  if (finger_ != touch.finger) return;
  const std::size_t piece = *selectedPiece_;
  selectedPiece_.reset();
  finger_.reset();

  Sprite* const sprite = pieces_[piece];
  sprite->setZ(kDroppedZ);
  // Judged by where the last move left the sprite, not by the point of this touch.
  if (!board_.drop(piece, sprite->position())) return playIfAny(style_.sounds.miss);
  playIfAny(style_.sounds.snap);
  sprite->run(moveTo(1, board_.home(piece)));
}

void Jigsaw::touchCancelled(const Touch& touch) {
  if (finger_ == touch.finger) finger_.reset();
}

void Jigsaw::keyback() {
  playClick();
  replaceScene(style_.openGallery(style_.gallery.pageOf(id_), true), Transition::FadeDown);
}

void Jigsaw::turnTo(int step) {
  playClick();
  const int id = wrappedStep(id_, step, style_.gallery.pictures);
  // Passes on the number of pieces really laid out, and false so that the music is not started
  // again.
  replaceScene(style_.play(id, static_cast<int>(pieces_.size()), false), pageTurn(step));
}

void Jigsaw::tick() {
  // Counting begins only when the board is won. The third tick falls 1 to 1.5 seconds later, after
  // the last piece's slide of one second, and the count equals 3 only once, so the ending starts
  // once.
  if (!board_.isWin() || ++winTicks_ != kTicksBeforeFinish) return;
  hiddenAll();
  playAnim();
}

void Jigsaw::playAnim() {
  playIfAny(style_.sounds.finish);
  // Added to the scene itself, since the table is hidden by now.
  Sprite* const burst = addSprite("bigboom_1.png", style_.finish.place);
  burst->run(sequence({animate(numberedFrames("bigboom_", 3), style_.finish.secondsPerBurstFrame),
                       call([this] { actionAnimFinishCallback(); }), removeSelf()}));
}

void Jigsaw::actionAnimFinishCallback() {
  playIfAny(style_.sounds.praise);
  Node* const picture = addFinishedPicture(style_.finish.place);
  // Only x changes, so the picture slides level.
  const Vec2 middle{kViewCentre.x, style_.finish.place.y};
  picture->run(sequence({moveTo(style_.finish.slideSeconds, middle),
                         call([this, picture] { actionMoveFinishCallback(picture); })}));
}

void Jigsaw::actionMoveFinishCallback(Node* picture) {
  if (style_.finish.pulses) scaleBigToSmallRepeat(picture);
  previousSprite_->setVisible(true);
  nextSprite_->setVisible(true);
}

}  // namespace park
