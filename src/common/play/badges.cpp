/*
 * Adds numbered plates and bars to a parent node, and hands back the label or the bar rather than
 * the plate or the track behind it.
 */
#include "common/play/badges.h"

#include <memory>

#include "common/game_util.h"

namespace park {

Label* addBadge(Node* parent, std::string_view picture, int number, Vec2 place, const BadgeStyle& style) {
  parent->addSprite(picture, place, {.scale = style.scale, .z = style.z});
  return parent->addLabel(int2str(number), place + style.numberOffset, {.size = style.fontSize},
                          {.scale = style.numberScale, .z = style.z});
}

ProgressBar* addLongBar(Node* parent, Vec2 place, int z) {
  // The track lies 0.4 per cent of the view's height below the bar.
  parent->addSprite("progessbg.png", place - percent(0, 0.4f), {.z = z});
  return parent->add(std::make_unique<ProgressBar>("progess.png"), place, {.z = z});
}

}  // namespace park
