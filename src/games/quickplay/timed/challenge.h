#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/play/outcome.h"
#include "games/quickplay/party_balloon.h"
#include "games/quickplay/quick_game.h"

namespace park {

/// How the end of a challenge sounds and where its two pictures go.
struct ChallengeEnding {
  std::string_view winVoice;
  std::string_view failVoice;
  Vec2 picturePlace;
  Placement picture;
  Vec2 playAgainPlace;
  Placement playAgain;
};

struct ChallengeSetup {
  QuickGameSetup game;
  /// Whose pictures, sounds and prompt it uses.
  int family;
  /// The voice that states the rule. Empty for none.
  std::string question;
  Vec2 promptPlace = percent(50, 70);
  Vec2 clockPlace = percent(4, 90);
  ChallengeEnding ending;
  /// A fresh scene of the same challenge.
  std::function<ScenePtr()> playAgain;
};

/// A voice states a rule while a prompt sways. The child's first tap starts the game and turns the prompt
/// into a clock. Won or failed, it ends with a picture and a button to play again. A subclass adds only its
/// rule.
class Challenge : public QuickGame {
 protected:
  explicit Challenge(const ChallengeSetup& setup);

  /// The first tap, which does nothing else.
  virtual void started() {}
  /// Every further tap, until the game is decided.
  virtual void play(Vec2 point) = 0;
  /// Ten times a second, from the start until the game is decided.
  virtual void tick() = 0;

  PartyBalloon* addObjSprite(int color, Vec2 place, float scale);
  /// In the order in which they were added.
  const std::vector<PartyBalloon*>& balloons() const { return balloons_; }

  /// Shows the ticks as seconds, in red for a `warning`.
  void showClock(int ticks, bool warning);

  /// The first verdict stands.
  void decide(bool won);
  void gameWin() { decide(true); }
  void gameFail() { decide(false); }

  /// The name of a file or text of the challenge's family.
  std::string familyAsset(std::string_view what) const { return concat("game", setup_.family, '_', what); }

 private:
  enum class Phase { Ready, Playing, Finished };

  void tapped(Vec2 point) final;
  void start();
  void addGameFinshSprite(std::string_view picture);

  ChallengeSetup setup_;
  Phase phase_ = Phase::Ready;
  std::vector<PartyBalloon*> balloons_;
  /// The prompt, and later the clock.
  Label* tipLabel_;
  Sprite* playAgainSprite_ = nullptr;
};

/// In ticks of a tenth of a second.
struct TimeLimit {
  int ticks;
  /// With fewer left than this, the clock is red.
  int warningBelow;
};

/// A challenge whose clock runs down. Time is out one tick after it has shown 0.0.
class CountdownChallenge : public Challenge {
 protected:
  CountdownChallenge(const ChallengeSetup& setup, TimeLimit limit);

  /// Whether the game is won or lost as it stands. Every tick asks this first, so it beats the time-out.
  virtual Outcome standing() const { return Outcome::Playing; }
  virtual bool winsAtTimeOut() const { return false; }
  /// The clock has just been set to this.
  virtual void clockTicked(int /*ticksLeft*/) {}

 private:
  void tick() final;

  int timeTicks_;
  int warningBelow_;
};

/// The points that win a quiz, if they stand when its time is out.
inline constexpr int kChallengeTarget = 10;

/// Such as "(3/10)".
inline std::string scoreOutOfTarget(int score) {
  return concat('(', score, '/', kChallengeTarget, ')');
}

}  // namespace park
