#pragma once

// The sixteen balloon challenges: a voice states a rule, and the child taps balloons by it. `id` is the
// number of the hub's icon, and picks the page to go back to.

#include "games/quickplay/timed/challenge.h"

namespace park {

inline constexpr int kBalloonChallenges = 16;

// The colours that the rules and their voices name. The number games number theirs differently.
inline constexpr int kRedBalloon = 1;
inline constexpr int kBlueBalloon = 2;
inline constexpr int kYellowBalloon = 3;
inline constexpr int kGreenBalloon = 5;
inline constexpr int kOrangeBalloon = 6;

/// The scene of challenge `number`, 1 to 16.
ScenePtr createBalloonChallenge(int number, int id);
ChallengeSetup balloonChallengeSetup(int number, int id);

/// Pop all 27 balloons in 30 seconds.
struct GameSence582 {
  static ScenePtr createScene(int id);
};

/// Wait until the balloon turns red, then tap it within a second and a half.
struct GameSence582_2 {
  static ScenePtr createScene(int id);
};

/// Pop three balloons, with three taps each, in six seconds.
struct GameSence582_3 {
  static ScenePtr createScene(int id);
};

/// Tap each of two balloons exactly five times in six seconds.
struct GameSence582_4 {
  static ScenePtr createScene(int id);
};

/// Three balloons keep changing colour; pop each while it is green.
struct GameSence582_5 {
  static ScenePtr createScene(int id);
};

/// A tap turns a balloon from red to blue or back; all 27 must be alike after 15 seconds.
struct GameSence582_6 {
  static ScenePtr createScene(int id);
};

/// Hit the drifting balloon while the clock reads 5.0 to 6.5.
struct GameSence582_7 {
  static ScenePtr createScene(int id);
};

/// Pop all but the red, green and orange balloons in 30 seconds.
struct GameSence582_8 {
  static ScenePtr createScene(int id);
};

/// Tap the balloon as soon as the word beside it names its colour.
struct GameSence582_9 {
  static ScenePtr createScene(int id);
};

/// Two balloons keep changing colour; tap one while they are alike.
struct GameSence582_10 {
  static ScenePtr createScene(int id);
};

/// Two balloons fly off, one after the other; hit each in flight.
struct GameSence582_11 {
  static ScenePtr createScene(int id);
};

/// Pop seven numbered balloons from the smallest up, in 15 seconds.
struct GameSence582_12 {
  static ScenePtr createScene(int id);
};

/// Pop eight numbered balloons from the largest down, in 15 seconds.
struct GameSence582_13 {
  static ScenePtr createScene(int id);
};

/// A colour is named every second; tap the right balloon ten times in 30 seconds.
struct GameSence582_14 {
  static ScenePtr createScene(int id);
};

/// Judge sums true or false, and have ten points after 30 seconds.
struct GameSence582_15 {
  static ScenePtr createScene(int id);
};

/// Tap the balloon 30 times in ten seconds, so that it bursts.
struct GameSence582_16 {
  static ScenePtr createScene(int id);
};

}  // namespace park
