#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/widgets/widget.h"

namespace park {

/// A row or column of items that scrolls, glides and bounces. A tap selects an item; a drag selects nothing.
class ListView : public Widget {
 public:
  enum class Direction { Horizontal, Vertical };

  /// `margin` is the gap between two items.
  ListView(Size size, float margin, Direction direction = Direction::Horizontal);

  /// Appends an empty item. Buttons added to it light up while it is pressed.
  Layout* addItem(Size size);
  /// Calls `fill` once, at the first jump or frame that has the item in view. A long list then loads only the
  /// pictures that are seen.
  void whenInView(const Layout* item, std::function<void()> fill);
  /// Brings an item as near to the middle as the ends allow. An index that is not there is ignored.
  void jumpToItem(int index);
  /// The index counts from 0.
  void onSelect(std::function<void(int index)> selected) { selected_ = std::move(selected); }

  bool clipsChildren() const override { return true; }

 private:
  struct Unfilled {
    const Layout* item;
    std::function<void()> fill;
  };

  void pressed(const Touch& touch) override;
  void dragged(const Touch& touch) override;
  void released(const Touch& touch, bool completed) override;
  void draw(const DrawContext& context) const override;

  /// The component of a displacement towards the later items.
  float along(Vec2 displacement) const;
  float viewLength() const;
  float maxOffset() const;
  float overshoot() const;
  bool isInView(const Layout& item) const;
  void scrollTo(float offset);
  void fillItemsInView();
  void glide();
  std::optional<int> itemAt(Vec2 viewPoint) const;
  void setPressedItem(std::optional<int> index);

  float margin_;
  Direction direction_;
  Node* content_;
  std::vector<Layout*> items_;
  std::vector<Unfilled> unfilled_;
  float contentLength_ = 0;
  std::function<void(int)> selected_;

  float offset_ = 0;
  float offsetLastFrame_ = 0;
  /// Units a frame.
  float speed_ = 0;
  bool scrolling_ = false;
  std::optional<int> pressedItem_;
  float barOpacity_ = 0;
};

}  // namespace park
