#include "platform/graphics/sdl_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/graphics/texture.h"
#include "platform/graphics/pixel_blits.h"
#include "platform/graphics/warp_bands.h"

namespace park {
namespace {

/// Where more than this share of the view has changed, it is all drawn again, which costs no more.
constexpr float kMostPartial = 0.6f;
/// The opaque parts that hide what lies under them: the largest few, of at least this share of the view.
constexpr std::size_t kMostCovers = 12;
constexpr int kLeastCoverShare = 64;
/// Into how many rectangles at most a part of the view is cut to leave out what is hidden.
constexpr std::size_t kMostPieces = 16;

int levelFor(float zoom) {
  int level = 0;
  for (; level < PictureCache::kLevels - 1 && zoom < 0.52f; zoom *= 2) ++level;
  return level;
}

SDL_Rect roundEdges(float left, float top, float right, float bottom) {
  const auto round = [](float value) { return static_cast<int>(std::floor(value + 0.501f)); };
  return {round(left), round(top), round(right) - round(left), round(bottom) - round(top)};
}

/// The whole pixels that hold every point from `left, top` to `right, bottom`, with a margin.
SDL_Rect enclosing(float left, float top, float right, float bottom, int margin) {
  const int x = static_cast<int>(std::floor(left)) - margin;
  const int y = static_cast<int>(std::floor(top)) - margin;
  return {x, y, static_cast<int>(std::ceil(right)) + margin - x,
          static_cast<int>(std::ceil(bottom)) + margin - y};
}

SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect result{};
  return SDL_IntersectRect(&a, &b, &result) ? result : SDL_Rect{};
}

long areaOf(const SDL_Rect& rect) {
  return SDL_RectEmpty(&rect) ? 0 : static_cast<long>(rect.w) * rect.h;
}

/// Cuts `hole` out of `pieces`, unless that would leave more than kMostPieces of them. The pieces do not
/// overlap, and neither do those that this leaves.
void cutOut(std::vector<SDL_Rect>& pieces, const SDL_Rect& hole) {
  std::vector<SDL_Rect> left;
  for (const SDL_Rect& piece : pieces) {
    const SDL_Rect cut = intersection(piece, hole);
    if (SDL_RectEmpty(&cut)) {
      left.push_back(piece);
      continue;
    }
    const int pieceBottom = piece.y + piece.h;
    const int cutBottom = cut.y + cut.h;
    // Above and below the hole the piece's whole width, beside it its height.
    for (const SDL_Rect& rest : {SDL_Rect{piece.x, piece.y, piece.w, cut.y - piece.y},
                                 SDL_Rect{piece.x, cutBottom, piece.w, pieceBottom - cutBottom},
                                 SDL_Rect{piece.x, cut.y, cut.x - piece.x, cut.h},
                                 SDL_Rect{cut.x + cut.w, cut.y, piece.x + piece.w - cut.x - cut.w, cut.h}}) {
      if (!SDL_RectEmpty(&rest)) left.push_back(rest);
    }
  }
  if (left.size() <= kMostPieces) pieces = std::move(left);
}

/// The part of a level that is opaque, given the picture's opaque `part`: a halved pixel is opaque where the
/// four that it is made of are.
SDL_Rect opaqueAtLevel(SDL_Rect part, int level) {
  for (int i = 0; i < level; ++i) {
    const int left = (part.x + 1) / 2;
    const int top = (part.y + 1) / 2;
    part = {left, top, (part.x + part.w) / 2 - left, (part.y + part.h) / 2 - top};
  }
  return part;
}

/// The pixels of `to` that a copy of the part `from` of a level, mirrored by `flip`, makes opaque, where
/// `part` of the level is.
SDL_Rect opaqueCopied(const SDL_Rect& part, const SDL_Rect& from, const SDL_Rect& to, int flip) {
  // Smooth stretching mixes each pixel with its neighbours, so pixels at the edge of the part may not be.
  constexpr int kEdge = 2;
  const SDL_Rect inside =
      intersection({part.x + kEdge, part.y + kEdge, part.w - 2 * kEdge, part.h - 2 * kEdge}, from);
  if (SDL_RectEmpty(&inside)) return {};
  const auto span = [](int start, int length, int fromStart, int fromLength, int toLength, bool mirrored) {
    const double scale = static_cast<double>(toLength) / fromLength;
    const int first = static_cast<int>(std::ceil((start - fromStart) * scale));
    const int end = static_cast<int>(std::floor((start + length - fromStart) * scale));
    return mirrored ? std::pair{toLength - end, toLength - first} : std::pair{first, end};
  };
  const auto [left, right] =
      span(inside.x, inside.w, from.x, from.w, to.w, (flip & SDL_FLIP_HORIZONTAL) != 0);
  const auto [top, bottom] = span(inside.y, inside.h, from.y, from.h, to.h, (flip & SDL_FLIP_VERTICAL) != 0);
  if (right <= left || bottom <= top) return {};
  return {to.x + left, to.y + top, right - left, bottom - top};
}

Color modulated(Color colour, Color tint) {
  const auto times = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
  return {times(colour.r, tint.r), times(colour.g, tint.g), times(colour.b, tint.b), times(colour.a, tint.a)};
}

/// The rectangle that two triangles of one colour cover exactly, if that is what they are, as
/// Canvas::fillRect makes them.
std::optional<SDL_Rect> uprightRectangle(std::span<const SDL_Vertex> corners) {
  if (corners.size() != 6) return std::nullopt;
  const auto same = [](const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y;
  };
  const auto sameColour = [&](const SDL_Vertex& vertex) {
    const SDL_Color& c = corners[0].color;
    return vertex.color.r == c.r && vertex.color.g == c.g && vertex.color.b == c.b && vertex.color.a == c.a;
  };
  if (!std::ranges::all_of(corners, sameColour) || !same(corners[0], corners[3]) ||
      !same(corners[2], corners[4]))
    return std::nullopt;
  const SDL_FPoint a = corners[0].position;
  const SDL_FPoint c = corners[2].position;
  const SDL_FPoint b = corners[1].position;
  const SDL_FPoint d = corners[5].position;
  const bool upright = (b.x == c.x && b.y == a.y && d.x == a.x && d.y == c.y) ||
                       (b.x == a.x && b.y == c.y && d.x == c.x && d.y == a.y);
  if (!upright) return std::nullopt;
  const auto [left, right] = std::minmax(a.x, c.x);
  const auto [top, bottom] = std::minmax(a.y, c.y);
  return SDL_Rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                  static_cast<int>(bottom - top)};
}

