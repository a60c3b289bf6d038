// Without a GPU the window draws only what has changed since the last frame. These play real scenes and
// compare every frame with one drawn whole.

#include <array>

#include "drive/scene_index.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture_cache.h"
#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/transition.h"
#include "platform/graphics/image_filters.h"
#include "platform/graphics/software_view.h"
#include "support/game_test.h"

namespace park {
namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 600;

/// A scene of one colour, which may change while it is shown.
class Shade : public Scene {
 public:
  explicit Shade(const Color& color) : Scene("Shade"), color_(&color) {}

 private:
  void draw(const DrawContext& context) const override {
    context.canvas.fillRect(kView, context.toView, *color_);
  }

  const Color* color_;
};

class PartialDrawing : public GameTest {
 protected:
  /// Draws the frame both ways and compares the two.
  void compare(const int (&viewport)[4] = {0, 0, kWidth, kHeight}) {
    // A picture is decoded again in the background when a view needs more of its pixels, and shown once it
    // is ready. That must happen before the two views draw, or one of them may still show the old pixels.
    whole_.draw(director(), viewport);
    textures().awaitDecoding();
    changes_.draw(director(), viewport);
    whole_.draw(director(), viewport);
    ++frame_;
    const Image partial = changes_.pixels();
    const Image full = whole_.pixels();
    ASSERT_EQ(partial.pixels.size(), full.pixels.size());
    std::size_t differing = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < full.pixels.size(); ++i) {
      if (partial.pixels[i] == full.pixels[i]) continue;
      if (differing++ == 0) first = i;
    }
    EXPECT_EQ(differing, 0u) << "in frame " << frame_ << " of " << scene() << ", first at x "
                             << first % kWidth << ", y " << first / kWidth;
  }

  void openScene(std::string_view name, std::vector<int> arguments) {
    open(SceneIndex::all().find(name)->create(arguments));
    compare();
  }

  void play(int frames) {
    for (int i = 0; i < frames && !HasFailure(); ++i) {
      this->frames(1);
      compare();
    }
  }

  void tapAndPlay(Vec2 point, int frames) {
    down(point);
    compare();
    up(point);
    compare();
    play(frames);
  }

  SoftwareView changes_{kWidth, kHeight};
  SoftwareView whole_{kWidth, kHeight, SoftwareView::Redraw::Everything};
  int frame_ = 0;
};

TEST_F(PartialDrawing, TheTitleMenuWithItsDialogAndTheWayToTheCatalogue) {
  frames(2);
  ASSERT_TRUE(shows("yszc_btn_ok"));
  // Letters pulse and stars twinkle under the consent dialog.
  play(80);
  tapAndPlay(placeOf("yszc_btn_ok"), 40);
  // A change of scene, then a list that is dragged and bounces back.
  tapAndPlay(placeOf("btn_start1"), 50);
  ASSERT_EQ(scene(), "GateSence");
  const Vec2 from{600, 240};
  down(from);
  for (int i = 1; i <= 12; ++i) {
    move(from - Vec2{25.0f * static_cast<float>(i), 0});
    compare();
  }
  up(from - Vec2{300, 0});
  compare();
  play(60);
}

TEST_F(PartialDrawing, GamesWithThingsThatTurnFlyAndFall) {
  // Balloons rise, the bow turns and arrows fly.
  openScene("GameSence302", {1});
  play(20);
  tapAndPlay({400, 240}, 30);
  tapAndPlay({500, 300}, 30);
  // Blocks fall and tumble.
  openScene("GameSence102", {1});
  play(20);
  tapAndPlay({400, 200}, 60);
  // The bomb's wires pulse, turned, and one is cut.
  openScene("GameSence516", {2, 0});
  play(20);
  tapAndPlay({320, 317}, 20);
}

