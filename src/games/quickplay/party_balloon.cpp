/*
 * Draws a balloon from its family and colour, bursts it, and finds balloons under a finger. Being
 * popped is nothing more than being invisible, so the searches and `allPopped` read that state
 * from the sprite itself. The searches differ in whether a popped balloon still blocks those after
 * it in the list.
 */
#include "games/quickplay/party_balloon.h"

#include <algorithm>

#include "common/motions.h"
#include "engine/core/strings.h"

namespace park {
namespace {

// Family 580 with colour 3 gives game580_ballon3.png.
std::string pictureOf(int family, int color) {
  return concat("game", family, "_ballon", color, ".png");
}

void addBoomAnimation(Node* parent, Vec2 place, int family) {
  const std::string frames = concat("game", family, "_death");
  runAnimOnce(parent, place, {.prefix = frames, .count = 6, .secondsPerFrame = 0.1f, .z = 0});
}

}  // namespace

PartyBalloon::PartyBalloon(int family, int color)
    : Sprite(pictureOf(family, color)), family_(family), color_(color) {}

void PartyBalloon::setColor(int color) {
  color_ = color;
  setTexture(pictureOf(family_, color));
}

// The burst goes to the parent, at the balloon's own position, because the balloon is already
// hidden. It must therefore have been added to a node before it pops. Six frames of 0.1 seconds
// make the burst last 0.6 seconds.
void PartyBalloon::pop() {
  setVisible(false);
  addBoomAnimation(parent(), position(), family_);
}

PartyBalloon* balloonAt(std::span<PartyBalloon* const> balloons, Vec2 point) {
  for (PartyBalloon* const balloon : balloons) {
    // The search ends at the first hit even if that one has popped, so a balloon beneath it is not
    // reached.
    if (balloon->contains(point)) return balloon->isPopped() ? nullptr : balloon;
  }
  return nullptr;
}

PartyBalloon* unpoppedBalloonAt(std::span<PartyBalloon* const> balloons, Vec2 point) {
  const auto found = std::ranges::find_if(balloons, [point](const PartyBalloon* balloon) {
    return !balloon->isPopped() && balloon->contains(point);
  });
  return found != balloons.end() ? *found : nullptr;
}

std::vector<PartyBalloon*> balloonsAt(std::span<PartyBalloon* const> balloons, Vec2 point) {
  std::vector<PartyBalloon*> under;
  for (PartyBalloon* const balloon : balloons) {
    if (balloon->contains(point)) under.push_back(balloon);
  }
  return under;
}

bool allPopped(std::span<PartyBalloon* const> balloons) {
  // True for an empty list as well.
  return std::ranges::all_of(balloons, &PartyBalloon::isPopped);
}

}  // namespace park