/// Where the two triangles from `quad` on show the picture unmoved, unscaled and untinted, as the flat part
/// of a page or a strip that shrinks about itself do, the rectangle that they cover.
std::optional<SDL_Rect> unmovedRectangle(std::span<const SDL_Vertex> quad, int width, int height) {
  const auto unmoved = [&](const SDL_Vertex& vertex) {
    const SDL_Color& c = vertex.color;
    return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255 &&
           std::abs(vertex.position.x - vertex.tex_coord.x * static_cast<float>(width)) < 0.51f &&
           std::abs(vertex.position.y - vertex.tex_coord.y * static_cast<float>(height)) < 0.51f;
  };
  if (!std::ranges::all_of(quad, unmoved)) return std::nullopt;
  std::array<SDL_Vertex, 6> colourless{};
  std::ranges::copy(quad, colourless.begin());
  return uprightRectangle(colourless);
}

Turn turnOf(const DrawCommand& command) {
  const SDL_FRect& to = command.turnedTo;
  return {.centre = {to.x + to.w / 2, to.y + to.h / 2},
          .width = to.w,
          .height = to.h,
          .degrees = command.degrees,
          .flip = command.flip};
}

/// Whether the two draw the same picture or shape in the same place, as a pass that follows a list must.
bool sameDrawing(const DrawCommand& a, const DrawCommand& b) {
  return a.kind == b.kind && a.serial == b.serial && SDL_RectEquals(&a.to, &b.to) &&
         SDL_RectEquals(&a.clip, &b.clip) && SDL_RectEquals(&a.bounds, &b.bounds);
}

