/*
 * Builds one page of numbered gates and turns touches on it into a new scene. The constructor
 * reads the progress once, picks the page and places the icons; a touch then goes through `tap` to
 * a gate, a paging button or the back button. Turning the page does not redraw anything: it
 * replaces the whole scene with a new `GateGrid` of the same style. Icons and taps share one
 * numbering that starts from `page_.getPageRecordNo()`, so `iconList_` must stay in gate order.
 */
#include "common/choosers/gate_grid.h"

#include <algorithm>

#include "common/choosers/paging.h"
#include "common/play/gate_progress.h"

namespace park {
namespace {

constexpr int kIconZ = 2;

std::string iconPicture(const GateGridStyle& style, int gate, bool open) {
  if (style.iconPicture) return style.iconPicture(gate, open);
  return concat("game", style.family, open ? "_gate_open.png" : "_gate_close.png");
}

}  // namespace

// With 20 gates, 8 to a page and 8 won, gate 9 is next, on page (9 - 1) / 8 + 1 = 2. With all 20
// won the minimum holds it at gate 20, on page 3.
int pageOfNextGate(const GateGridStyle& style) {
  return style.pageOf(std::min(finishedGate(style.family, style.gates) + 1, style.gates));
}

GateGrid::GateGrid(const GateGridStyle& style, int page, bool changeBgMusic)
    : Screen(concat("Game", style.family, "GateSence")),
      style_(style),
      page_(nearestPage(page, style.gates, style.perPage())),
      finishGateId_(finishedGate(style.family, style.gates)) {
  if (changeBgMusic) startMusic({concat("bgmusic_game", style.family, "_gate.mp3"), style.musicVolume});
  addBackground(concat("game", style.family, "_gatebg.png"));
  backSprite_ = addSprite(style.backButton, kBackButtonPlace);
  initCurrentPageObj();
}

void GateGrid::initCurrentPageObj() {
  int gate = page_.getPageRecordNo();
  for (const Vec2 place : style_.places) {
    // The record number counts the gates before this page, hence the increment first. On a short
    // last page the places left over stay empty.
    if (++gate <= style_.gates) addSpriteIcon(place, gate);
  }
  addPageButtons();
  addPageIcon(this, style_.dots, page_, style_.currentDot);
  if (style_.decorate) style_.decorate(addGroup({.z = kIconZ}));
}

void GateGrid::addSpriteIcon(Vec2 place, int gate) {
  // Once all gates are won, no gate has this number and nothing pulses.
  const bool pulses = style_.locks && style_.nextGatePulses && gate == finishGateId_ + 1;
  Sprite* const icon =
      addSprite(iconPicture(style_, gate, isOpen(gate)), place, {.scale = style_.iconScale, .z = kIconZ});
  iconList_.push_back(icon);
  if (pulses) scaleBigToSmallRepeat(icon);

  if (!isOpen(gate) || !style_.number) return;
  const GateNumberStyle& number = *style_.number;
  Label* const label =
      addLabel(int2str(gate), place + number.offset, {.size = number.size, .color = number.color},
               {.scale = number.scale, .z = kIconZ});
  // The label is not a child of the icon, so it has to pulse by itself.
  if (pulses) scaleBigToSmallRepeat(label);
}

void GateGrid::addPageButtons() {
  if (!style_.previousButton.empty() && page_.getCurentPageNo() != page_.getFirst()) {
    previousSprite_ = addSprite(style_.previousButton, percent(7, 10));
  }
  if (!style_.nextButton.empty() && page_.getCurentPageNo() != page_.getLast()) {
    nextSprite_ = addSprite(style_.nextButton, percent(93, 10));
  }
}

void GateGrid::touchBegan(const Touch& touch) {
  if (!style_.swipes) tap(touch.point);
}

void GateGrid::touchEnded(const Touch& touch) {
  if (!style_.swipes) return;
  if (const int step = swipeStep(touch)) return turnPage(step);
  tap(touch.point);
}

void GateGrid::keyback() {
  playClick();
  replaceScene(catalogueScene(), style_.backTransition);
}

void GateGrid::tap(Vec2 point) {
  if (backSprite_->contains(point)) return keyback();
  if (previousSprite_ && previousSprite_->contains(point)) return turnPage(-1);
  if (nextSprite_ && nextSprite_->contains(point)) return turnPage(1);

  int gate = page_.getPageRecordNo();
  for (const Sprite* icon : iconList_) {
    ++gate;
    if (icon->contains(point)) return openGate(gate);
  }
}

void GateGrid::turnPage(int step) {
  const int page = page_.getCurentPageNo() + step;
  // A swipe can ask for a page past either end, though the button is missing there.
  if (page < page_.getFirst() || page > page_.getLast()) return playRefusal();
  playClick();
  // Passing false keeps the new page from starting the music over.
  replaceScene(std::make_unique<GateGrid>(style_, page, false), pageSlide(step));
}

void GateGrid::openGate(int gate) {
  if (!isOpen(gate)) return playRefusal();
  playClick();
  replaceScene(style_.play(gate), style_.playTransition);
}

}  // namespace park
