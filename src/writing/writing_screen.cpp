/*
 * Gives the writing scenes their common frame of silence, background, back button and helpers for
 * placing pieces. A touch that begins on the back button calls keyback, and other touches go to
 * touchedAt.
 */
#include "writing/writing_screen.h"

namespace park {

WritingScreen::WritingScreen(std::string_view name, std::string_view background, const Piece& backButton)
    : Screen(name), backButton_(addPiece(backButton)) {
  // The base constructor runs first, so a voice that a derived scene starts while it is built is
  // not cut off.
  audio().stopMusic();
  addBackground(background);
}

Sprite* WritingScreen::addPiece(const Piece& piece) {
  return addSprite(piece.picture, piece.place, {.scale = piece.scale});
}

Button* WritingScreen::addButton(const Piece& piece, std::function<void()> clicked) {
  Button* const button =
      add(std::make_unique<Button>(piece.picture, "", kPicturesOnly), piece.place, {.scale = piece.scale});
  button->onClick(std::move(clicked));
  return button;
}

void WritingScreen::addWayButton(const Piece& piece, std::function<ScenePtr()> destination,
                                 Transition transition) {
  // The destination is kept as a function, so the next scene is built only on a click.
  addButton(piece, [destination = std::move(destination), transition] {
    playClick();  // Before the next scene, which may speak as it is built.
    replaceScene(destination(), transition);
  });
}

// Here the next scene is already built when the click sounds, unlike with addWayButton.
void WritingScreen::leaveFor(ScenePtr next, Transition transition) {
  playClick();
  replaceScene(std::move(next), transition);
}

void WritingScreen::touchBegan(const Touch& touch) {
  if (backButton_->contains(touch.point)) {
    keyback();
  } else {
    touchedAt(touch.point);
  }
}

}  // namespace park