bool sameList(const DrawList& a, const DrawList& b) {
  if (a.commands().size() != b.commands().size()) return false;
  for (std::size_t i = 0; i < a.commands().size(); ++i) {
    if (!a.same(a.commands()[i], b, b.commands()[i])) return false;
  }
  return true;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer& renderer, Drawing drawing)
    : renderer_(&renderer), drawing_(drawing), pictures_(renderer) {}

std::vector<SDL_Rect> SdlCanvas::drawFrame(const SDL_Rect& viewport, const std::function<void()>& draw,
                                           SDL_Surface* pixels) {
  if (isSoftware() && (!pixels || !drawsDirectly(*pixels)))
    throw std::invalid_argument("the canvas cannot draw on these pixels");
  target_ = {renderer_, pixels, {viewport.x, viewport.y}};
  SDL_Point output{};
  SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
  if (!SDL_RectEquals(&viewport, &viewport_) || output.x != outputSize_.x || output.y != outputSize_.y) {
    capture_.reset();
    pictures_.dropCopies();
    whole_ = true;
  }
  viewport_ = viewport;
  outputSize_ = output;
  SDL_RenderSetViewport(renderer_, &viewport);

  const Uint64 start = SDL_GetPerformanceCounter();
  std::vector<SDL_Rect> changed;
  if (drawing_ == Drawing::SoftwareChanges) {
    changed = drawChanges(draw);
  } else {
    pass(false, true, {}, draw);
    changed = {{0, 0, output.x, output.y}};
  }
  prepareComing(start);
  whole_ = false;
  pictures_.endFrame();
  return changed;
}

std::vector<SDL_Rect> SdlCanvas::drawChanges(const std::function<void()>& draw) {
  std::swap(frame_, lastFrame_);
  pass(true, false, {}, draw);
  // Empty for everything.
  std::vector<SDL_Rect> areas;
  if (!whole_ && !lastFrame_.hasWarp() && !frame_.hasWarp()) {
    Damage damage(viewport_.w, viewport_.h);
    addChanges(lastFrame_, frame_, damage);
    if (damage.isEmpty()) return {};
    if (damage.share() <= kMostPartial) areas = damage.rects();
  }
  pass(false, true, areas, draw);
  if (areas.empty()) return {{0, 0, outputSize_.x, outputSize_.y}};
  for (SDL_Rect& area : areas) {
    area.x += viewport_.x;
    area.y += viewport_.y;
  }
  return areas;
}

void SdlCanvas::pass(bool listing, bool painting, std::vector<SDL_Rect> areas,
                     const std::function<void()>& draw) {
  listing_ = listing;
  painting_ = painting;
  paintAreas_ = std::move(areas);
  clip_.reset();
  clipPixels_ = {0, 0, viewport_.w, viewport_.h};
  rendererClip_.reset();
  if (listing) frame_.clear();
  // Painting what has just been listed, which a warp draws on its own.
  hiding_ = painting && !listing && drawing_ == Drawing::SoftwareChanges && !frame_.hasWarp();
  painted_ = 0;
  if (hiding_) findCovers();
  if (painting) clear(paintAreas_);
  draw();
  listing_ = painting_ = hiding_ = false;
}

void SdlCanvas::findCovers() {
  covers_.clear();
  const long least = static_cast<long>(viewport_.w) * viewport_.h / kLeastCoverShare;
  const std::vector<DrawCommand>& commands = frame_.commands();
  for (std::size_t i = 0; i < commands.size(); ++i) {
    if (areaOf(commands[i].opaque) >= least) covers_.push_back({i, commands[i].opaque});
  }
  if (covers_.size() <= kMostCovers) return;
  std::ranges::sort(covers_, std::greater{}, [](const Cover& cover) { return areaOf(cover.rect); });
  covers_.resize(kMostCovers);
  std::ranges::sort(covers_, {}, &Cover::index);
}

std::vector<SDL_Rect> SdlCanvas::unhidden(const SDL_Rect& area, std::size_t firstCover) const {
  std::vector<SDL_Rect> pieces{area};
  for (const Cover& cover : covers_) {
    if (cover.index < firstCover) continue;
    cutOut(pieces, cover.rect);
    if (pieces.empty()) break;
  }
  return pieces;
}

