/*
 * Drives the app with random actions from one seeded generator until the simulated time is used
 * up. Both loops call act(), subtract the time it reports and bring the app or the scene back when
 * it is gone. fingers_ must match what the app holds down, so every cancel also empties it.
 */
#include "drive/monkey.h"

#include "engine/core/time.h"

namespace park {

void Monkey::play(double seconds) {
  for (Micros left = toMicros(seconds); left > 0; left -= act()) {
    if (driver_.ended()) driver_.restart();
  }
  driver_.cancel();
  fingers_ = {};
  if (driver_.ended()) driver_.restart();
}

void Monkey::playIn(const SceneClass& sceneClass, double seconds) {
  constexpr Micros kLongestStray = toMicros(2);
  // Starts at the limit so that the first pass opens the scene.
  Micros strayed = kLongestStray;
  for (Micros left = toMicros(seconds); left > 0;) {
    if (strayed >= kLongestStray || driver_.ended()) {
      driver_.open(sceneClass.create(sceneClass.openings[random_.next() % sceneClass.openings.size()]));
      strayed = 0;
    }
    // Read before acting, so the action that leaves the scene still counts as time at home.
    const bool atHome = driver_.scene() == sceneClass.name;
    const Micros taken = act();
    if (atHome) {
      left -= taken;
    } else {
      strayed += taken;
    }
    if (random_.between(1, 200) == 1) driver_.screenshot();
  }
}

Micros Monkey::act() {
  // Of 400 rolls, 18 wait, 55 use the second finger, 320 the first, and 7 go back, cancel or type.
  const int roll = random_.between(1, 400);
  if (roll == 1) {
    driver_.back();
  } else if (roll <= 5) {
    driver_.cancel();
    fingers_ = {};
  } else if (roll <= 7) {
    driver_.type("a&字");
  } else if (roll <= 25) {
    const int frames = random_.between(2, 40);
    driver_.frames(frames);
    return frames * kFrameMicros;
  } else {
    useFinger(roll <= 80 ? 1 : 0);
  }
  return kFrameMicros;
}

void Monkey::useFinger(int finger) {
  std::optional<Vec2>& point = fingers_[finger];
  if (!point) {
    point = aim();
    return driver_.down(*point, finger);
  }
  const int roll = random_.between(1, 10);
  if (roll <= 5) {
    driver_.up(*std::exchange(point, std::nullopt), finger);
  } else {
    point = roll <= 8 ? aim() : *point + Vec2{random_.between(-30, 30), random_.between(-30, 30)};
    driver_.move(*point, finger);
  }
}

Vec2 Monkey::aim() {
  const std::vector<ShownNode> nodes = driver_.nodes();
  if (!nodes.empty() && random_.between(1, 4) > 1) {
    // A centre outside the view, which nodes() may list, falls through to a random point.
    const Vec2 centre = nodes[random_.next() % nodes.size()].box.centre();
    if (kView.contains(centre)) return centre;
  }
  return {random_.between(0, 800), random_.between(0, 480)};
}

}  // namespace park