TEST_F(PartialDrawing, ATurnedPictureChangesOnlyWhatItsTurnedBoxCovers) {
  // Over a busy background, pictures turn, move and pulse: one of a few opaque texels, magnified, so that its
  // smoothed edge is wide, and one as thin as the wires of the bomb quiz.
  Image texels(6, 4, {230, 200, 40});
  for (int x = 0; x < texels.width; x += 2) texels.at(x, 1) = {20, 40, 200};
  auto scene = std::make_unique<Scene>("Turning");
  scene->addSprite("menubg.png", kViewCentre);
  Sprite* const magnified = scene->add(std::make_unique<Sprite>(std::make_shared<Texture>("texels", texels)),
                                       {300, 240}, {.scale = 12, .rotation = 10});
  Sprite* const wire = scene->addSprite("game516_line_1.png", {560, 200}, {.rotation = 40});
  open(std::move(scene));
  compare();
  for (int i = 1; i <= 24 && !HasFailure(); ++i) {
    const auto step = static_cast<float>(i);
    magnified->setRotation(10 + 17 * step);
    magnified->setPosition({300 + 3.3f * step, 240 - 2.1f * step});
    wire->setRotation(40 + 5 * step);
    wire->setScale(1 + 0.05f * static_cast<float>(i % 5));
    compare();
  }
}

TEST_F(PartialDrawing, TheNextFrameOfAnAnimationIsStretchedAheadAsItWillBeShown) {
  auto scene = std::make_unique<Scene>("Explosion");
  Sprite* const explosion = scene->addSprite("game516_splash_1.png", {401.3f, 237.6f}, {.scale = 0.8f});
  explosion->setTint({255, 220, 200});
  explosion->run(animate(numberedFrames("game516_splash_", 7), 0.1f));
  open(std::move(scene));
  for (int i = 0; i < 32 && !HasFailure(); ++i) {
    frames(1);
    compare();
    // A view that has not seen the frame before stretches each picture when it is shown.
    SoftwareView fresh{kWidth, kHeight, SoftwareView::Redraw::Everything};
    fresh.draw(director());
    EXPECT_EQ(fresh.pixels().pixels, whole_.pixels().pixels) << "in frame " << i;
  }
}

TEST_F(PartialDrawing, AViewThatMovesOrChangesItsSizeIsDrawnWhole) {
  frames(2);
  play(10);
  for (const auto& viewport :
       {std::array{100, 60, 800, 480}, std::array{0, 0, 500, 300}, std::array{0, 0, kWidth, kHeight}}) {
    for (int i = 0; i < 5 && !HasFailure(); ++i) {
      frames(1);
      compare({viewport[0], viewport[1], viewport[2], viewport[3]});
    }
  }
}

TEST_F(PartialDrawing, ASceneUnderAWarpIsDrawnAgainOnceItChanges) {
  // The picture of a leaving scene is kept while it draws the same, and must not outlive a change.
  Color leaving{255, 0, 0};
  const Color coming{0, 0, 255};
  for (const Transition transition : {Transition::PageTurnForward, Transition::FadeDown, Transition::FlipX}) {
    SCOPED_TRACE(static_cast<int>(transition));
    leaving = {255, 0, 0};
    open(std::make_unique<Shade>(leaving));
    director().replaceScene(std::make_unique<Shade>(coming), transition);
    frames(8);
    compare();
    frames(1);
    compare();
    leaving = {0, 255, 0};
    frames(1);
    compare();
    SoftwareView fresh{kWidth, kHeight, SoftwareView::Redraw::Everything};
    fresh.draw(director());
    EXPECT_EQ(fresh.pixels().pixels, changes_.pixels().pixels);
    EXPECT_EQ(fresh.pixels().pixels, whole_.pixels().pixels);
  }
}

