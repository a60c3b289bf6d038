/*
 * Plays the frames of a picture strip by sliding a sprite's texture rectangle along it, and places
 * numbered plates.
 */
#include "games/physics/frame/level_pictures.h"

#include <algorithm>

#include "common/play/timed_frame.h"

namespace park {

Tween animateStrip(const Rect& first, int count, float secondsPerFrame) {
  const auto frames = static_cast<float>(count);
  return {frames * secondsPerFrame, [=](Node& node) -> Tween::Apply {
            // The cast to a reference throws std::bad_cast if the tween is run on a node that is
            // not a sprite.
            return [=, &sprite = dynamic_cast<Sprite&>(node)](float progress) {
              // A progress of 1 would give a frame past the end: with four frames 0.5 shows frame
              // 2, but 1 gives 4, which is held at 3.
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

Label* addCounter(Node* scene, std::string_view picture, int number, float height, float textSize) {
  return addBadge(scene, picture, number, percent(9, height),
                  {.scale = 0.45f, .z = kFrameZ, .numberOffset = percent(1.5f, 0.1f), .fontSize = textSize});
}

}  // namespace park