void SdlCanvas::clear(const std::vector<SDL_Rect>& areas) {
  SDL_Renderer* const renderer = target_.renderer;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  const bool viewIsOutput =
      viewport_.x == 0 && viewport_.y == 0 && viewport_.w == outputSize_.x && viewport_.h == outputSize_.y;
  // What lies around the view is cleared with it.
  if (areas.empty() && !(hiding_ && viewIsOutput)) {
    SDL_RenderClear(renderer);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  for (const SDL_Rect& area : areas.empty() ? std::vector{SDL_Rect{0, 0, viewport_.w, viewport_.h}} : areas) {
    for (const SDL_Rect& piece : hiding_ ? unhidden(area, 0) : std::vector{area}) {
      setClip(piece);
      SDL_RenderFillRect(renderer, &piece);
    }
  }
}

SDL_Point SdlCanvas::onTarget(SDL_Point point) const {
  return {point.x + target_.offset.x, point.y + target_.offset.y};
}

SDL_Rect SdlCanvas::onTarget(const SDL_Rect& rect) const {
  return {rect.x + target_.offset.x, rect.y + target_.offset.y, rect.w, rect.h};
}

SDL_FPoint SdlCanvas::toPixels(Vec2 point) const {
  return {point.x * density(), (kView.height - point.y) * static_cast<float>(viewport_.h) / kView.height};
}

SDL_Rect SdlCanvas::toPixels(const Rect& rect) const {
  const SDL_FPoint topLeft = toPixels(Vec2{rect.x, rect.top()});
  const SDL_FPoint bottomRight = toPixels(Vec2{rect.right(), rect.y});
  return roundEdges(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

std::vector<SDL_Vertex> SdlCanvas::toPixels(std::span<const Vertex> corners) const {
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(corners.size());
  for (const auto& [position, source, color] : corners) {
    const SDL_FPoint pixel = toPixels(position);
    vertices.push_back({{std::round(pixel.x), std::round(pixel.y)},
                        {color.r, color.g, color.b, color.a},
                        {std::clamp(source.x / kView.width, 0.0f, 1.0f),
                         std::clamp(1 - source.y / kView.height, 0.0f, 1.0f)}});
  }
  return vertices;
}

std::optional<DrawCommand> SdlCanvas::commandFor(const Texture& texture, const Rect& source,
                                                 const Transform& toView, Color tint) const {
  if (texture.isEmpty() || tint.a == 0) return std::nullopt;
  const PictureFacts& facts = PictureCache::facts(texture);
  const int level = levelFor(std::max(toView.xAxis.length(), toView.yAxis.length()) * density());
  const float shrink = 1 / static_cast<float>(1 << level);
  DrawCommand command{.kind = DrawCommand::Kind::Picture,
                      .serial = facts.serial,
                      .picture = &texture,
                      .level = level,
                      .from = roundEdges(source.x * shrink, source.y * shrink, source.right() * shrink,
                                         source.top() * shrink),
                      .tint = tint};

  if (toView.xAxis.y != 0 || toView.yAxis.x != 0) {
    const float width = source.width * toView.xAxis.length() * density();
    const float height = source.height * toView.yAxis.length() * density();
    if (width < 1 || height < 1) return std::nullopt;
    const SDL_FPoint centre = toPixels(toView.apply(source.size().centre()));
    command.kind = DrawCommand::Kind::Turned;
    command.turnedTo = {centre.x - width / 2, centre.y - height / 2, width, height};
    command.degrees = std::atan2(toView.yAxis.x, toView.yAxis.y) * 180 / std::numbers::pi;
    command.flip = toView.determinant() < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    command.to = turnOf(command).place();
    // A stretched copy may lie a pixel beyond it.
    command.bounds = {command.to.x - 2, command.to.y - 2, command.to.w + 4, command.to.h + 4};
    return command;
  }

  command.to = toPixels(toView.hull(Rect::of(source.size())));
  if (command.to.w <= 0 || command.to.h <= 0) return std::nullopt;
  command.flip =
      (toView.xAxis.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (toView.yAxis.y < 0 ? SDL_FLIP_VERTICAL : 0);
  command.bounds = command.to;
  if (isSoftware() && facts.uniform) {
    command = {.kind = DrawCommand::Kind::Fill,
               .to = command.to,
               .tint = modulated(*facts.uniform, tint),
               .bounds = command.to};
    if (command.tint.a == 0) return std::nullopt;
    if (command.tint.a == 255) command.opaque = command.to;
  } else if (isSoftware() && tint.a == 255) {
    command.opaque =
        opaqueCopied(opaqueAtLevel(facts.opaquePart, level), command.from, command.to, command.flip);
  }
  return command;
}

void SdlCanvas::drawTexture(const Texture& texture, const Rect& source, const Transform& toView, Color tint) {
  if (const std::optional<DrawCommand> command = commandFor(texture, source, toView, tint)) emit(*command);
}

void SdlCanvas::prepareTexture(const Texture& texture, const Rect& source, const Transform& toView,
                               Color tint) {
  // Once a frame: in the listing pass, or in the only pass.
  if (!isSoftware() || (!listing_ && drawing_ == Drawing::SoftwareChanges)) return;
  const std::optional<DrawCommand> command = commandFor(texture, source, toView, tint);
  if (!command || command->kind != DrawCommand::Kind::Picture) return;
  const SDL_Rect bounds = intersection(command->bounds, clipPixels_);
  if (!SDL_RectEmpty(&bounds)) coming_.push_back(*command);
}

void SdlCanvas::prepareComing(Uint64 frameStart) {
  // A frame this quick leaves time to find the memory for a large copy, or to stretch it, but not both.
  constexpr double kQuickFrame = 0.003;
  const std::vector<DrawCommand> coming = std::exchange(coming_, {});
  bool quick = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) <
               kQuickFrame * static_cast<double>(SDL_GetPerformanceFrequency());
  for (const DrawCommand& command : coming) {
    const SDL_Rect& to = command.to;
    if (isAsIs(command)) continue;
    if (pictures_.keep(*command.picture, command.level, command.from, to.w, to.h, command.flip)) continue;
    if (!std::exchange(quick, false)) continue;
    if (pictures_.reserve(to.w, to.h)) {
      pictures_.scaled(*command.picture, command.level, command.from, to.w, to.h, command.flip);
    }
  }
}

void SdlCanvas::fillTriangles(std::span<const Vertex> corners) {
  const std::vector<SDL_Vertex> vertices = toPixels(corners);
  if (vertices.empty()) return;
  if (const auto rect = uprightRectangle(vertices); isSoftware() && rect) {
    if (rect->w <= 0 || rect->h <= 0 || vertices[0].color.a == 0) return;
    const SDL_Color c = vertices[0].color;
    return emit({.kind = DrawCommand::Kind::Fill,
                 .to = *rect,
                 .tint = {c.r, c.g, c.b, c.a},
                 .bounds = *rect,
                 .opaque = c.a == 255 ? *rect : SDL_Rect{}});
  }
  float left = vertices[0].position.x;
  float right = left;
  float top = vertices[0].position.y;
  float bottom = top;
  for (const SDL_Vertex& vertex : vertices) {
    left = std::min(left, vertex.position.x);
    right = std::max(right, vertex.position.x);
    top = std::min(top, vertex.position.y);
    bottom = std::max(bottom, vertex.position.y);
  }
  emit({.kind = DrawCommand::Kind::Triangles, .bounds = enclosing(left, top, right, bottom, 1)}, vertices);
}

void SdlCanvas::emit(DrawCommand command, std::span<const SDL_Vertex> vertices) {
  command.clip = clipPixels_;
  command.bounds = intersection(command.bounds, clipPixels_);
  if (SDL_RectEmpty(&command.bounds)) return;
  command.opaque = intersection(command.opaque, command.bounds);
  if (listing_) frame_.add(command, vertices);
  if (!painting_) {
    // What is still shown keeps its scaled copy, though only a part of the view may be drawn.
    if (command.kind == DrawCommand::Kind::Picture && isSoftware() && !isAsIs(command)) {
      pictures_.isChangingSize(*command.picture, command.level, command.from, command.to.w, command.to.h,
                               command.flip);
    }
    if (command.kind == DrawCommand::Kind::Turned && isSoftware()) {
      pictures_.keep(*command.picture, command.level, command.from, turnOf(command));
    }
    return;
  }
  if (hiding_) {
    // The covers were found in the list, which this pass must follow.
    const std::vector<DrawCommand>& listed = frame_.commands();
    const std::size_t index = painted_++;
    hiding_ = index < listed.size() && sameDrawing(listed[index], command);
  }
  const auto paintWithin = [&](const SDL_Rect& area) {
    const SDL_Rect clip = intersection(area, command.clip);
    if (!hiding_) return paint(command, vertices, clip);
    for (const SDL_Rect& piece : unhidden(intersection(clip, command.bounds), painted_))
      paint(command, vertices, piece);
  };
  if (paintAreas_.empty()) return paintWithin({0, 0, viewport_.w, viewport_.h});
  for (const SDL_Rect& area : paintAreas_) {
    if (SDL_HasIntersection(&area, &command.bounds)) paintWithin(area);
  }
}

void SdlCanvas::setClip(const SDL_Rect& clip) {
  if (rendererClip_ && SDL_RectEquals(&*rendererClip_, &clip)) return;
  rendererClip_ = clip;
  SDL_RenderSetClipRect(target_.renderer, &clip);
}

void SdlCanvas::paint(const DrawCommand& command, std::span<const SDL_Vertex> vertices,
                      const SDL_Rect& clip) {
  switch (command.kind) {
    case DrawCommand::Kind::Picture:
      return paintPicture(command, clip);
    case DrawCommand::Kind::Fill: {
      const Color c = command.tint;
      if (isSoftware()) {
        SDL_RenderFlush(target_.renderer);
        return fillPixels(*target_.pixels, onTarget(intersection(command.to, clip)), c);
      }
      setClip(clip);
      SDL_SetRenderDrawBlendMode(target_.renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(target_.renderer, c.r, c.g, c.b, c.a);
      SDL_RenderFillRect(target_.renderer, &command.to);
      return;
    }
    case DrawCommand::Kind::Turned:
      return paintTurned(command, clip);
    case DrawCommand::Kind::Triangles:
      if (isSoftware()) {
        SDL_RenderFlush(target_.renderer);
        return warpPixels(nullptr, vertices, *target_.pixels, target_.offset, clip);
      }
      setClip(clip);
      SDL_SetRenderDrawBlendMode(target_.renderer, SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(target_.renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                         nullptr, 0);
      return;
    case DrawCommand::Kind::Warp:
      return;
  }
}

bool SdlCanvas::isAsIs(const DrawCommand& command) {
  return command.from.w == command.to.w && command.from.h == command.to.h && command.flip == SDL_FLIP_NONE;
}

void SdlCanvas::paintPicture(const DrawCommand& command, const SDL_Rect& clip) {
  const Texture& picture = *command.picture;
  const bool opaque = PictureCache::facts(picture).opaque && command.tint.a == 255;
  if (isSoftware()) {
    const SDL_Rect& to = command.to;
    if (!isAsIs(command) && command.flip == SDL_FLIP_NONE &&
        pictures_.isChangingSize(picture, command.level, command.from, to.w, to.h, command.flip)) {
      // Stretched as it is drawn: a copy of each size would need new memory every frame.
      const SurfaceHandle source = pictures_.levelSource(picture, command.level);
      if (source) paintPixels({source.get(), command.from}, to, clip, true, command.tint, true);
      return;
    }
    const PictureCache::Piece piece =
        isAsIs(command) ? PictureCache::Piece{pictures_.levelPixels(picture, command.level), command.from}
                        : pictures_.scaled(picture, command.level, command.from, to.w, to.h, command.flip);
    // An opaque picture is copied, unless it is tinted.
    if (piece.pixels) paintPixels(piece, to, clip, !opaque || command.tint != kWhite, command.tint);
    return;
  }
  SDL_Texture* const texture = pictures_.level(picture, command.level);
  if (!texture) return;
  SDL_SetTextureColorMod(texture, command.tint.r, command.tint.g, command.tint.b);
  SDL_SetTextureAlphaMod(texture, command.tint.a);
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  setClip(clip);
  if (command.flip == SDL_FLIP_NONE) {
    SDL_RenderCopy(target_.renderer, texture, &command.from, &command.to);
  } else {
    SDL_RenderCopyEx(target_.renderer, texture, &command.from, &command.to, 0, nullptr,
                     static_cast<SDL_RendererFlip>(command.flip));
  }
}

void SdlCanvas::paintTurned(const DrawCommand& command, const SDL_Rect& clip) {
  if (isSoftware()) {
    const PictureCache::Placed turned =
        pictures_.turned(*command.picture, command.level, command.from, turnOf(command));
    if (turned.piece.pixels) paintPixels(turned.piece, turned.to, clip, true, command.tint);
    return;
  }
  SDL_Texture* const texture = pictures_.level(*command.picture, command.level);
  if (!texture) return;
  SDL_SetTextureColorMod(texture, command.tint.r, command.tint.g, command.tint.b);
  SDL_SetTextureAlphaMod(texture, command.tint.a);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  setClip(clip);
  SDL_RenderCopyExF(target_.renderer, texture, &command.from, &command.turnedTo, command.degrees, nullptr,
                    static_cast<SDL_RendererFlip>(command.flip));
}

void SdlCanvas::paintPixels(const PictureCache::Piece& piece, const SDL_Rect& to, const SDL_Rect& clip,
                            bool blended, Color tint, bool swapped) {
  // What the renderer has been asked to draw before must be drawn first.
  SDL_RenderFlush(target_.renderer);
  const SDL_Rect within = onTarget(clip);
  const SDL_Point at = onTarget(SDL_Point{to.x, to.y});
  if (to.w != piece.from.w || to.h != piece.from.h) {
    stretchBlendPixels(*piece.pixels, piece.from, to.w, to.h, *target_.pixels, at, within, tint, swapped,
                       piece.runs);
  } else if (blended) {
    blendPixels(*piece.pixels, piece.from, *target_.pixels, at, within, tint, piece.runs);
  } else {
    copyPixels(*piece.pixels, piece.from, *target_.pixels, at, within);
  }
}

void SdlCanvas::drawCapture(const std::function<void()>& draw) {
  const auto drawOn = [&](const Target& target) {
    const Target outer = std::exchange(target_, target);
    rendererClip_.reset();
    SDL_SetRenderDrawColor(target.renderer, 0, 0, 0, 255);
    SDL_RenderClear(target.renderer);
    draw();
    SDL_RenderFlush(target.renderer);
    target_ = outer;
    rendererClip_.reset();
  };
  if (!isSoftware()) {
    SDL_SetRenderTarget(renderer_, capture_.get());
    drawOn(target_);
    SDL_SetRenderTarget(renderer_, nullptr);
    return;
  }
  // The picture's own pixels, with a renderer of their own for what the canvas leaves to one.
  withCapturePixels([&](SDL_Surface& surface) {
    const RendererHandle renderer(SDL_CreateSoftwareRenderer(&surface));
    if (renderer) drawOn({renderer.get(), &surface, {0, 0}});
  });
}

void SdlCanvas::withCapturePixels(const std::function<void(SDL_Surface&)>& use) {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(capture_.get(), nullptr, &pixels, &pitch) != 0) return;
  const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, viewport_.w, viewport_.h, 32, pitch,
                                                                 SDL_PIXELFORMAT_ARGB8888));
  if (surface) use(*surface);
  SDL_UnlockTexture(capture_.get());
}

void SdlCanvas::clipped(const Rect& area, const std::function<void()>& draw) {
  const std::optional<Rect> outer = clip_;
  const SDL_Rect outerPixels = clipPixels_;
  const Rect inner = area.intersection(outer.value_or(kView));
  const SDL_Rect pixels = toPixels(inner);
  if (SDL_RectEmpty(&pixels)) return;
  clip_ = inner;
  clipPixels_ = intersection(pixels, {0, 0, viewport_.w, viewport_.h});
  draw();
  clip_ = outer;
  clipPixels_ = outerPixels;
}

void SdlCanvas::warped(std::span<const Vertex> corners, const std::function<void()>& draw) {
  const SDL_Rect view{0, 0, viewport_.w, viewport_.h};
  if (listing_) frame_.add({.kind = DrawCommand::Kind::Warp, .clip = view, .bounds = view});
  if (!painting_) return;

  if (!capture_) {
    captureValid_ = false;
    // Without a GPU the canvas draws on the picture's pixels itself.
    capture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     isSoftware() ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET,
                                     viewport_.w, viewport_.h));
    if (!capture_) return;
    // Without a GPU triangles show the nearest pixel, and the bands must look the same.
    SDL_SetTextureScaleMode(capture_.get(), isSoftware() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  }
  // The picture is drawn whole, with no clip, and is not listed: a frame with one is always drawn whole.
  const bool listing = std::exchange(listing_, false);
  const bool painting = painting_;
  const std::optional<Rect> clip = std::exchange(clip_, std::nullopt);
  const SDL_Rect clipPixels = std::exchange(clipPixels_, view);
  const std::vector<SDL_Rect> areas = std::exchange(paintAreas_, {});
  // Without a GPU, a picture that draws just what the last one drew, as a scene that is leaving does, is
  // kept rather than drawn again. What it draws is listed on its own to tell.
  bool unchanged = false;
  if (isSoftware()) {
    std::swap(frame_, captured_);
    frame_.clear();
    listing_ = true;
    painting_ = false;
    draw();
    std::swap(frame_, captured_);
    unchanged = captureValid_ && sameList(captured_, lastCaptured_);
    std::swap(captured_, lastCaptured_);
    captureValid_ = true;
    listing_ = false;
    painting_ = painting;
    clipPixels_ = view;
  }
  if (!unchanged) drawCapture(draw);
  listing_ = listing;
  clip_ = clip;
  clipPixels_ = clipPixels;
  paintAreas_ = areas;

  const std::vector<SDL_Vertex> vertices = toPixels(corners);
  setClip(clipPixels_);
  if (!isSoftware()) {
    SDL_RenderGeometry(renderer_, capture_.get(), vertices.data(), static_cast<int>(vertices.size()), nullptr,
                       0);
    return;
  }

  // A rectangle is copied several times faster than triangles are filled, so the parts that show the
  // picture where it is are copied, in runs of neighbours along a row, and those that only stretch its
  // columns or rows are copied in strips; only the rest is warped. The transitions' meshes do not overlap
  // themselves, so the order of the parts does not show.
  std::vector<SDL_Rect> copies;
  std::vector<SDL_Vertex> warpedVertices;
  std::vector<Band> bands;
  const std::span<const SDL_Vertex> all(vertices);
  std::size_t at = 0;
  for (; at + 6 <= all.size(); at += 6) {
    const std::span<const SDL_Vertex> quad = all.subspan(at, 6);
    const std::optional<SDL_Rect> rect = unmovedRectangle(quad, viewport_.w, viewport_.h);
    if (const std::optional<Band> band = rect ? std::nullopt : bandOf(quad)) {
      bands.push_back(*band);
      continue;
    }
    if (!rect) {
      warpedVertices.insert(warpedVertices.end(), quad.begin(), quad.end());
      continue;
    }
    if (rect->w <= 0 || rect->h <= 0) continue;
    SDL_Rect* const last = copies.empty() ? nullptr : &copies.back();
    if (last && last->y == rect->y && last->h == rect->h && last->x + last->w == rect->x) {
      last->w += rect->w;
      continue;
    }
    copies.push_back(*rect);
  }
  warpedVertices.insert(warpedVertices.end(), all.begin() + static_cast<std::ptrdiff_t>(at), all.end());
  drawBands(*renderer_, *capture_, bands, clipPixels_);
  paintCapture(copies, warpedVertices);
}

void SdlCanvas::paintCapture(std::span<const SDL_Rect> copies, std::span<const SDL_Vertex> triangles) {
  if (copies.empty() && triangles.empty()) return;
  // What the renderer has been asked to draw goes first.
  SDL_RenderFlush(renderer_);
  withCapturePixels([&](SDL_Surface& picture) {
    const SDL_Rect within = onTarget(clipPixels_);
    for (const SDL_Rect& copy : copies) {
      copyPixels(picture, copy, *target_.pixels, onTarget(SDL_Point{copy.x, copy.y}), within);
    }
    warpPixels(&picture, triangles, *target_.pixels, target_.offset, clipPixels_);
  });
}

}  // namespace park
