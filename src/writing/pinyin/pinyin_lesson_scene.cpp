/*
 * Plays one pinyin letter as a row of steps, each a picture with a sound clip. A tick each second
 * lets the player hand out the next step when the last clip has ended, and turns to the next
 * letter after the last step. Tapping a picture or the play button changes the player first, and
 * then autoPlayChanged brings the button, the sound and the pulsing pictures into line with it.
 */
#include "writing/pinyin/pinyin_lesson_scene.h"

#include "writing/pinyin/pinyin_page_scenes.h"
#include "writing/pinyin/pinyin_table_scenes.h"
#include "writing/records/sqlite_manager.h"

namespace park {
namespace {

std::string_view backgroundOf(PinyinType type) {
  return type == PinyinType::WholeSyllable ? "game404_gamebg_zt.png" : "game404_gamebg.png";
}

std::string_view playButtonFace(bool isAutoPlay) {
  return isAutoPlay ? "gamestudy_btn_pause.png" : "gamestudy_btn_play.png";
}

}  // namespace

ScenePtr GameSence404::createScene(int type, int id, bool isAutoPlay) {
  return std::make_unique<GameSence404>(PinyinLetter(type, id), isAutoPlay);
}

// addSteps reads letter_, and the player needs the number of steps, so the members must be
// initialised in the order letter_, steps_, player_. That order comes from their declarations in
// the class and not from this list.
GameSence404::GameSence404(PinyinLetter letter, bool isAutoPlay)
    : WritingScreen("GameSence404", backgroundOf(letter.type()), {"btn_fallback.png", percent(92, 90), 0.9f}),
      letter_(letter),
      steps_(addSteps()),
      player_(static_cast<int>(steps_.size()), isAutoPlay) {
  withRecords(&SqliteManager::createTable_font_game404);
  const std::string title = concat(texts().get(concat("game404_type_", letter.typeId())), ' ', letter.id());
  addLabel(title, percent(12, 75), {.size = 30}, {.scale = 0.5f, .anchor = kLeftMiddle});
  addControls();
  schedule(1, [this] { tick(); });
}

// The order of adding is the order of playing. A Final has 1 + 4 + 2 = 7 steps, a WholeSyllable
// only the first, and other types 3. The first two steps of a Final share the clip "_1.mp3", so
// auto-play says it twice.
std::vector<GameSence404::Step> GameSence404::addSteps() {
  std::vector<Step> steps;
  const auto addStep = [&](std::string_view picture, std::string_view clip, Vec2 place, Scale scale) {
    steps.push_back({addPiece({letter_.asset(picture), place, scale}), scale, letter_.asset(clip)});
  };
  addStep(".jpg", "_1.mp3", percent(26, 45), 0.9f);
  if (letter_.type() == PinyinType::Final) {
    addStep("_1.png", "_1.mp3", percent(50.8f, 64), 0.8f);
    addStep("_2.png", "_2.mp3", percent(50.8f, 51), 0.8f);
    addStep("_3.png", "_3.mp3", percent(50.8f, 38), 0.8f);
    addStep("_4.png", "_4.mp3", percent(50.8f, 25), 0.8f);
  }
  if (letter_.type() != PinyinType::WholeSyllable) {
    addStep("_ci.png", "_ci.mp3", percent(75, 57), 0.7f);
    addStep("_desc.png", "_desc.mp3", percent(75, 35), 0.4f);
  }
  return steps;
}

void GameSence404::addControls() {
  playButton_ = addPiece({playButtonFace(player_.isAutoPlay()), percent(26, 9), 0.8f});
  prevButton_ = addPiece({"gamestudy_btn_prev.png", percent(11, 9), 0.8f});
  nextButton_ = addPiece({"gamestudy_btn_next.png", percent(41, 9), 0.8f});

  const auto pad = [this] { return GameSence404Write::createScene(letter_.typeId(), letter_.id()); };
  const auto savedPages = [this] { return GameSence404Record::createScene(letter_.typeId(), letter_.id()); };
  addWayButton({"game404_game_btn_write.png", percent(65, 9), 0.5f}, pad, Transition::Fade);
  addWayButton({"game404_game_btn_record.png", percent(85, 9), 0.5f}, savedPages, Transition::Fade);
}

void GameSence404::touchedAt(Vec2 point) {
  // Steps count from 1, as in the player, and the vector from 0, hence the subtraction here and in
  // the methods below.
  for (int stepNo = 1; stepNo <= std::ssize(steps_); ++stepNo) {
    if (steps_[stepNo - 1].sprite->contains(point)) return tapStep(stepNo);
  }
  if (nextButton_->contains(point)) {
    playClick();
    turnTo(letter_.getNextId(), Transition::PageTurnForward);
  } else if (prevButton_->contains(point)) {
    playClick();
    turnTo(letter_.getPrevId(), Transition::PageTurnBackward);
  } else if (playButton_->contains(point)) {
    playClick();
    togglePlay();
  }
}

void GameSence404::keyback() {
  leaveFor(GameSence404Table::createScene(letter_.typeId()), Transition::Fade);
}

// Does nothing while a clip still sounds, so a clip longer than a second is not cut off. When the
// player has no step left, the next letter takes over.
void GameSence404::tick() {
  if (!player_.isAutoPlay() || audio().isMusicPlaying()) return;
  const std::optional<int> stepNo = player_.advance();
  if (!stepNo) return turnTo(letter_.getNextId(), Transition::PageTurnForward);

  const Step& step = steps_[*stepNo - 1];
  audio().playMusicOnce(step.clip);
  // The picture of the step before must stop pulsing before this one starts; afterwards, the call
  // would also stop the new one.
  allStopScaleBigToSmallRepeat();
  scaleBigToSmallRepeat(step.sprite);
}

void GameSence404::tapStep(int stepNo) {
  // The player must change first, because autoPlayChanged reads it for the button. That call also
  // stops the music and all actions, so the clip and the bounce have to come after it. After a tap
  // on step 3, the play button goes on with step 3.
  player_.stopAt(stepNo);
  autoPlayChanged();
  const Step& step = steps_[stepNo - 1];
  audio().playMusicOnce(step.clip);
  scaleOnce(step.sprite, step.scale);
}

// If step 3 is cut off, the player already points to 4, and resuming takes it back to 3.
void GameSence404::togglePlay() {
  if (player_.isAutoPlay()) {
    player_.pause();
  } else {
    player_.resume();
  }
  autoPlayChanged();
}

void GameSence404::autoPlayChanged() {
  playButton_->setPicture(playButtonFace(player_.isAutoPlay()));
  audio().stopMusic();
  allStopScaleBigToSmallRepeat();
}

// An action stopped halfway leaves the sprite at a size in between, so its own scale is set again.
void GameSence404::allStopScaleBigToSmallRepeat() {
  for (const Step& step : steps_) {
    step.sprite->stopAllActions();
    step.sprite->setScale(step.scale);
  }
}

// Only the auto-play flag is passed on; the new letter has a new player, which begins at step 1.
void GameSence404::turnTo(int id, Transition transition) {
  replaceScene(createScene(letter_.typeId(), id, player_.isAutoPlay()), transition);
}

}  // namespace park
