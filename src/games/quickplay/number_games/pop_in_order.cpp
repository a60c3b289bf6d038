// Two rounds of popping numbered balloons in order: upwards, then downwards.

#include <array>

#include "games/quickplay/number_games/number_game_scenes.h"
#include "games/quickplay/numbered_balloons.h"

namespace park {
namespace {

constexpr float kBalloonScale = 0.6f;

// The number of places sets the number of balloons. The lower three stand midway between the
// columns of the upper four.
constexpr std::array kSevenPlaces{percent(20, 55), percent(40, 55), percent(60, 55), percent(80, 55),
                                  percent(30, 30), percent(50, 30), percent(70, 30)};
constexpr std::array kEightPlaces{percent(20, 55), percent(40, 55), percent(60, 55), percent(80, 55),
                                  percent(20, 25), percent(40, 25), percent(60, 25), percent(80, 25)};

// All that differs between the two rounds; PopInOrder plays either of them from this data alone.
struct PopRound {
  std::string_view sceneName;
  std::string_view background;
  std::string_view question;
  NumberedBalloonsStyle balloons;
  /// Null for the last round, which leads back to the hub.
  ScenePtr (*next)(int id);
};

// No colour is given, so the balloons take the colours 1 to 7 by their index. That uses up every
// colour there is, so an eighth place here would need a fixed colour, as in the round below.
constexpr PopRound kUpwards{.sceneName = "GameSence580_4_1",
                            .background = "game580_gamebg4.png",
                            .question = "game580_ask4_1.mp3",
                            .balloons = {.family = 580,
                                         .places = kSevenPlaces,
                                         .scale = kBalloonScale,
                                         .numberOffset = percent(0, 1),
                                         .highestNumber = 18,
                                         .direction = PopOrder::Direction::SmallestFirst},
                            .next = &GameSence580_4_2::createScene};

// Eight balloons are more than the seven colours, so all share colour 5. `next` is left out and
// therefore null, which ends the game after this round.
constexpr PopRound kDownwards{.sceneName = "GameSence580_4_2",
                              .background = "game580_gamebg4_2.png",
                              .question = "game580_ask4_2.mp3",
                              .balloons = {.family = 580,
                                           .places = kEightPlaces,
                                           .color = 5,
                                           .scale = kBalloonScale,
                                           .numberOffset = percent(0, 1),
                                           .highestNumber = 18,
                                           .direction = PopOrder::Direction::LargestFirst}};

class PopInOrder : public QuickGame {
 public:
  // The base class is built before the members, so the background is already in place when the
  // balloons are added. Of `round`, only the pointer to the next round is kept.
  PopInOrder(const PopRound& round, int id)
      : QuickGame(numberGameSetup(round.sceneName, id, round.background)),
        id_(id),
        nextRound_(round.next),
        numbered_(add(std::make_unique<NumberedBalloons>(round.balloons))) {
    // The balloons start with hidden numbers; without this call the child would have no order to
    // follow.
    numbered_->showNumbers();
    audio().playEffect(round.question);
    schedule(kTickSeconds, [this] { tick(); });
  }

 private:
  // Counted from the last pop.
  static constexpr int kPraiseTick = 2;
  // With ticks of a tenth of a second, the praise comes about 0.2 seconds after the last pop and
  // the change of scene after about 1 second.
  static constexpr int kLeavingTick = 10;

  void tapped(Vec2 point) override {
    PartyBalloon* const balloon = numbered_->at(point);
    // Null means that the tap hit no balloon or an already popped one; neither counts as a
    // mistake.
    if (!balloon) return;
    // This both tests the turn and pops the balloon. Out of turn nothing is popped, so the child
    // can simply try another.
    if (!numbered_->popIfNext(balloon)) {
      scaleOnce(balloon, kBalloonScale);
      return audio().playEffect("game580_dongdongnaojingo.mp3");
    }
    audio().playEffect("game580_boon.mp3");
  }

  // Runs from the start of the round but does nothing until the last balloon is gone. The count
  // then rises by one each tick, so comparing with == triggers each step at its own tick.
  void tick() {
    if (!numbered_->isCleared()) return;
    ++ticksSinceCleared_;
    if (ticksSinceCleared_ == kPraiseTick) audio().playEffect("game580_nizhenbang.mp3");
    if (ticksSinceCleared_ == kLeavingTick) moveOn();
  }

  // The upward round passes `id_` on to the downward one, so the way back leads to the same hub
  // page from either. After the last round `keyback` leaves just as the back button does, click
  // included.
  void moveOn() {
    if (!nextRound_) return keyback();
    replaceScene(nextRound_(id_), Transition::FadeTilesToTopRight);
  }

  int id_;
  ScenePtr (*nextRound_)(int id);
  NumberedBalloons* numbered_;
  int ticksSinceCleared_ = 0;
};

}  // namespace

ScenePtr GameSence580_4_1::createScene(int id) {
  return std::make_unique<PopInOrder>(kUpwards, id);
}

ScenePtr GameSence580_4_2::createScene(int id) {
  return std::make_unique<PopInOrder>(kDownwards, id);
}

}  // namespace park
