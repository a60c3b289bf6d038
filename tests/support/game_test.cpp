/*
 * Lets tests look up what a scene shows, tap through it and read its pixels. Lookups ask nodes()
 * afresh on each call and go by its order, so a result describes the moment of the call and goes
 * stale once frames run. Pictures are matched by the start of their name, texts as a whole. Asking
 * for the box of something absent throws with the scene's name, while the plain lists just come
 * back empty.
 */
#include "support/game_test.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/graphics/texture.h"

namespace park {

// Runs after each test body, so anything reported missing fails the test even if its own checks
// passed.
void GameTest::TearDown() {
  EXPECT_THAT(missing(), IsEmpty());
}

std::vector<ShownNode> GameTest::pictures(std::string_view prefix) const {
  std::vector<ShownNode> shown = nodes();
  std::erase_if(shown,
                [&](const ShownNode& node) { return !node.picture || !node.picture->starts_with(prefix); });
  return shown;
}

// With several matches, the first in node order wins.
Rect GameTest::boxOf(std::string_view picturePrefix) const {
  const std::vector<ShownNode> found = pictures(picturePrefix);
  if (found.empty()) throw std::runtime_error(concat(scene(), " shows no ", picturePrefix));
  return found.front().box;
}

void GameTest::goThrough(std::string_view buttonPrefix) {
  tapPicture(buttonPrefix);
  settle();
}

void GameTest::goBack() {
  back();
  settle();
}

std::vector<std::string> GameTest::labels() const {
  std::vector<std::string> shown;
  for (const ShownNode& node : nodes()) {
    if (node.text) shown.push_back(*node.text);
  }
  return shown;
}

// The match itself is left out, and the list is empty if it comes last. A node without a picture
// must have text, as it is read unchecked.
std::vector<std::string> GameTest::drawnAfter(std::string_view picturePrefix) const {
  const std::vector<ShownNode> shown = nodes();
  const auto first = std::ranges::find_if(
      shown, [&](const ShownNode& node) { return node.picture && node.picture->starts_with(picturePrefix); });
  if (first == shown.end()) throw std::runtime_error(concat(scene(), " shows no ", picturePrefix));
  std::vector<std::string> above;
  for (auto node = std::next(first); node != shown.end(); ++node)
    above.push_back(node->picture ? *node->picture : *node->text);
  return above;
}

Rect GameTest::boxOfText(std::string_view text) const {
  for (const ShownNode& node : nodes()) {
    // A node without text holds an empty optional, which equals no string, not even an empty one.
    if (node.text == text) return node.box;
  }
  throw std::runtime_error(concat(scene(), " does not say ", text));
}

// Box heights count upwards and image rows downwards, so the box's top gives the first row. Both
// edges are cut to whole pixels: x from 10.6 to 20.6 reads columns 10 to 19. Parts outside the
// view are clamped away.
std::vector<Color> GameTest::pixelsIn(const Rect& box) {
  const Image view = screenshot();
  const auto within = [](float edge, int end) { return std::clamp(static_cast<int>(edge), 0, end); };
  std::vector<Color> pixels;
  for (int y = within(kViewSize.height - box.top(), view.height);
       y < within(kViewSize.height - box.y, view.height); ++y) {
    for (int x = within(box.x, view.width); x < within(box.right(), view.width); ++x)
      pixels.push_back(view.at(x, y));
  }
  return pixels;
}

// Gives the highest alpha among the picture's texels under the box, or 0 without overlap. The
// sprite must have a picture.
int GameTest::inkOver(const ShownNode& sprite, const Rect& box) {
  const Image& image = texture(*sprite.picture)->image();
  const Rect& whole = sprite.box;
  const Rect part = whole.intersection(box);
  if (part.width <= 0 || part.height <= 0) return 0;
  // Texels from the picture's top left; every texel that the part touches counts.
  const float perX = static_cast<float>(image.width) / whole.width;
  const float perY = static_cast<float>(image.height) / whole.height;
  const auto texel = [](float at, int end) { return std::clamp(static_cast<int>(at), 0, end); };
  // Rounding outwards keeps partly covered texels: at 2 texels per unit, a part from 10.3 to 12.2
  // spans columns 20 to 24.
  const int left = texel(std::floor((part.x - whole.x) * perX), image.width);
  const int right = texel(std::ceil((part.right() - whole.x) * perX), image.width);
  const int top = texel(std::floor((whole.top() - part.top()) * perY), image.height);
  const int bottom = texel(std::ceil((whole.top() - part.y) * perY), image.height);
  int highest = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) highest = std::max<int>(highest, image.at(x, y).a);
  }
  return highest;
}

bool GameTest::waitUntil(const std::function<bool()>& done, double seconds) {
  // The condition is checked before each frame, and a leftover fraction still runs a whole one:
  // 2.5 frames' time allows three. The last check below counts the final frame, so `done` may be
  // called again after it was true.
  for (Micros left = toMicros(seconds); left > 0 && !done(); left -= kFrameMicros) frames(1);
  return done();
}

std::ostream& operator<<(std::ostream& out, Vec2 point) {
  return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
  return out << rect.width << " x " << rect.height << " at " << rect.origin();
}

// Quotes set a text apart from a picture's name in failure messages.
std::ostream& operator<<(std::ostream& out, const ShownNode& shown) {
  return out << (shown.picture ? *shown.picture : '"' + *shown.text + '"') << ' ' << shown.box;
}

}  // namespace park
