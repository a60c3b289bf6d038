// The two games with numeral cards: hearing their names, and counting balloons.

#include <ranges>
#include <vector>

#include "common/places.h"
#include "games/quickplay/number_games/number_game_scenes.h"
#include "games/quickplay/party_balloon.h"
#include "games/quickplay/rules/arithmetic.h"

namespace park {
namespace {

/// The files count from 1, the numerals from 0.
std::string numeralFile(int numeral, std::string_view extension) {
  // Numeral 0 is in game580_obj1 and 9 in game580_obj10; a numeral's picture and voice differ only
  // in the extension.
  return concat("game580_obj", numeral + 1, extension);
}

class NumeralCards : public QuickGame {
 public:
  explicit NumeralCards(int id)
      : QuickGame(numberGameSetup("GameSence580", id, "game580_gamebg.png", "btn_fallback2.png")) {
    int numeral = 0;
    // Five columns by two rows give ten places, so the numerals run from 0 to 9 and a card's index
    // in `cards_` is its numeral, which `tapped` relies on to pick the voice.
    for (const Vec2 place : grid({28, 39, 50, 61, 72}, {55, 32})) {
      cards_.push_back(addSprite(numeralFile(numeral++, ".png"), place, {.scale = kCardScale}));
    }
    playIfWanted("game580_ask1.mp3");
  }

 private:
  static constexpr float kCardScale = 0.65f;

  void tapped(Vec2 point) override {
    for (int numeral = 0; numeral < std::ssize(cards_); ++numeral) {
      if (!cards_[numeral]->contains(point)) continue;
      scaleOnce(cards_[numeral], kCardScale);
      return interruptIfWanted(numeralFile(numeral, ".mp3"));
    }
  }

  std::vector<Sprite*> cards_;
};

/// Where `count` balloons float, in the order in which they are counted.
std::vector<Vec2> balloonPlaces(int count) {
  // These ten places serve counts from 4 up; smaller counts get places of their own, centred on 50
  // across.
  const std::vector<Vec2> rows = grid({20, 35, 50, 65, 80}, {65, 45});
  switch (count) {
    case 1:
      return {percent(50, 65)};
    case 2:
      return {percent(50, 65), percent(50, 45)};
    case 3:
      return {percent(35, 65), percent(50, 65), percent(65, 65)};
    default:
      // Takes the first `count` places, so `count` must not exceed 10.
      return {rows.begin(), rows.begin() + count};
  }
}

class CountTheBalloons : public QuickGame {
 public:
  // `count_` is drawn by its initializer before this body runs, so the balloons and the answers
  // are built for the same number.
  CountTheBalloons(int id, bool isAskPlay)
      : QuickGame(numberGameSetup("GameSence580_2", id, "game580_gamebg2.png")), id_(id) {
    initFruit();
    initAnswer();
    if (isAskPlay) playIfWanted("game580_ask2.mp3");
    schedule(kTickSeconds, [this] { tick(); });
  }

 private:
  static constexpr float kBalloonScale = 0.45f;
  static constexpr float kAnswerScale = 0.8f;

  struct Answer {
    int value;
    Sprite* card;
  };

  void initFruit() {
    const int color = range_random(1, kBalloonColors);
    for (const Vec2 place : balloonPlaces(count_)) {
      // Added in counting order, so the balloon with number n is at index n - 1.
      balloons_.push_back(
          add(std::make_unique<PartyBalloon>(580, color), place, {.scale = kBalloonScale, .z = 1}));
    }
  }

  void initAnswer() {
    float x = 30;
    // With 5 balloons and a drawn place of 2 the cards read 4, 5, 6, at 30, 50 and 70 across.
    for (const int value : countingAnswers(count_, range_random(1, 3))) {
      answers_.push_back(
          {value, addSprite(numeralFile(value, ".png"), percent(x, 20), {.scale = kAnswerScale, .z = 1})});
      x += 20;
    }
  }

  void tapped(Vec2 point) override {
    // After the right answer, taps on cards and balloons do nothing; the back button still works,
    // as QuickGame tests it first.
    if (isAnswered_) return;
    // The right one first, as the balloons below are tried from the last.
    for (const Answer& answer : answers_ | std::views::reverse) {
      if (answer.card->contains(point)) return judge(answer);
    }
    // Where balloons overlap, the one with the higher number takes the tap.
    for (int number = count_; number >= 1; --number) {
      if (!balloons_[number - 1]->contains(point)) continue;
      scaleOnce(balloons_[number - 1], kBalloonScale);
      return playIfWanted(numeralFile(number, ".mp3"));
    }
  }

  void judge(const Answer& answer) {
    scaleOnce(answer.card, kAnswerScale);
    // A wrong pick leaves `isAnswered_` unset, so the child can go on trying.
    if (answer.value != count_) return interruptIfWanted("game580_dongdongnaojingo.mp3");
    isAnswered_ = true;
    interruptIfWanted("game580_zhenbangdaduile.mp3");
  }

  void tick() {
    // `||` stops at its first operand, so the countdown stands still until the answer is right.
    // From 13 it then reaches 0 on the thirteenth tick, about 1.3 seconds later.
    if (!isAnswered_ || --ticksToNextProblem_ > 0) return;
    replaceScene(GameSence580_2::createScene(id_, false), Transition::FlipX, 1.2f);
  }

  int id_;
  int count_ = range_random(1, 9);
  std::vector<PartyBalloon*> balloons_;
  std::vector<Answer> answers_;
  bool isAnswered_ = false;
  int ticksToNextProblem_ = 13;
};

}  // namespace

ScenePtr GameSence580::createScene(int id) {
  return std::make_unique<NumeralCards>(id);
}

ScenePtr GameSence580_2::createScene(int id, bool isAskPlay) {
  return std::make_unique<CountTheBalloons>(id, isAskPlay);
}

}  // namespace park
