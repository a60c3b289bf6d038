/*
 * Compares two ways of drawing the same scenes: a window that repaints what changed from frame to
 * frame, and a reference that redraws everything. For every opening of its shard,
 * checkEveryOpening() first lets watch() play it on a NotingCanvas, which notes the kinds of
 * drawing, and calls check() only when some kind beyond upright pictures turned up. Both go
 * through play(), which reseeds the generators so that an opening can be played the same way
 * again. A departure comes back as an UnlikeFrame that names three saved pictures.
 */
#include "drive/reference_check.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <sstream>

#include "drive/monkey.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/texture_cache.h"
#include "engine/scene/director.h"
#include "platform/graphics/likeness.h"
#include "platform/graphics/sdl_images.h"
#include "platform/graphics/software_view.h"

namespace park {
namespace {

/// Notes the kinds of drawing that a frame asks for, and where SDL places pictures only roughly, and draws
/// nothing.
class NotingCanvas : public Canvas {
 public:
  /// Of the window that it stands for, as pictures are decoded for it.
  explicit NotingCanvas(float density) : density_(density) {}

  const DrawnKinds& kinds() const { return kinds_; }
  /// In pixels of the window from the top left: turned pictures, with a margin, and all of a warp.
  const std::vector<PixelBox>& roughlyPlaced() const { return roughlyPlaced_; }
  void forget() {
    kinds_ = {};
    roughlyPlaced_.clear();
  }

  float density() const override { return density_; }

  void drawTexture(const Texture&, const Rect& source, const Transform& toView, Color tint) override {
    drawn();
    const bool turned = toView.xAxis.y != 0 || toView.yAxis.x != 0;
    kinds_.turned |= turned;
    if (turned) addRough(toView.hull(Rect::of(source.size())));
    // Upright, a picture turned by 180 degrees is mirrored both ways.
    kinds_.mirrored |= toView.determinant() < 0 || (!turned && (toView.xAxis.x < 0 || toView.yAxis.y < 0));
    // Beyond what rounding the picture's size to whole pixels makes of it.
    const float across = toView.xAxis.length();
    const float down = toView.yAxis.length();
    // Relative to the longer axis: scales of 1 and 0.97 count as uneven, 1 and 0.99 do not.
    kinds_.unevenlyScaled |= std::abs(across - down) > 0.02f * std::max(across, down);
    kinds_.tinted |= tint != kWhite;
  }

  void fillTriangles(std::span<const Vertex> corners) override {
    // An empty list must not count as drawing inside a clip, and minmax() and corners[0] need at
    // least one corner.
    if (corners.empty()) return;
    drawn();
    const auto [left, right] = std::ranges::minmax(corners, {}, [](const Vertex& v) { return v.position.x; });
    const auto [bottom, top] = std::ranges::minmax(corners, {}, [](const Vertex& v) { return v.position.y; });
    // Two triangles that use just the corners of their bounding box in a single colour are a plain
    // filled box and count as no special kind; a gradient across the same box counts as a shape.
    const bool upright =
        corners.size() == 6 && std::ranges::all_of(corners, [&](const Vertex& vertex) {
          return (vertex.position.x == left.position.x || vertex.position.x == right.position.x) &&
                 (vertex.position.y == bottom.position.y || vertex.position.y == top.position.y) &&
                 vertex.color == corners[0].color;
        });
    if (!upright) kinds_.shapes = true;
  }

  void clipped(const Rect& area, const std::function<void()>& draw) override {
    // An area that covers the whole view cuts nothing off. A count, not a flag, lets clips nest,
    // and drawn() marks the kind once something is drawn inside, so an empty clip goes unnoted.
    const bool inner = area.intersection(kView) != kView;
    clipping_ += inner ? 1 : 0;
    draw();
    clipping_ -= inner ? 1 : 0;
  }

  void warped(std::span<const Vertex>, const std::function<void()>& draw) override {
    kinds_.warped = true;
    addRough(kView);
    draw();
  }

 private:
  void addRough(const Rect& box) { roughlyPlaced_.push_back(roughlyAround(box, density_)); }

  void drawn() {
    if (clipping_ > 0) kinds_.clipped = true;
  }

