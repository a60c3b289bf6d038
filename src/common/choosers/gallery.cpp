/*
 * Shows one page of a family's pictures and opens the game behind the one tapped. The style
 * supplies places, file names and callbacks. Turning a page does not alter this scene but replaces
 * it with a new gallery for the other page, which then stores its own page as the bookmark.
 */
#include "common/choosers/gallery.h"

#include "common/choosers/bookmarks.h"
#include "common/choosers/paging.h"

namespace park {

Gallery::Gallery(const GalleryStyle& style, int page, bool changeBgMusic)
    : Screen(concat("Game", style.family, "GateSence")),
      style_(style),
      page_(nearestPage(page, style.pictures, style.perPage())) {
  if (changeBgMusic) startMusic({concat("bgmusic_game", style.family, "_gate.mp3")});
  // Stores the page from page_ and not the argument, which may lie outside the gallery.
  rememberPage(style.family, page_.getCurentPageNo());
  addBackground(concat("game", style.family, "_gatebg.png"));
  backSprite_ = addSprite(style.backButton, kBackButtonPlace);
  initCurrentPageObj();
}

void Gallery::initCurrentPageObj() {
  int id = page_.getPageRecordNo();
  for (const Vec2 place : style_.places) {
    // The record number is the id just before the page's first picture. With 8, four places and 10
    // pictures, ids 9 and 10 are added and two places stay empty.
    if (++id <= style_.pictures) addSpriteIcon(place, id);
  }
  const float inset = style_.buttonInset;
  previousSprite_ = addSprite(style_.previousButton, percent(inset, 10), {.visible = canTurn(-1)});
  nextSprite_ = addSprite(style_.nextButton, percent(100 - inset, 10), {.visible = canTurn(1)});
  addPageIcon(this, style_.dots, page_, style_.currentDot);
}

void Gallery::addSpriteIcon(Vec2 place, int id) {
  const std::string picture =
      style_.iconPicture ? style_.iconPicture(id) : concat("game", style_.family, "_obj_", id, ".png");
  Sprite* const icon = addSprite(picture, place, style_.icon);
  pictures_.push_back(icon);
  if (style_.decorate) style_.decorate(icon, id);
}

void Gallery::touchEnded(const Touch& touch) {
  // Swipes are tested first, so that one ending on a picture does not open it.
  if (const int step = swipeStep(touch); step != 0 && style_.paged) return turnPage(step);
  if (backSprite_->contains(touch.point)) return keyback();
  if (previousSprite_->isVisible() && previousSprite_->contains(touch.point)) return turnPage(-1);
  if (nextSprite_->isVisible() && nextSprite_->contains(touch.point)) return turnPage(1);

  // pictures_ was filled in id order without gaps, so counting along it gives each icon's id
  // again.
  int id = page_.getPageRecordNo();
  for (const Sprite* icon : pictures_) {
    ++id;
    if (!icon->contains(touch.point)) continue;
    playClick();
    return pictureChosen(id);
  }
}

void Gallery::keyback() {
  playClick();
  replaceScene(catalogueScene(), style_.backTransition);
}

void Gallery::pictureChosen(int id) {
  replaceScene(style_.play(id), Transition::SplitColumns);
}

ScenePtr Gallery::otherPage(int page) const {
  // Passing false leaves the music alone when a page turns.
  return std::make_unique<Gallery>(style_, page, false);
}

bool Gallery::canTurn(int step) const {
  if (!style_.paged) return false;
  return style_.wraps || page_.getCurentPageNo() != (step < 0 ? page_.getFirst() : page_.getLast());
}

void Gallery::turnPage(int step) {
  // Checked again here because a swipe arrives without regard to whether the arrow is visible.
  if (!canTurn(step)) return playRefusal();
  playClick();
  replaceScene(otherPage(wrappedStep(page_.getCurentPageNo(), step, page_.getPageCount())), pageSlide(step));
}

}  // namespace park
