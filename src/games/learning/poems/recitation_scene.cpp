/*
 * Shows a poem as six rows and speaks them one at a time. The play button and taps on rows change
 * the state of recital_, and a tick once a second asks it for the next row when the music channel
 * is silent. Both a tap and the tick end in playOneRow, which starts the clip and highlights its
 * row. rows_, kClips and the row numbers of Recital must keep the same order.
 */
#include "games/learning/poems/recitation_scene.h"

#include <array>
#include <string_view>

#include "games/learning/poems/poem_quiz_scene.h"

namespace park {
namespace {

constexpr Color kHighlight{146, 233, 254};
constexpr float kRowSpacing = 50;
constexpr std::string_view kPlayPicture = "gamestudy_btn_play.png";
constexpr std::string_view kPausePicture = "gamestudy_btn_pause.png";
constexpr std::array<std::string_view, Recital::kRows> kClips{"title",    "author",   "content1",
                                                              "content2", "content3", "content4"};

}  // namespace

ScenePtr GameSence401Study::createScene(int id) {
  return std::make_unique<GameSence401Study>(id);
}

GameSence401Study::GameSence401Study(int id) : Screen("GameSence401Study"), poem_(id) {
  // Background music left running would look to autoPlayTick like a row still being spoken, and
  // the recital would not begin.
  audio().stopMusic();
  addBackground("game401_gamestudy_bg.png");
  addLabel(int2str(poem_.id), percent(20, 81), {.size = 15}, {.anchor = kLeftMiddle});
  addRows();

  const Placement button{.scale = 0.9f};
  backButton_ = addSprite("gamestudy_btn_back.png", percent(87, 75), button);
  playButton_ = addSprite(kPlayPicture, percent(87, 46), button);
  previousButton_ = addSprite("gamestudy_btn_prev.png", percent(13, 18), button);
  nextButton_ = addSprite("gamestudy_btn_next.png", percent(87, 18), button);
  schedule(1, [this] { autoPlayTick(); });
}

void GameSence401Study::addRows() {
  const auto addRow = [this](const std::string& text, float size) {
    // The size before the new label is added is the row's number: the title is moved by 0, the
    // author by 50, the last line by 250.
    rows_.push_back(addLabel(text, percent(50, 72) - Vec2{0, kRowSpacing * rows_.size()}, {.size = size}));
  };
  addRow(poem_.title, 35);
  addRow(poem_.author, 30);
  for (int line = 0; line < Poem::kLines; ++line) addRow(poem_.line(line), 33);
}

void GameSence401Study::touchBegan(const Touch& touch) {
  if (backButton_->contains(touch.point)) return keyback();
  for (int row = 0; row < Recital::kRows; ++row) {
    if (!rows_[row]->contains(touch.point)) continue;
    // Stopping the recital first keeps the tick from going on to the next row when this clip ends.
    // Pressing play later starts with this same row.
    recital_.stopAt(row);
    updatePlayButton();
    return playOneRow(row);
  }
  if (nextButton_->contains(touch.point)) return turnTo(1);
  if (previousButton_->contains(touch.point)) return turnTo(-1);
  if (playButton_->contains(touch.point)) toggleAutoPlay();
}

void GameSence401Study::toggleAutoPlay() {
  playClick();
  // Needed both ways: a pause cuts off the current row, and a start cuts off a clip begun by a
  // tap, so the next tick finds silence.
  audio().stopMusic();
  if (recital_.isAutoPlay()) {
    recital_.pause();
  } else {
    recital_.play();
  }
  updatePlayButton();
}

// Clips use the music channel, whose silence tells that a row is over.
void GameSence401Study::autoPlayTick() {
  // advance moves the recital on, so it may be called just when the row is really going to be
  // spoken.
  if (recital_.isAutoPlay() && !audio().isMusicPlaying()) playOneRow(recital_.advance());
}

void GameSence401Study::playOneRow(int row) {
  // For poem 3, row 2 plays "game401_shi_3_content1.mp3".
  audio().playMusicOnce(concat("game401_shi_", poem_.id, "_", kClips[row], ".mp3"));
  for (Label* const label : rows_) label->setColor(label == rows_[row] ? kHighlight : kWhite);
}

void GameSence401Study::updatePlayButton() {
  playButton_->setTexture(recital_.isAutoPlay() ? kPausePicture : kPlayPicture);
}

void GameSence401Study::turnTo(int step) {
  playClick();
  replaceScene(createScene(poem_.neighbourId(step)), pageTurn(step));
}

void GameSence401Study::keyback() {
  playClick();
  // Passes true because this scene stopped the music, and the quiz has to start its own again.
  replaceScene(GameSence401::createScene(poem_.id, true), Transition::FadeDown);
}

}  // namespace park