  float density_;
  DrawnKinds kinds_;
  std::vector<PixelBox> roughlyPlaced_;
  int clipping_ = 0;
};

std::string fileStem(const std::string& opening) {
  // Drops the first word: "a b 3" becomes "b-3". Without a space, find() gives npos, and npos + 1
  // wraps to 0, which keeps the whole text.
  std::string stem = opening.substr(opening.find(' ') + 1);
  std::ranges::replace(stem, ' ', '-');
  return stem;
}

}  // namespace

bool DrawnKinds::any() const {
  return turned || unevenlyScaled || mirrored || tinted || clipped || warped || shapes;
}

std::ostream& operator<<(std::ostream& out, const DrawnKinds& kinds) {
  if (!kinds.any()) return out << "nothing but upright pictures";
  const char* separator = "";
  for (const auto& [on, name] : {std::pair{kinds.turned, "turned"},
                                 {kinds.unevenlyScaled, "unevenly scaled"},
                                 {kinds.mirrored, "mirrored"},
                                 {kinds.tinted, "tinted"},
                                 {kinds.clipped, "clipped"},
                                 {kinds.warped, "warped"},
                                 {kinds.shapes, "shapes"}}) {
    // exchange() hands out the empty text once and the comma afterwards, so turned and tinted give
    // "turned, tinted".
    if (on) out << std::exchange(separator, ", ") << name;
  }
  return out;
}

// Ranges are printed with both ends included: an x of 10 and a width of 5 read as 10 to 14.
std::ostream& operator<<(std::ostream& out, const UnlikeFrame& frame) {
  const auto [x, y, width, height] = frame.box;
  return out << frame.opening << ", " << frame.frame << ", at " << frame.width << " x " << frame.height
             << ": the canvas departs from SDL in " << frame.pixels << " pixels within x " << x << " to "
             << x + width - 1 << ", y " << y << " to " << y + height - 1 << " from the top left; see "
             << frame.pictures[0] << ", " << frame.pictures[1] << " and " << frame.pictures[2];
}

ReferenceCheck::ReferenceCheck(Driver& driver, ReferenceOptions options)
    : driver_(driver), options_(std::move(options)) {}

// Calls frame with 0 for the opening before any step, then with 1, 2 and so on after each frame,
// and returns the last number. The callback runs inside Driver::frames(), so it must not run
// frames itself.
int ReferenceCheck::play(const SceneClass& sceneClass, std::span<const int> arguments,
                         const std::function<void(int)>& frame) {
  // Long enough for a change of scene, short enough that most of the time is spent in the opening.
  constexpr Micros kLongestStray = toMicros(1);
  // What the last opening left is let go first.
  driver_.open(std::make_unique<Scene>("Nothing"));
  // Seeded after the empty scene is open, so that nothing the previous scene did shifts the
  // numbers; watch() and every size in check() thus start from the same state of the generators.
  rng() = Random(options_.seed);
  Monkey monkey(driver_, options_.seed);
  const auto open = [&] { driver_.open(sceneClass.create(arguments)); };
  open();
  int number = 0;
  frame(number);
  driver_.afterEachFrame([&] { frame(++number); });
  Micros strayed = 0;
  for (Micros left = toMicros(options_.monkeySeconds); left > 0;) {
    if (strayed >= kLongestStray || driver_.ended()) {
      open();
      strayed = 0;
    }
    const bool atHome = driver_.scene() == sceneClass.name;
    const Micros taken = monkey.act();
    if (atHome) {
      left -= taken;
    } else {
      // Straying costs none of the opening's time, but after a second of it the opening is shown
      // anew and strayed starts again.
      strayed += taken;
    }
  }
  // The hook refers to number and frame, which must not be used after the return.
  driver_.afterEachFrame({});
  return number;
}

DrawnKinds ReferenceCheck::watch(const SceneClass& sceneClass, std::span<const int> arguments) {
  // What the opening's own nodes ask for, not the changes of scene by which the monkey strays.
  NotingCanvas canvas(1);
  play(sceneClass, arguments, [&](int) {
    if (driver_.scene() == sceneClass.name && !director().isChangingScene()) director().draw(canvas);
  });
  // Lifts the fingers the monkey left down, which would otherwise reach into the next opening;
  // this runs a frame, but the hook is off by then.
  driver_.cancel();
  return canvas.kinds();
}

std::vector<UnlikeFrame> ReferenceCheck::check(const SceneClass& sceneClass, std::span<const int> arguments) {
  // Well into a change of scene, where a page has curled.
  constexpr int kWarpedFrame = 8;
  const std::string opening = openLine(sceneClass, arguments);
  std::vector<UnlikeFrame> departures;
  for (const auto& [width, height] : options_.sizes) {
    SoftwareView window(width, height);
    SoftwareView reference(width, height, SoftwareView::Redraw::EverythingAsOnAGpu);
    NotingCanvas noting(static_cast<float>(width) / kView.width);
    int lastCompared = -1;
    const auto compareNow = [&](int number, const std::string& frame) {
      // The last frame may have been compared already: with 0 seconds of the monkey, play()
      // returns 0, a frame the callback has just dealt with.
      if (std::exchange(lastCompared, number) == number) return;
      const std::string file = concat(fileStem(opening), "-frame", number, "-", width, "x", height);
      if (auto unlike = compare(window, reference, noting.roughlyPlaced(), file)) {
        unlike->opening = opening;
        std::ostringstream kinds;
        kinds << noting.kinds();
        unlike->frame = concat(frame, ", in ", driver_.scene(), ", which draws ", kinds.str());
        departures.push_back(std::move(*unlike));
      }
    };
    int warpedFrames = 0;
    const int last = play(sceneClass, arguments, [&](int number) {
      // Rough places belong to one frame; those of earlier frames would cover pixels that are
      // placed exactly now.
      noting.forget();
      director().draw(noting);
      if (noting.kinds().warped) ++warpedFrames;
      if (number == 0) return compareNow(number, "the first frame");
      // warpedFrames counts on through the run, so this holds at most once for a size.
      if (noting.kinds().warped && warpedFrames == kWarpedFrame) {
        return compareNow(number, concat("frame ", number, ", well into the first change of scene"));
      }
      if (options_.comparedEvery > 0 && number % options_.comparedEvery == 0) {
        return compareNow(number, concat("frame ", number));
      }
      // Frames that are not compared are drawn as well, so the window repaints step by step from
      // one to the next, and an error left behind can still show at a later comparison.
      window.draw(director());
    });
    noting.forget();
    director().draw(noting);
    std::ostringstream played;
    played << "frame " << last << ", after " << options_.monkeySeconds << " s of the monkey";
    compareNow(last, played.str());
    driver_.cancel();
  }
  return departures;
}

std::optional<UnlikeFrame> ReferenceCheck::compare(SoftwareView& window, SoftwareView& reference,
                                                   std::span<const PixelBox> roughlyPlaced,
                                                   const std::string& file) {
  // A picture is decoded again in the background for a larger view; both draw what is ready.
  textures().awaitDecoding();
  window.draw(director());
  reference.draw(director());
  const Image drawn = window.pixels();
  const Image wanted = reference.pixels();
  const std::optional<Departure> found = departure(drawn, wanted, roughlyPlaced);
  if (!found) return std::nullopt;

  return UnlikeFrame{.width = drawn.width,
                     .height = drawn.height,
                     .box = {found->box.x, found->box.y, found->box.width, found->box.height},
                     .pixels = found->pixels,
                     .pictures = savePictures(options_.folder, file, drawn, wanted, roughlyPlaced)};
}

PixelBox roughlyAround(const Rect& box, float density) {
  // SDL may put a turned picture's edges two pixels short and one beyond.
  constexpr int kMargin = 4;
  // floor() and not a plain cast, which would round -0.5 up to 0 for a box that begins outside the
  // view.
  const auto pixel = [&](float units) { return static_cast<int>(std::floor(units * density)); };
  // The view counts y upwards and pixels downwards. In a view 480 high at density 1, a box at 100,
  // 50 of 20 x 10 gives left 96, top 416, width 29 and height 19; the + 1 takes in the last pixel.
  const int left = pixel(box.x) - kMargin;
  const int top = pixel(kView.height - box.top()) - kMargin;
  return {left, top, pixel(box.right()) + kMargin + 1 - left,
          pixel(kView.height - box.y) + kMargin + 1 - top};
}

std::array<std::string, 3> savePictures(const std::string& folder, const std::string& file,
                                        const Image& drawn, const Image& wanted,
                                        std::span<const PixelBox> roughlyPlaced) {
  namespace fs = std::filesystem;
  fs::create_directories(folder);
  const std::string stem = (fs::absolute(folder) / file).string();
  const std::array<std::string, 3> pictures{stem + "-canvas.png", stem + "-sdl.png", stem + "-unlike.png"};
  const SdlImages images;
  images.writePng(drawn, pictures[0]);
  images.writePng(wanted, pictures[1]);
  images.writePng(unlikeness(drawn, wanted, roughlyPlaced), pictures[2]);
  return pictures;
}

std::vector<UnlikeFrame> checkEveryOpening(Driver& driver, const ReferenceOptions& options, std::ostream& out,
                                           int shard, int shards) {
  ReferenceCheck check(driver, options);
  std::vector<UnlikeFrame> departures;
  int index = 0;
  for (const SceneClass& sceneClass : SceneIndex::all().classes()) {
    for (const std::vector<int>& arguments : sceneClass.openings) {
      // Counts every opening before any is skipped, so shards 0 to shards - 1 share them out
      // without overlap: of 3 shards, shard 1 takes openings 1, 4, 7 and so on. shards must not be
      // 0.
      if (index++ % shards != shard) continue;
      const DrawnKinds kinds = check.watch(sceneClass, arguments);
      if (!kinds.any()) continue;
      const std::vector<UnlikeFrame> found = check.check(sceneClass, arguments);
      out << openLine(sceneClass, arguments) << " (" << kinds
          << "): " << (found.empty() ? "alike" : concat(found.size(), " frames depart")) << std::endl;
      for (const UnlikeFrame& frame : found) out << "  " << frame << std::endl;
      departures.insert(departures.end(), found.begin(), found.end());
    }
  }
  return departures;
}

}  // namespace park