/// A picture that is opaque but for a soft edge, clear bands at its left and top, and a hole in its right
/// half, so that its opaque middle lies to one side.
Image coverPicture() {
  Image image(240, 120, {200, 60, 40});
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const int edge = std::min({x - 50, image.width - 1 - x, y - 20, image.height - 1 - y});
      Color& pixel = image.at(x, y);
      if (edge < 0)
        pixel = kTransparent;
      else if (edge < 6)
        pixel.a = static_cast<std::uint8_t>(40 * edge);
      if (x >= 200 && x < 220 && y >= 40 && y < 80) pixel.a = 90;
    }
  }
  return image;
}

TEST(OpaquePart, IsTheRunAcrossTheMiddleGrownUpAndDownWhileItStaysOpaque) {
  const auto expectPart = [](const Image& image, const SDL_Rect& part, const char* what) {
    const SDL_Rect found = opaquePart(image);
    EXPECT_TRUE(SDL_RectEquals(&found, &part) || (SDL_RectEmpty(&found) && SDL_RectEmpty(&part)))
        << what << ": " << found.x << "," << found.y << " " << found.w << "x" << found.h;
  };
  expectPart(coverPicture(), {56, 26, 144, 88}, "the cover");
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    SDL_Rect part;
  };
  const std::vector<Case> cases{
      {"opaque", {"###", "###"}, {0, 0, 3, 2}},
      {"a clear middle", {"###", "#.#", "###"}, {}},
      {"a notch in the top row leaves the row out",
       {"##.##", "#####", "#####", "#####", "#####"},
       {0, 1, 5, 4}},
      {"a clear corner leaves its row out", {".####", "#####", "#####"}, {0, 1, 5, 2}},
      {"a cross keeps the row across its middle", {".#.", ".#.", "###", ".#.", ".#."}, {0, 2, 3, 1}},
      {"a clear pixel beside the middle ends the run", {"#####", "#.###", "#####"}, {2, 0, 3, 3}},
  };
  for (const Case& test : cases) {
    Image image(static_cast<int>(test.rows.front().size()), static_cast<int>(test.rows.size()));
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) image.at(x, y) = test.rows[y][x] == '#' ? kWhite : kTransparent;
    }
    expectPart(image, test.part, test.what);
  }
}

TEST_F(PartialDrawing, WhatAnOpaquePictureHidesIsLeftOutWhereverItLies) {
  // A picture with an opaque middle moves by parts of a pixel over a ground that changes and a ball that
  // passes under it, at its own size, halved and quartered, and mirrored either way.
  Color ground{40, 90, 160};
  auto scene = std::make_unique<Shade>(ground);
  Sprite* const under = scene->addSprite("ball.png", {250, 240});
  Sprite* const cover =
      scene->add(std::make_unique<Sprite>(std::make_shared<Texture>("cover", coverPicture())), {400, 240});
  scene->addSprite("ball.png", {430, 250});
  open(std::move(scene));
  compare();
  const std::array<Scale, 4> scales{{{1.6f, 1.6f}, {-0.45f, 0.45f}, {0.22f, -0.22f}, {-1, -1}}};
  for (int i = 0; i < 48 && !HasFailure(); ++i) {
    cover->setPosition({400 + 0.37f * static_cast<float>(i), 240 - 0.29f * static_cast<float>(i)});
    cover->setScale(scales[i / 12]);
    under->setPosition({250 + 9.0f * static_cast<float>(i % 24), 240});
    if (i % 5 == 0) ground.g = static_cast<std::uint8_t>(ground.g + 20);
    frames(1);
    compare();
  }
}

