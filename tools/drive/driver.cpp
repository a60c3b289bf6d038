/*
 * Runs the app against simulated devices: one Machine holds the clock, the folders, the recordings
 * and the devices, and builds the engine and the application on them at every launch. Input
 * methods hand an event to the director and then call frames(), the one place where the clock
 * advances, so time passes in whole frames. Queries read the running app or take what the Machine
 * has recorded, and screenshots draw the present state without stepping it. A restart replaces the
 * engine and the application, while recordings, clock and data folder carry on.
 */
#include "drive/driver.h"

#include <filesystem>
#include <map>
#include <stdexcept>

#include "app/game_application.h"
#include "drive/drawn_change.h"
#include "engine/graphics/label.h"
#include "engine/graphics/progress_bar.h"
#include "engine/graphics/sprite.h"
#include "platform/graphics/offscreen_view.h"
#include "platform/graphics/sdl_images.h"
#include "platform/graphics/sdl_typeface.h"
#include "platform/graphics/software_view.h"
#include "platform/host/curl_client.h"
#include "platform/host/desktop_activity.h"
#include "platform/host/folders.h"
#include "platform/sound/sdl_sound.h"

namespace park {
namespace {

/// The simulated calendar starts on 2 May 2024 at 09:05 UTC.
constexpr std::int64_t kCalendarStart = 1'714'640'700;

// Keeps the addresses instead of opening them, and ignores requests for text input; text reaches
// the app through Driver::type().
struct RecordingShell : Shell {
  void openUrl(const std::string& url) override { urls.push_back(url); }
  void beginTextInput(const Rect&) override {}
  void endTextInput() override {}

