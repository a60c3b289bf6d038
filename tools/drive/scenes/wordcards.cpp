/*
 * Lists the word card scenes, one `CardGate` class for each family number, under the names that
 * their topics give.
 */
#include "drive/scene_index.h"
#include "games/wordcards/card_browser_scene.h"

namespace park {
namespace {

// The fold over the comma runs from left to right, so the classes are listed in the order of the
// numbers.
template <int... families>
void addBrowsers(SceneIndex& index) {
  const auto add = [&index](const CardTopic& topic, auto createScene) {
    // A topic of 12 cards gets 12 openings, (1, 0) to (12, 0).
    index.add(topic.sceneName(), createScene, {range(1, topic.cards), {0}});
  };
  (add(cardTopic(families), &CardGate<families>::createScene), ...);
}

}  // namespace

// A new family has to be added to these numbers to be listed.
void addWordcardScenes(SceneIndex& index) {
  addBrowsers<521, 522, 523, 524, 525, 526, 527, 528, 529, 530, 531, 532, 533, 534>(index);
}

}  // namespace park
