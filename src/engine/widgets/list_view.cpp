/*
 * Lays items out along one axis and scrolls them with a finger, with glide, spring-back and a
 * fading bar. A single offset describes the scroll: 0 is the start, it grows towards the later
 * items, and it may pass either end for a while. Dragging sets it directly, and a step run each
 * frame measures the speed under the finger, then carries the movement on after the release. Each
 * move of the offset goes through scrollTo, which also fills items that have come into view.
 */
#include "engine/widgets/list_view.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/canvas.h"
#include "engine/widgets/button.h"

namespace park {
namespace {

/// How far a finger may wander, in the view, and still be a tap.
constexpr float kTapSlack = 10;
/// The shares of speed and of overshoot that are left after a frame.
constexpr float kGlideKept = 0.92f;
constexpr float kOvershootKept = 0.72f;
/// Units a frame. A finger that lands on a faster list only stops it.
constexpr float kCatchSpeed = 6;
constexpr float kBarInset = 7;
constexpr float kBarThickness = 5;

}  // namespace

ListView::ListView(Size size, float margin, Direction direction)
    : margin_(margin), direction_(direction), content_(addGroup({.z = -1})) {
  setSize(size);
  schedule(kFrameSeconds, [this] { glide(); });
}

// The margin lies between items, not before the first or after the last. Two items of length 100
// with a margin of 10 start at 0 and 110 and make a content length of 210. In a vertical list the
// distance is taken off the view's height, since y points up.
Layout* ListView::addItem(Size itemSize) {
  const bool horizontal = direction_ == Direction::Horizontal;
  const float length = horizontal ? itemSize.width : itemSize.height;
  const float start = items_.empty() ? 0 : contentLength_ + margin_;
  contentLength_ = start + length;

  const float middle = start + length / 2;
  const Vec2 place =
      horizontal ? Vec2{middle, size().height / 2} : Vec2{size().width / 2, size().height - middle};
  items_.push_back(content_->add(std::make_unique<Layout>(itemSize), place));
  return items_.back();
}

// Nothing is filled at once, even for an item already in view; the next scrollTo does it, and
// glide calls that in each frame without a finger. The item must exist until then.
void ListView::whenInView(const Layout* item, std::function<void()> fill) {
  unfilled_.push_back({item, std::move(fill)});
}

void ListView::jumpToItem(int index) {
  if (index < 0 || index >= std::ssize(items_)) return;
  speed_ = 0;
  // Centres the item as far as the ends allow. In a vertical view 400 high, an item whose middle
  // is 600 down asks for an offset of 400.
  scrollTo(std::clamp(along(items_[index]->position() - size().centre()), 0.0f, maxOffset()));
  // Otherwise the next frame would take the jump for movement and light up the bar.
  offsetLastFrame_ = offset_;
}

// The offset grows to the right or downwards, and down is negative y, hence the sign.
float ListView::along(Vec2 displacement) const {
  return direction_ == Direction::Horizontal ? displacement.x : -displacement.y;
}

float ListView::viewLength() const {
  return direction_ == Direction::Horizontal ? size().width : size().height;
}

float ListView::maxOffset() const {
  return std::max(0.0f, contentLength_ - viewLength());
}

// Negative before the start, positive past the end and 0 between: with a maximum of 300, an offset
// of 320 gives 20 and -15 gives -15.
float ListView::overshoot() const {
  return offset_ - std::clamp(offset_, 0.0f, maxOffset());
}

bool ListView::isInView(const Layout& item) const {
  return content_->toParent().hull(item.boundingBox()).intersects(Rect::of(size()));
}

void ListView::scrollTo(float offset) {
  offset_ = offset;
  content_->setPosition(direction_ == Direction::Horizontal ? Vec2{-offset, 0} : Vec2{0, offset});
  fillItemsInView();
}

// The partition moves the items in view to the back, where they are cheap to erase, but does not
// keep their order. A fill must not call whenInView on this list, since growing unfilled_ would
// invalidate the range being walked.
void ListView::fillItemsInView() {
  const auto due =
      std::ranges::partition(unfilled_, [this](const Unfilled& each) { return !isInView(*each.item); });
  for (const Unfilled& each : due) each.fill();
  unfilled_.erase(due.begin(), due.end());
}

void ListView::glide() {
  if (isHeld()) {
    // Blending with the last speed evens out the jumps between single frames, so the glide does
    // not hang on the very last one.
    speed_ = mix(speed_, offset_ - offsetLastFrame_, 0.6f);
  } else {
    speed_ *= overshoot() == 0 ? kGlideKept : kGlideKept / 2;
    if (std::abs(speed_) < 0.3f) speed_ = 0;
    // An overshoot of 20 is pulled back by 5.6 in a frame, leaving 14.4 before any speed is added.
    // Below 0.5 the rest goes in one step, so that the list comes to an exact stop.
    const float pullBack = std::abs(overshoot()) < 0.5f ? overshoot() : overshoot() * (1 - kOvershootKept);
    scrollTo(offset_ + speed_ - pullBack);
  }
  // Any movement shows the bar in full; at rest it fades out in about half a second.
  barOpacity_ = offset_ != offsetLastFrame_ ? 1 : std::max(0.0f, barOpacity_ - 2 * kFrameSeconds);
  offsetLastFrame_ = offset_;
}

// Catching a fast list counts as scrolling from the start, so no item is pressed and the release
// selects nothing.
void ListView::pressed(const Touch& touch) {
  scrolling_ = std::abs(speed_) > kCatchSpeed;
  speed_ = 0;
  if (!scrolling_) setPressedItem(itemAt(touch.point));
}

void ListView::dragged(const Touch& touch) {
  Vec2 from = touch.previous;
  if (!scrolling_) {
    if ((touch.point - touch.start).length() <= kTapSlack) return;
    scrolling_ = true;
    // The first step makes up for the whole way since the touch began, so the slack is not lost.
    // Later steps go from the previous point.
    from = touch.start;
    setPressedItem(std::nullopt);
  }
  // Touch points are in the view's coordinates. Converting both keeps the content under the finger
  // even if the list is scaled.
  const Transform toList = toView().inverse();
  const float wanted = offset_ - along(toList.apply(touch.point) - toList.apply(from));
  // Beyond the ends the list follows the finger only half-heartedly.
  const float free = std::clamp(wanted, std::min(offset_, 0.0f), std::max(offset_, maxOffset()));
  // From offset 0, a drag that wants -50 gets to -20. The range for `free` includes the present
  // offset, so a list already beyond its end does not jump, and it follows fully on the way back.
  scrollTo(mix(free, wanted, 0.4f));
}

// The item is read before the highlight is cleared. A drag beyond the slack has already emptied
// it, so returning to the starting point does not make a tap.
void ListView::released(const Touch& touch, bool completed) {
  const std::optional<int> item = pressedItem_;
  setPressedItem(std::nullopt);
  const bool tapped = completed && (touch.point - touch.start).length() <= kTapSlack;
  if (tapped && item && selected_) selected_(*item);
}

std::optional<int> ListView::itemAt(Vec2 viewPoint) const {
  const auto item =
      std::ranges::find_if(items_, [&](const Layout* each) { return each->contains(viewPoint); });
  if (item == items_.end()) return std::nullopt;
  return static_cast<int>(item - items_.begin());
}

// The old item is restored before the new one is lit. Only buttons that are direct children of the
// item react.
void ListView::setPressedItem(std::optional<int> index) {
  const auto highlight = [this](int item, bool highlighted) {
    for (const auto& child : items_[item]->children()) {
      if (auto* button = dynamic_cast<Button*>(child.get())) button->setHighlighted(highlighted);
    }
  };
  if (pressedItem_) highlight(*pressedItem_, false);
  pressedItem_ = index;
  if (pressedItem_) highlight(*pressedItem_, true);
}

void ListView::draw(const DrawContext& context) const {
  if (barOpacity_ == 0 || maxOffset() == 0) return;
  const float track = viewLength() - 2 * kBarInset;
  // The bar's share of the track is the view's share of the content: a view of 414 has a track of
  // 400, and content of 828 makes the bar 200 long. The early return ensures that the content is
  // longer than the view, so neither division is by zero.
  const float length = track * viewLength() / contentLength_;
  // The clamp holds the bar inside its track while the list is beyond an end.
  const float start = kBarInset + (track - length) * std::clamp(offset_ / maxOffset(), 0.0f, 1.0f);
  const Rect bar = direction_ == Direction::Horizontal
                       ? Rect{start, kBarInset - kBarThickness / 2, length, kBarThickness}
                       : Rect{size().width - kBarInset - kBarThickness / 2, size().height - start - length,
                              kBarThickness, length};
  context.canvas.fillRect(bar, context.toView, Color{52, 65, 87, 110}.faded(barOpacity_ * context.opacity));
}

}  // namespace park
