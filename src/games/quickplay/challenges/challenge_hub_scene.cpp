/*
 * Describes the gallery of challenge icons in one constant style and opens it at a given page;
 * createScene() hands the style to Gallery, and pageWith() first turns an icon's id into its page.
 */
#include "games/quickplay/challenges/challenge_hub_scene.h"

#include "common/choosers/gallery.h"
#include "games/quickplay/challenges/balloon_challenge_scenes.h"

namespace park {
namespace {

void addChallengeNumber(Sprite* icon, int id) {
  icon->parent()->addLabel(int2str(id), icon->position(), {.size = 100}, {.scale = 0.5f});
}

// Four columns by two rows give eight places a page, so the sixteen icons fill two pages, with one
// dot for each. The icon's id doubles as the challenge number.
const GalleryStyle kChallengeHub{.family = 582,
                                 .pictures = kBalloonChallenges,
                                 .places = grid({13, 38, 63, 88}, {60, 30}),
                                 .iconPicture = [](int) { return std::string("game582_gate.png"); },
                                 .icon = {.scale = 0.8f},
                                 .decorate = &addChallengeNumber,
                                 .dots = grid({47, 53}, {10}),
                                 .play = [](int id) { return createBalloonChallenge(id, id); }};

}  // namespace

ScenePtr Game582GateSence::createScene(int pageNo, bool changeBgMusic) {
  return std::make_unique<Gallery>(kChallengeHub, pageNo, changeBgMusic);
}

ScenePtr Game582GateSence::pageWith(int id) {
  return createScene(kChallengeHub.pageOf(id), true);
}

}  // namespace park
