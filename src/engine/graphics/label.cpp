/*
 * Lays text out in lines and draws each line as a texture rasterised at about the size it has on
 * the screen. Setting the text runs layOut(), which fixes the lines and the box and drops the old
 * rasters. draw() has new ones made when they are missing or the scale has moved too far, which is
 * why the rasters are mutable.
 */
#include "engine/graphics/label.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/canvas.h"
#include "engine/platform.h"

namespace park {

Label* Node::addLabel(std::string text, Vec2 position, const TextStyle& style, const Placement& placement) {
  return add(std::make_unique<Label>(std::move(text), style), position, placement);
}

void TextNode::setText(std::string text) {
  // An empty text goes through even when nothing changed, so a label constructed with one is still
  // laid out and gets its size.
  if (text == text_ && !text.empty()) return;
  text_ = std::move(text);
  layOut();
}

Label::Label(std::string text, const TextStyle& style) : style_(style) {
  setText(std::move(text));
}

float Label::lineHeight() const {
  return platform().typeface.lineHeight() * style_.size;
}

void Label::layOut() {
  lines_ = layOutText(text(), platform().typeface, style_.size, style_.box.width);
  rasters_.clear();

  // max needs at least one line; layOutText() gives one for every paragraph, even an empty one.
  const float widest = std::ranges::max(lines_, {}, &TextLine::width).width;
  const float height = text().empty() ? 0 : lineHeight() * static_cast<float>(lines_.size());
  setSize(
      {style_.box.width > 0 ? style_.box.width : widest, style_.box.height > 0 ? style_.box.height : height});
}

Vec2 Label::lineOrigin(std::size_t index) const {
  return {0, size().height - lineHeight() * static_cast<float>(index + 1)};
}

void Label::rasteriseFor(float emPixels) const {
  // Some latitude, so that a pulsing label is not rasterised again on every frame.
  const bool sharpEnough = rasterEmPixels_ > emPixels * 0.95f && rasterEmPixels_ < emPixels * 1.3f;
  // A raster made at 40 pixels serves sizes from about 31 to 42.
  if (!rasters_.empty() && sharpEnough) return;

  rasterEmPixels_ = std::round(emPixels);
  rasters_.clear();
  for (const TextLine& line : lines_) {
    rasters_.emplace_back(line.text,
                          platform().typeface.rasterise(line.text, static_cast<int>(rasterEmPixels_)));
  }
}

void Label::draw(const DrawContext& context) const {
  if (text().empty() || !context.toView.hull(Rect::of(size())).intersects(context.clip)) return;

  // The longer axis decides, so a label stretched in one direction stays sharp in that direction.
  const float zoom = std::max(context.toView.xAxis.length(), context.toView.yAxis.length());
  rasteriseFor(std::clamp(style_.size * zoom * context.canvas.density(), 6.0f, 600.0f));

  // Taken from the size really rasterised, not the one wanted, so rounding, latitude and the clamp
  // affect sharpness but not the size of the text.
  const float unitsPerPixel = style_.size / rasterEmPixels_;
  for (std::size_t i = 0; i < rasters_.size(); ++i) {
    const Texture& raster = rasters_[i];
    if (raster.isEmpty()) continue;
    // The raster is a whole number of pixels, so it is centred on the line's exact box.
    const Vec2 centre = lineOrigin(i) + Size{lines_[i].width, lineHeight()}.centre();
    const Transform toLabel = Transform::translation(centre) * Transform::scaling(unitsPerPixel) *
                              Transform::translation(-raster.size().centre());
    context.canvas.drawTexture(raster, Rect::of(raster.size()), context.toView * toLabel,
                               style_.color.faded(context.opacity));
  }
}

}  // namespace park