class AsSdlDraws : public GameTest {
 protected:
  /// Draws the scene as the canvas does without a GPU and as SDL does, and expects every lit pixel of the one
  /// to have a close match within a pixel in the other. Their smoothing differs a little, and may put an
  /// edge a pixel aside; a wrong angle, side, size or colour would leave much of the picture with no match.
  void expectAlike(std::string_view what) {
    textures().awaitDecoding();
    mine_.draw(director());
    sdls_.draw(director());
    const Image a = mine_.pixels();
    const Image b = sdls_.pixels();
    const auto near = [](Color p, Color q) {
      return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) <= 48;
    };
    std::size_t lit = 0;
    std::size_t unmatched = 0;
    for (int y = 1; y + 1 < kHeight; ++y) {
      for (int x = 1; x + 1 < kWidth; ++x) {
        const Color p = a.at(x, y);
        if (p.r + p.g + p.b == 0) continue;
        ++lit;
        bool matched = false;
        for (int dy = -1; dy <= 1 && !matched; ++dy) {
          for (int dx = -1; dx <= 1 && !matched; ++dx) matched = near(p, b.at(x + dx, y + dy));
        }
        if (!matched) ++unmatched;
      }
    }
    EXPECT_GT(lit, 100000u) << what;
    EXPECT_LT(unmatched * 50, lit) << what << ": " << unmatched << " of " << lit;
  }

  SoftwareView mine_{kWidth, kHeight, SoftwareView::Redraw::Everything};
  SoftwareView sdls_{kWidth, kHeight, SoftwareView::Redraw::EverythingAsOnAGpu};
};

using TurnedPictures = AsSdlDraws;

TEST_F(TurnedPictures, AreDrawnAsSdlTurnsThemMirroredStretchedOrPulsing) {
  // Without a GPU the canvas turns pictures itself, and stretches a turned copy while only the size changes.
  auto scene = std::make_unique<Scene>("Turns");
  const std::array<Placement, 5> placements{{{.rotation = 30},
                                             {.scale = {1.4f, 0.8f}, .rotation = 100},
                                             {.scale = {-1, 1}, .rotation = -45},
                                             {.scale = {1, -1.2f}, .rotation = 200},
                                             {.scale = 2, .rotation = 75}}};
  std::vector<Sprite*> sprites;
  for (std::size_t i = 0; i < placements.size(); ++i) {
    const Vec2 place{150 + 250 * static_cast<float>(i % 3), 130 + 220 * static_cast<float>(i / 3)};
    sprites.push_back(scene->addSprite("btn_start1.png", place, placements[i]));
  }
  open(std::move(scene));
  for (const float pulse : {1.0f, 1.04f, 1.1f, 0.95f}) {
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      sprites[i]->setScale({placements[i].scale.x * pulse, placements[i].scale.y * pulse});
    }
    expectAlike("at " + std::to_string(pulse));
  }
}

using UprightPictures = AsSdlDraws;

TEST_F(UprightPictures, AreDrawnAsSdlStretchesAndTintsThemAtEverySizeAndMirrored) {
  // Copies are stretched from the decoded pixels, and from halved ones below half their size. Without a GPU
  // the tint is applied as they are blended, also at their own size.
  auto scene = std::make_unique<Scene>("Sizes");
  const std::array<Placement, 6> placements{
      {{}, {.scale = 1.7f}, {.scale = {-1.2f, 1}}, {.scale = {1, -0.9f}}, {.scale = 0.45f}, {.scale = 0.2f}}};
  std::vector<Sprite*> sprites;
  for (std::size_t i = 0; i < placements.size(); ++i) {
    const Vec2 place{150 + 250 * static_cast<float>(i % 3), 130 + 220 * static_cast<float>(i / 3)};
    sprites.push_back(
        scene->addSprite(i % 2 ? "btn_start1.png" : "game521_obj_19.png", place, placements[i]));
  }
  open(std::move(scene));
  expectAlike("upright");
  for (Sprite* sprite : sprites) sprite->setTint({90, 200, 160});
  sprites[0]->setOpacity(0.6f);
  sprites[3]->setOpacity(0.3f);
  expectAlike("tinted");
  // A picture whose size changes from frame to frame is stretched as it is drawn, without a copy.
  for (const float pulse : {1.04f, 1.1f, 0.95f}) {
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      sprites[i]->setScale({placements[i].scale.x * pulse, placements[i].scale.y * pulse});
    }
    expectAlike("pulsing, at " + std::to_string(pulse));
  }
}

}  // namespace
}  // namespace park
