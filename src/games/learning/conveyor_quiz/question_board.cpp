/*
 * Runs one question at a time: ask() rebuilds the slots and tiles, the tiles ride in on the belt,
 * and the last arrival opens the board to taps. From then on tap() passes each hit to the tile or
 * slot handler, which changes answer_ first and the label only if answer_ accepts the change.
 * Filling the last slot closes the board and reports the result.
 */
#include "games/learning/conveyor_quiz/question_board.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "common/game_util.h"
#include "common/motions.h"
#include "engine/audio.h"
#include "engine/core/strings.h"
#include "engine/scene/actions.h"
#include "engine/storage/texts.h"

namespace park {
namespace {

constexpr int kMostParts = 3;
/// In percent of the view's width, for answers of one, two and three parts.
constexpr std::array<std::array<float, kMostParts>, kMostParts> kSlotXs{{{48}, {38, 58}, {32, 48, 64}}};

constexpr std::string_view kStillBelt = "game408_csd1.png";
// Beyond the right edge of the view, so that new tiles are out of sight until they move.
constexpr Vec2 kTileEntry = percent(110, 6);
/// Points a second.
constexpr float kBeltSpeed = 500;
constexpr float kSecondsBetweenTiles = 0.12f;

void playBoardRefusal() {
  audio().playEffect("game408_wrong.mp3");
}

}  // namespace

QuestionBoard::QuestionBoard(int tileCount, std::function<void(bool)> answered)
    : tileCount_(tileCount),
      answered_(std::move(answered)),
      askLabel_(addLabel("", percent(44, 40), {.size = 25, .color = kBlack, .box = {580, 200}})),
      belt_(addSprite(kStillBelt, percent(50, 6))),
      cells_(addGroup()) {}

void QuestionBoard::ask(int question) {
  canAnswer_ = false;
  askLabel_->setText(texts().get(concat("game408_q_", question)));
  // slots_ and tiles_ still point into the removed cells until the two calls below refill them;
  // canAnswer_ is already false, so no tap can follow those pointers.
  cells_->removeAllChildren();
  updateTargetFontBgAndLabel(question);
  updateSelectFontBgAndLabel(question);
}

QuestionBoard::Cell QuestionBoard::addCell(std::string_view picture, float scale, const TextStyle& style,
                                           Vec2 position) {
  Node* const group = cells_->add(std::make_unique<Node>(), position);
  return {group, group->addSprite(picture, {}, {.scale = scale}), group->addLabel("", {}, style)};
}

void QuestionBoard::updateTargetFontBgAndLabel(int question) {
  // The clamp keeps count - 1 a valid row of kSlotXs. With a count of 0 the loop does not run and
  // no row is read.
  const int count = std::clamp(texts().getInt(concat("game408_an_", question)), 0, kMostParts);
  std::vector<std::string> parts;
  slots_.clear();
  for (int k = 0; k < count; ++k) {
    parts.push_back(texts().get(concat("game408_af_", question, "_", k + 1)));
    const Vec2 place = percent(kSlotXs[count - 1][k], 35);
    slots_.push_back(addCell("game408_target_font_bg.png", 1, {.size = 35, .color = kBlack}, place));
  }
  answer_ = AnswerSlots(std::move(parts));
}

void QuestionBoard::updateSelectFontBgAndLabel(int question) {
  loopFrames(belt_, "game408_csd", 5, 0.1f);
  tilesUnderWay_ = tileCount_;
  tiles_.clear();
  for (int k = 1; k <= tileCount_; ++k) {
    const Cell tile = addCell("game408_select_font_bg.png", 0.8f, {.size = 30}, kTileEntry);
    tile.label->setText(texts().get(concat("game408_sf_", question, "_", k)));
    // The stops are 7 percent apart: tile 1 halts at 3 percent, tile 2 at 10.
    const Vec2 stop = percent(7 * k - 4, 6);
    // The time is the distance over the speed, so the tiles all move equally fast although their
    // ways differ in length.
    tile.group->run(
        sequence({delay(kSecondsBetweenTiles * k), moveTo((kTileEntry.x - stop.x) / kBeltSpeed, stop),
                  call([this] { spriteMoveToCallback(); })}));
    tiles_.push_back(tile);
  }
}

void QuestionBoard::spriteMoveToCallback() {
  // Counts arrivals rather than waiting for a certain tile, so the order in which they stop does
  // not matter.
  if (--tilesUnderWay_ > 0) return;
  belt_->stopAllActions();
  belt_->setPicture(kStillBelt);
  canAnswer_ = true;
}

void QuestionBoard::tap(Vec2 point) {
  if (!canAnswer_) return;
  for (const Cell& tile : tiles_) {
    if (tile.plate->contains(point)) return addOneFontFormSelectToTarget(tile);
  }
  for (int slot = 0; slot < std::ssize(slots_); ++slot) {
    if (slots_[slot].plate->contains(point)) return fontBackToSelectFromTarget(slot);
  }
}

void QuestionBoard::addOneFontFormSelectToTarget(const Cell& tile) {
  const std::optional<int> slot = answer_.fill(tile.label->text());
  if (!slot) return playBoardRefusal();
  playClick();
  slots_[*slot].label->setText(tile.label->text());
  if (!answer_.isAnswerFinish()) return;
  // Closed before the report, so that the finished answer can't change any more. The callback may
  // call ask(), which clears tiles_ and leaves `tile` dangling, so nothing may use it after this
  // call.
  close();
  answered_(answer_.isAnswerRight());
}

void QuestionBoard::fontBackToSelectFromTarget(int slot) {
  if (!answer_.clear(slot)) return playBoardRefusal();
  playClick();
  slots_[slot].label->setText("");
}

}  // namespace park
