/*
 * Builds an instrument from its style and turns touches into notes. Each finger has its own
 * Stroke, renewed when it comes down, so several fingers can play without disturbing one another.
 * Depending on the style, a part sounds at touchBegan, or else in touchMoved and touchEnded;
 * either way playPartAt finds it, flashes it and plays the sound that belongs to its index.
 */
#include "games/learning/instruments/instrument.h"

#include "common/choosers/paging.h"
#include "games/learning/instruments/instrument_scenes.h"

namespace park {
namespace {

constexpr int kSheetCount = 11;

void fadeOutOnce(Sprite* part) {
  // A part may be struck again in the middle of its flash; this lets the new flash start from full
  // opacity.
  part->setOpacity(1);
  part->run(thereAndBack(fadeOut(0.05f)));
}

}  // namespace

Instrument::Instrument(const InstrumentStyle& style, int id)
    : Screen(std::string(style.sceneName)), style_(style), id_(id) {
  audio().stopMusic();
  addBackground(style.background);
  backButton_ = addSprite(style.backButton, kBackButtonPlace);
  if (style.sheets) addSheets(*style.sheets);
  if (style.body) addObjSprite(*style.body);
  for (const InstrumentStyle::Piece& part : style.parts) parts_.push_back(addObjSprite(part));
  // Decoded while the scene slides in, so that even a first note comes at once.
  run(call([this] {
    for (std::size_t index = 0; index < parts_.size(); ++index) audio().preloadEffect(soundOf(index));
  }));
}

void Instrument::addSheets(const InstrumentStyle::Sheets& sheets) {
  sheet_ = addSprite(sheetPicture(), sheets.place);
  previousButton_ = addSprite("tumblekin_btn_prev.png", sheets.previousButton);
  nextButton_ = addSprite("tumblekin_btn_next.png", sheets.nextButton);
}

Sprite* Instrument::addObjSprite(const InstrumentStyle::Piece& piece) {
  return addSprite(piece.picture, piece.place, piece.placement);
}

std::string Instrument::sheetPicture() const {
  // Reads style_.sheets unchecked, so it may be called only for an instrument that has sheets.
  return concat(style_.sheets->prefix, sheetNumber_, ".png");
}

std::string Instrument::soundOf(std::size_t index) const {
  return concat(style_.soundPrefix, index + 1, ".mp3");
}

void Instrument::touchBegan(const Touch& touch) {
  // Without a new stroke, `moved` would remain true from this finger's last glide, and its next
  // tap would be silent.
  strokes_[touch.finger] = {};
  if (backButton_->contains(touch.point)) return keyback();
  // The buttons exist only together with sheet_, which is therefore tested first.
  if (sheet_ && previousButton_->contains(touch.point)) return turnSheet(previousButton_, -1);
  if (sheet_ && nextButton_->contains(touch.point)) return turnSheet(nextButton_, 1);
  if (style_.playing == InstrumentStyle::Playing::Strike) playPartAt(touch.point);
}

void Instrument::touchMoved(const Touch& touch) {
  if (style_.playing != InstrumentStyle::Playing::TapOrGlide) return;
  Stroke& stroke = strokes_[touch.finger];
  stroke.moved = true;
  // A quick strum crosses several strings within one frame.
  for (const Vec2 point : touch.trail) {
    // The part that sounded last is passed over, so a finger that trembles on one string does not
    // repeat it. Gliding from string 1 to 2 and back sounds 1, 2, 1, but leaving string 1 for an
    // empty place and returning sounds it once.
    if (const Sprite* part = playPartAt(point, stroke.lastSounded)) stroke.lastSounded = part;
  }
}

void Instrument::touchEnded(const Touch& touch) {
  if (style_.playing != InstrumentStyle::Playing::TapOrGlide) return;
  // A finger that moved has had its notes in touchMoved already.
  if (!strokes_[touch.finger].moved) playPartAt(touch.point);
}

void Instrument::keyback() {
  playClick();
  // The numbers 1 to 4 all give page 1.
  replaceScene(Game305GateSence::createScene((id_ - 1) / kInstruments + 1), Transition::FadeDown);
}

void Instrument::turnSheet(Sprite* button, int step) {
  playGameClick();
  scaleOnce(button, 1);
  sheetNumber_ = wrappedStep(sheetNumber_, step, kSheetCount);
  sheet_->setPicture(sheetPicture());
}

const Sprite* Instrument::playPartAt(Vec2 point, const Sprite* passedOver) {
  for (std::size_t index = 0; index < parts_.size(); ++index) {
    Sprite* const part = parts_[index];
    // Where parts overlap, the one listed earlier in the style sounds, unless it is passed over.
    if (part == passedOver || !part->contains(point)) continue;
    fadeOutOnce(part);
    audio().playEffect(soundOf(index));
    return part;
  }
  return nullptr;
}

}  // namespace park
