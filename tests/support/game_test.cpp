#include "support/game_test.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/core/time.h"

namespace park {

void GameTest::TearDown() {
  EXPECT_THAT(missing(), IsEmpty());
}

std::vector<ShownNode> GameTest::pictures(std::string_view prefix) const {
  std::vector<ShownNode> shown = nodes();
  std::erase_if(shown,
                [&](const ShownNode& node) { return !node.picture || !node.picture->starts_with(prefix); });
  return shown;
}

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
    if (node.text == text) return node.box;
  }
  throw std::runtime_error(concat(scene(), " does not say ", text));
}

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

bool GameTest::waitUntil(const std::function<bool()>& done, double seconds) {
  for (Micros left = toMicros(seconds); left > 0 && !done(); left -= kFrameMicros) frames(1);
  return done();
}

std::ostream& operator<<(std::ostream& out, Vec2 point) {
  return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
  return out << rect.width << " x " << rect.height << " at " << rect.origin();
}

std::ostream& operator<<(std::ostream& out, const ShownNode& shown) {
  return out << (shown.picture ? *shown.picture : '"' + *shown.text + '"') << ' ' << shown.box;
}

}  // namespace park