  std::vector<std::string> urls;
};

// Adds the node if it is a sprite or a text; anything else is passed over. The box is not cut to
// the clip, so a half-hidden node keeps its full size, and without a clip even a node outside the
// view is listed.
void describe(const Node& node, const std::optional<Rect>& clip, float opacity,
              std::vector<ShownNode>& shown) {
  const Rect box = node.viewBox();
  if (clip && !clip->intersects(box)) return;
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    shown.push_back({.node = &node, .picture = sprite->picture(), .box = box, .opacity = opacity});
    if (const auto* bar = dynamic_cast<const ProgressBar*>(&node)) shown.back().fill = bar->percentage();
  } else if (const auto* label = dynamic_cast<const TextNode*>(&node)) {
    shown.push_back({.node = &node, .text = label->text(), .box = box, .opacity = opacity});
  }
}

// Walks the tree in drawing order, which needs the children sorted by ascending z: with z of -1, 0
// and 2, the first comes before the node itself and the others after it. Clip and opacity are
// passed by value, so a node's changes reach its descendants but not its siblings.
void listShown(const Node& node, std::optional<Rect> clip, float opacity, std::vector<ShownNode>& shown) {
  // An invisible node hides its whole subtree, while one of opacity 0 stays in the list.
  if (!node.isVisible()) return;
  if (node.clipsChildren()) clip = node.viewBox().intersection(clip.value_or(kView));
  opacity *= node.opacity();
  auto child = node.children().begin();
  for (; child != node.children().end() && (*child)->z() < 0; ++child)
    listShown(**child, clip, opacity, shown);
  describe(node, clip, opacity, shown);
  for (; child != node.children().end(); ++child) listShown(**child, clip, opacity, shown);
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "puzzle-park-XXXXXX") {
  // mkdtemp() writes the final name over the six X in path_ itself.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create the folder " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

/// The simulated machine, and the app that runs on it.
struct Driver::Machine {
  explicit Machine(const DriverOptions& options)
      : assetsFolder(options.assetsFolder.empty() ? findAssetsFolder() : options.assetsFolder),
        dataFolder(options.dataFolder.empty() ? temporary.emplace().path()
                                              : prepareDataFolder(options.dataFolder)),
        seed(options.seed),
        commentHost(options.commentHost) {}

  void launch(const AppOptions& options) {
    // Must come before emplace(), which replaces the old engine and with it the list of what it
    // missed.
    if (engine) missingEarlier.insert(assets().missing().begin(), assets().missing().end());
    // Every launch takes the next seed: with a seed of 1, the second launch runs on 2. The
    // calendar goes on from elapsed, which a restart leaves alone.
    engine.emplace(Platform{images, typeface, sound, http, shell, activity},
                   EngineOptions{.assetsFolder = assetsFolder,
                                 .dataFolder = dataFolder,
                                 .seed = seed++,
                                 .calendarClock = [this] { return kCalendarStart + elapsed / 1'000'000; }});
    audio().observe({.effectPlayed = [this](std::string_view effect) { effects.emplace_back(effect); },
                     .effectsStopped = [this] { effectsStopped = true; },
                     .musicStarted = [this](std::string_view) { ++musicStarts; }});
    application.emplace(options).launched();
  }

  // Members are built from the top down and destroyed from the bottom up: the folders must stand
  // before typeface and activity, which are given them, and the temporary folder must be removed
  // last.
  std::optional<TemporaryFolder> temporary;
  std::string assetsFolder;
  std::string dataFolder;
  std::uint64_t seed;
  std::string commentHost;
  Micros elapsed = 0;
  std::vector<std::string> effects;
  bool effectsStopped = false;
  int musicStarts = 0;
  /// How many of the shell's web addresses have been taken.
  std::size_t urlsTaken = 0;
  std::set<std::string> missingEarlier;
  std::function<void()> afterEachFrame;

  OffscreenView view;
  /// The windows of other sizes, by width and height, each drawing only what changed since its last shot.
  std::map<std::pair<int, int>, SoftwareView> windows;
  SdlImages images;
  SdlTypeface typeface{fontPath(assetsFolder)};
  SdlSound sound{SdlSound::Output::Silent};
  CurlClient http;
  RecordingShell shell;
  DesktopActivity activity{dataFolder};
  std::optional<Engine> engine;
  std::optional<GameApplication> application;
};

Driver::Driver(const DriverOptions& options) : machine_(std::make_unique<Machine>(options)) {
  restart();
}

Driver::~Driver() = default;

void Driver::restart() {
  restart({.commentHost = machine_->commentHost});
}

void Driver::restart(const AppOptions& options) {
  machine_->launch(options);
}

void Driver::open(ScenePtr scene) {
  director().showAtOnce(std::move(scene));
}

void Driver::tap(Vec2 point) {
  down(point);
  up(point);
}

void Driver::down(Vec2 point, int finger) {
  director().touchBegan(finger, point);
  frames(1);
}

void Driver::move(Vec2 point, int finger) {
  director().touchMoved(finger, point);
  frames(1);
}

void Driver::up(Vec2 point, int finger) {
  director().touchEnded(finger, point);
  frames(1);
}

void Driver::cancel() {
  director().cancelTouches();
  frames(1);
}

void Driver::back() {
  director().keyReleased(Key::Back);
  frames(1);
}

void Driver::type(const std::string& text) {
  director().textEdited({TextEdit::Kind::Insert, text});
  frames(1);
}

void Driver::drag(Vec2 from, Vec2 to, int moves) {
  down(from);
  // With 4 moves the finger stops at a quarter, a half, three quarters and the end, so it is
  // lifted where it already lies; the drag takes moves + 2 frames.
  for (int i = 1; i <= moves; ++i) move(mix(from, to, static_cast<float>(i) / static_cast<float>(moves)));
  up(to);
}

void Driver::frames(int count) {
  for (int i = 0; i < count; ++i) {
    // Waiting here keeps the run independent of how fast the background decodes.
    textures().awaitDecoding();
    // The clock moves first, so that the step already reads the new time.
    machine_->elapsed += kFrameMicros;
    engine().step();
    if (machine_->afterEachFrame) machine_->afterEachFrame();
  }
}

void Driver::afterEachFrame(std::function<void()> after) {
  machine_->afterEachFrame = std::move(after);
}

void Driver::wait(double seconds) {
  // Rounds up to whole frames: half a frame's time runs one, exactly two frames' time runs two.
  frames(static_cast<int>((toMicros(seconds) + kFrameMicros - 1) / kFrameMicros));
}

// Gives up when nothing animates or the app has ended, since the change might then never finish
// and the loop never return.
void Driver::settle() {
  while (director().isChangingScene() && director().isAnimating() && !ended()) frames(1);
}

std::string Driver::scene() const {
  return director().scene()->name();
}

bool Driver::ended() const {
  return director().hasEnded();
}

std::vector<ShownNode> Driver::nodes() const {
  std::vector<ShownNode> shown;
  listShown(*director().scene(), std::nullopt, 1, shown);
  return shown;
}

std::optional<ShownTransition> Driver::transition() const {
  const auto change = director().shownChange();
  // Until its first frame, a change shows nothing of the incoming scene.
  if (!change) {
    const auto pending = director().pendingTransition();
    return pending ? std::optional(ShownTransition{*pending, {}}) : std::nullopt;
  }
  std::vector<ShownNode> incoming;
  listShown(change->to, std::nullopt, 1, incoming);
  return ShownTransition{change->transition, asDrawnIn(*change, std::move(incoming))};
}

std::string Driver::music() const {
  return audio().music().value_or("");
}

int Driver::musicStarts() const {
  return machine_->musicStarts;
}

std::vector<std::string> Driver::takeEffects() {
  return std::exchange(machine_->effects, {});
}

bool Driver::takeEffectsStopped() {
  return std::exchange(machine_->effectsStopped, false);
}

std::vector<std::string> Driver::missing() const {
  // A set, so that a name missed in several launches is returned once, and the result is sorted.
  std::set<std::string> all = assets().missing();
  all.insert(machine_->missingEarlier.begin(), machine_->missingEarlier.end());
  return {all.begin(), all.end()};
}

const std::vector<std::string>& Driver::openedUrls() const {
  return machine_->shell.urls;
}

std::vector<std::string> Driver::takeOpenedUrls() {
  // urlsTaken marks how far the list has been handed out; the list itself stays whole for
  // openedUrls(). With 3 taken and 5 opened, the last 2 are returned and the mark moves to 5.
  const auto& urls = machine_->shell.urls;
  return {urls.begin() + static_cast<std::ptrdiff_t>(std::exchange(machine_->urlsTaken, urls.size())),
          urls.end()};
}

const std::string& Driver::dataFolder() const {
  return machine_->dataFolder;
}

Image Driver::screenshot() {
  return machine_->view.capture(director());
}

Image Driver::screenshot(int width, int height) {
  // The range is tested first, so the products stay small. 1600 x 960 passes, as 4800 equals 4800;
  // 1600 x 900 does not, as 4500 differs.
  if (width <= 0 || width > 8000 || height <= 0 || height > 4800 || width * 3 != height * 5)
    throw std::invalid_argument("a shot is 5:3, as the view, and at most 8000 pixels wide");
  SoftwareView& window = machine_->windows.try_emplace({width, height}, width, height).first->second;
  // The first frame at a new size asks for the pictures decoded for it, as a window that has just grown
  // does; the next shows them.
  window.draw(director());
  textures().awaitDecoding();
  window.draw(director());
  return window.pixels();
}

bool Driver::shot(const std::string& pngFile) {
  return machine_->images.writePng(screenshot(), pngFile);
}

bool Driver::shot(const std::string& pngFile, int width, int height) {
  return machine_->images.writePng(screenshot(width, height), pngFile);
}

}  // namespace park
