/*
 * Collects line segments in the node's own coordinates and draws them again on every draw, in the
 * order in which they were added. They share one width, and the node's opacity is applied while
 * drawing, so lines() returns the colours as they were given.
 */
#pragma once

#include <vector>

#include "engine/graphics/canvas.h"
#include "engine/scene/node.h"

namespace park {

/// Straight lines, kept until they are cleared.
class DrawNode : public Node {
 public:
  struct Line {
    Vec2 from;
    Vec2 to;
    Color color;
  };

  explicit DrawNode(float lineWidth) : lineWidth_(lineWidth) {}

  void drawLine(Vec2 from, Vec2 to, Color color) { lines_.push_back({from, to, color}); }
  void clear() { lines_.clear(); }
  const std::vector<Line>& lines() const { return lines_; }

 private:
  void draw(const DrawContext& context) const override {
    for (const Line& line : lines_) {
      context.canvas.drawLine(line.from, line.to, lineWidth_, context.toView,
                              line.color.faded(context.opacity));
    }
  }

  float lineWidth_;
  std::vector<Line> lines_;
};

}  // namespace park
