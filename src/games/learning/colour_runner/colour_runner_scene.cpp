/*
 * Shows a ColourRun and feeds it: the ticks raise its score and turn a new wave into buttons and
 * gliding objects, while taps go to its tap(), whose verdict decides what moves. The rules live
 * there and the sprites here, so buttons_ has to match run_.buttons() by index, and objects_ needs
 * a sprite for each colour still in the wave. The end of the countdown opens both ticks and taps.
 * gameOver() stops the ticker, which closes both and leaves the back and replay buttons.
 */
#include "games/learning/colour_runner/colour_runner_scene.h"

#include <algorithm>

#include "common/places.h"

namespace park {
namespace {

constexpr std::string_view kBestScoreKey = "userMaxSocre_game306";
/// A wave that gets further left than this has caught the boy.
constexpr float kThresholdX = percent(20, 0).x;
constexpr float kSlideSeconds = 0.2f;

// scaleX falls as the row fills, from 1 for two buttons to 0.4 for five, while the height stays
// the same.
struct ButtonRow {
  std::vector<Vec2> places;
  float scaleX;
};

/// By the number of buttons.
const std::map<std::size_t, ButtonRow> kButtonRows{{2, {grid({25, 75}, {10}), 1}},
                                                   {3, {grid({16.6f, 50, 83.4f}, {10}), 0.67f}},
                                                   {4, {grid({12.5f, 37.5f, 62.5f, 87.5f}, {10}), 0.5f}},
                                                   {5, {grid({10, 30, 50, 70, 90}, {10}), 0.4f}}};

// The picture depends on the size of the wave as well as the colour: colour 2 on its own uses
// game306_color2_ci_5.png, and in a pair game306_color2_ci_3.png.
struct Formation {
  std::vector<Vec2> places;
  std::string_view pictureEnding;
};

/// By the number of objects.
const std::map<std::size_t, Formation> kFormations{
    {1, {grid({105}, {45}), "_ci_5.png"}},
    {2, {grid({105}, {34, 52.5f}), "_ci_3.png"}},
    {3, {grid({105}, {33, 45, 57}), "_ci_2.png"}},
    {4, {grid({105}, {35.5f, 41.5f, 47.5f, 53.5f}), "_ci_1.png"}}};

std::string colourFile(int colour, std::string_view ending) {
  return concat("game306_color", colour, ending);
}

}  // namespace

GameSence306::GameSence306() : Screen("GameSence306") {
  audio().stopMusic();
  background_ = addBackground(colourFile(0, "_bg.png"));
  backButton_ = addSprite("btn_fallback.png", kBackButtonPlace);
  runDaoJiShiAnimOnce();
  Sprite* const hint = addSprite("game306_tishi.png", percent(50, 15), {.scale = 0.8f, .z = 3});
  blinkAndRemoveSelf(hint, 4, 12);
  ticker_ = schedule(0.1f, [this] { tick(); });
}

void GameSence306::runDaoJiShiAnimOnce() {
  audio().playEffect("game306_daojishi.mp3");
  addSprite("game306_djs1.png", kViewCentre)
      ->run(sequence(
          {animate(numberedFrames("game306_djs", 4), 1), call([this] { initGame(); }), removeSelf()}));
}

void GameSence306::initGame() {
  scoreLabel_ = addNumber(run_.score(), percent(50, 75));
  runBoyAnimRepeatForever();
  // Set last, because tick() and gameOver() use the label and the boy without checking for null.
  started_ = true;
}

void GameSence306::runBoyAnimRepeatForever() {
  boy_ = runAnimRepeatForever(this, percent(15, 45),
                              {.prefix = "game306_choose_boy", .count = 6, .secondsPerFrame = 0.15f, .z = 0});
}

void GameSence306::updateMoneyLabel() {
  scoreLabel_->setText(int2str(run_.score()));
}

BitmapLabel* GameSence306::addNumber(int number, Vec2 place, const Placement& placement) {
  return add(std::make_unique<BitmapLabel>(int2str(number), "num.fnt"), place, placement);
}

void GameSence306::tick() {
  if (!started_) return;
  run_.advance();
  updateMoneyLabel();
  // True at the first counted tick and again once the last object has been sent away. Taps that
  // fall between that moment and this tick are the ones between waves.
  if (run_.wave().empty()) {
    audio().playEffect("game306_msg.mp3");
    run_.startWave(rng());
    addButtonList();
    addEnemyList();
  } else if (objects_.at(run_.wave().front())->position().x < kThresholdX) {
    // One object can speak for the whole wave: they start in the same column and take the same
    // time to reach x 0, so they stay level.
    gameOver();
  }
}

void GameSence306::addButtonList() {
  for (Sprite* button : buttons_) button->removeFromParent();
  buttons_.clear();
  const std::vector<int>& colours = run_.buttons();
  const ButtonRow& row = kButtonRows.at(colours.size());
  for (std::size_t i = 0; i < colours.size(); ++i) {
    buttons_.push_back(
        addSprite(colourFile(colours[i], "_button.png"), row.places[i], {.scale = {row.scaleX, 0.65f}}));
  }
}

// Runs when the previous wave is empty. Its objects left the map one by one as they were tapped,
// so no old sprite is overwritten here.
void GameSence306::addEnemyList() {
  const std::vector<int>& colours = run_.wave();
  const Formation& formation = kFormations.at(colours.size());
  for (std::size_t i = 0; i < colours.size(); ++i) {
    Sprite* const object = addSprite(colourFile(colours[i], formation.pictureEnding), formation.places[i]);
    // The time is for the whole way to x 0. The run ends earlier, at kThresholdX, so the child has
    // less than moveTime() to react.
    object->run(moveTo(run_.moveTime(), {0, object->position().y}));
    objects_[colours[i]] = object;
  }
}

void GameSence306::touchBegan(const Touch& touch) {
  // The null check is needed for the result buttons, which do not exist until the run is over.
  const auto isHit = [&touch](const Sprite* button) { return button && button->contains(touch.point); };
  if (isHit(backButton_) || isHit(resultBackButton_)) return keyback();
  if (isHit(replayButton_)) {
    playClick();
    return replaceScene(createScene(1), Transition::SplitColumns);
  }
  // A stopped ticker means that the run has ended. The checks above come first, so that back and
  // replay still work then.
  if (!started_ || !ticker_.isRunning()) return;
  const auto button = std::ranges::find_if(buttons_, isHit);
  // The sprite's index is also the index of its colour, as addButtonList() keeps the run's order.
  if (button != buttons_.end()) tapColour(run_.buttons()[button - buttons_.begin()]);
}

void GameSence306::keyback() {
  playClick();
  replaceScene(catalogueScene(), Transition::FlipY);
}

void GameSence306::tapColour(int colour) {
  audio().playEffect(colourFile(colour, ".mp3"));
  switch (run_.tap(colour)) {
    case ColourRun::Verdict::BetweenWaves:
      // There is no object to send away, so the picture is swapped in place. The run has already
      // noted the colour and will keep it out of the next wave.
      return changeBg(colour);
    case ColourRun::Verdict::Right:
      objects_.at(colour)->removeFromParent();
      // The entry has to go with the sprite, since gameOver() walks the map and calls into what it
      // finds.
      objects_.erase(colour);
      return changeBgXl(colour);
    case ColourRun::Verdict::Wrong:
      return gameOver();
  }
}

void GameSence306::changeBg(int colour) {
  background_->setPicture(colourFile(colour, "_bg.png"));
}

void GameSence306::changeBgXl(int colour) {
  // One that is still sliding in jumps to its place first, so that no gap opens beneath it.
  background_->stopAllActions();
  background_->setPosition(kViewCentre);
  // The old background leaves upwards from 50 to 150 per cent while the new one rises from -50 to
  // 50. Distance and time are equal, so their edges stay together.
  background_->run(sequence({moveTo(kSlideSeconds, percent(50, 150)), removeSelf()}));

  background_ = addSprite(colourFile(colour, "_bg.png"), percent(50, -50), {.z = -1});
  background_->run(moveTo(kSlideSeconds, kViewCentre));
}

void GameSence306::gameOver() {
  ticker_.stop();
  audio().playEffect("game306_game_over.mp3");
  // Saved before it is read back below, so a new record shows as the best score too: with 800
  // stored, a run of 950 shows 950 twice.
  if (run_.score() > settings().getInt(kBestScoreKey)) settings().setInt(kBestScoreKey, run_.score());

  boy_->stopAllActions();
  for (const auto& [colour, object] : objects_) object->stopAllActions();
  scoreLabel_->setVisible(false);
  showResult(settings().getInt(kBestScoreKey));
}

void GameSence306::showResult(int bestScore) {
  // Anchored on the left, the numbers start at the same x however many digits they have.
  constexpr Placement kFromLeft{.anchor = kLeftMiddle};
  addSprite("game306_resultbg.png", kViewCentre);
  addNumber(run_.score(), percent(58, 47), kFromLeft);
  addNumber(bestScore, percent(58, 34), kFromLeft)->setTint({255, 0, 0});
  resultBackButton_ = addSprite("game306_button_back.png", percent(35, 10));
  replayButton_ = addSprite("game306_button_replay.png", percent(65, 10));
}

}  // namespace park
