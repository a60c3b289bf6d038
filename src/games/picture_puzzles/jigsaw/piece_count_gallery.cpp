/*
 * Builds a hidden dialog over a gallery and shows it when a picture is chosen. The choice buttons
 * read selectId_ only when they are tapped, so one set serves every picture. A choice replaces the
 * scene, while the last button just hides the dialog.
 */
#include "games/picture_puzzles/jigsaw/piece_count_gallery.h"

#include "engine/widgets/button.h"

namespace park {

PieceCountGallery::PieceCountGallery(const PieceCountGalleryStyle& style, int page, bool changeBgMusic)
    : Gallery(style.gallery, page, changeBgMusic), style_(style) {
  initDialog();
}

void PieceCountGallery::initDialog() {
  const std::string prefix = concat("game", style_.gallery.family, "_gate_");
  dialog_ = addGroup({.visible = false});
  dialog_->addSprite("resultbg.png", kViewCentre);
  dialog_->addSprite(prefix + "dialogbg.png", percent(50, 42), {.scale = style_.panelScale});

  for (const auto& choice : style_.choices) {
    // The piece count is copied into the action, which runs long after the loop.
    addDialogButton(choice.picture, choice.y, [this, pieces = choice.pieces] {
      replaceScene(style_.play(selectId_, pieces, true), Transition::SplitColumns);
    });
  }
  addDialogButton(prefix + "btn4.png", 18, [this] { dialog_->setVisible(false); });
}

void PieceCountGallery::addDialogButton(std::string_view picture, float y, std::function<void()> act) {
  Button* const button = dialog_->add(std::make_unique<Button>(picture, "", kPicturesOnly), percent(50, y),
                                      {.scale = style_.buttonScale});
  button->onClick([act = std::move(act)] {
    playClick();
    act();
  });
}

void PieceCountGallery::pictureChosen(int id) {
  selectId_ = id;
  dialog_->setVisible(true);
}

ScenePtr PieceCountGallery::otherPage(int page) const {
  return std::make_unique<PieceCountGallery>(style_, page, false);
}

void PieceCountGallery::touchEnded(const Touch& touch) {
  // While the dialog is open the gallery gets no touch ends, or a tap on a button could also reach
  // the pictures beneath it.
  if (!dialog_->isVisible()) Gallery::touchEnded(touch);
}

}  // namespace park
