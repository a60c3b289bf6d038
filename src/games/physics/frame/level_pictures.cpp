#include "games/physics/frame/level_pictures.h"

#include <algorithm>

#include "common/play/timed_frame.h"

namespace park {

void moveUpAndRemovSelf(Node* node) {
  node->run(sequence({moveBy(1, {0, 50}), fadeOut(0.5f), removeSelf()}));
}

Tween animateStrip(const Rect& first, int count, float secondsPerFrame) {
  const auto frames = static_cast<float>(count);
  return {frames * secondsPerFrame, [=](Node& node) -> Tween::Apply {
            return [=, &sprite = dynamic_cast<Sprite&>(node)](float progress) {
              const int frame = std::min(static_cast<int>(progress * frames), count - 1);
              sprite.setTextureRect(Rect::at(first.origin() + Vec2{first.width, 0} * frame, first.size()));
            };
          }};
}

void spinCoin(Sprite* coin) {
  constexpr Rect kFirstFrame{0, 0, 49, 44};
  coin->setTextureRect(kFirstFrame);
  coin->run(repeatForever(animateStrip(kFirstFrame, 4, 0.2f)));
}

void loopFrames(Node* sprite, std::string_view prefix, int count, float secondsPerFrame) {
  sprite->stopAllActions();
  sprite->run(repeatForever(animate(numberedFrames(prefix, count), secondsPerFrame)));
}

Label* addCounter(Node* scene, std::string_view picture, int number, float height, float textSize) {
  scene->addSprite(picture, percent(9, height), {.scale = 0.45f, .z = kFrameZ});
  return scene->addLabel(int2str(number), percent(10.5f, height + 0.1f), {.size = textSize}, {.z = kFrameZ});
}

}  // namespace park
