// Without a GPU the canvas turns, stretches, mirrors and tints pictures itself, keeping copies. These draw
// pictures every way they are shown, at every angle that matters, and compare each frame with SDL's own
// drawing of it, pixel for pixel.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "drive/reference_check.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture_cache.h"
#include "engine/scene/director.h"
#include "platform/graphics/likeness.h"
#include "platform/graphics/software_view.h"
#include "support/game_test.h"

namespace park {
namespace {

/// A block of square cells, as the polyomino game draws one: each cell opaque with a dark border and a light
/// middle, and clear where `cells` has a dot.
Image blockPicture(const std::vector<std::string>& cells, int texelsPerCell) {
  const int border = texelsPerCell / 10;
  Image image(static_cast<int>(cells.front().size()) * texelsPerCell,
              static_cast<int>(cells.size()) * texelsPerCell);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (cells[y / texelsPerCell][x / texelsPerCell] == '.') continue;
      const int inCellX = x % texelsPerCell;
      const int inCellY = y % texelsPerCell;
      const int edge = std::min({inCellX, inCellY, texelsPerCell - 1 - inCellX, texelsPerCell - 1 - inCellY});
      image.at(x, y) = edge < border ? Color{30, 110, 40} : Color{120, 200, 90};
      // Rows of the cell shaded apart, so that a picture turned the wrong way or mirrored shows it.
      if (edge >= border && inCellY < texelsPerCell / 3) image.at(x, y) = {230, 240, 120};
    }
  }
  return image;
}

/// One way of showing the pictures: a stretch, a mirror or both, and a tint; and, for a pulse, the sizes
/// that it goes through from frame to frame.
struct Look {
  const char* name;
  Scale scale;
  Color tint = kWhite;
  float opacity = 1;
  std::vector<float> pulse{1};
};

class AtEveryAngle : public GameTest {
 protected:
  /// Draws the scene through a window's canvas and through SDL, and expects the two to be alike: to a pixel
  /// but round `turned` sprites, which SDL places only to whole pixels.
  void expectAlike(SoftwareView& window, SoftwareView& sdl, std::span<Sprite* const> turned,
                   const std::string& what) {
    textures().awaitDecoding();
    window.draw(director());
    sdl.draw(director());
    const Image drawn = window.pixels();
    const Image reference = sdl.pixels();
    const float density = static_cast<float>(drawn.width) / kView.width;
    std::vector<PixelBox> rough;
    for (const Sprite* sprite : turned) rough.push_back(roughlyAround(sprite->boundingBox(), density));
    if (const std::optional<Departure> found = departure(drawn, reference, rough)) {
      std::string name = what;
      std::ranges::replace(name, ' ', '_');
      ADD_FAILURE() << what << ": " << found->pixels << " pixels unlike within " << found->box.x << ","
                    << found->box.y << " " << found->box.width << "x" << found->box.height << "; see "
                    << testing::PrintToString(
                           savePictures(testing::TempDir() + "unlike", name, drawn, reference, rough));
    }
  }
};

TEST_F(AtEveryAngle, PicturesAreDrawnWholeWhereSdlDrawsThemTurnedStretchedMirroredAndTinted) {
  // Wide, tall and square, each at two texels to a unit of the view and at one.
  const std::array<std::vector<std::string>, 3> shapes{{{"###", ".#."}, {"#.", "#.", "##"}, {"#"}}};
  constexpr float kCell = 40;
  auto scene = std::make_unique<Scene>("Angles");
  scene->addSprite("menubg.png", kViewCentre);
  std::vector<Sprite*> sprites;
  for (std::size_t i = 0; i < 6; ++i) {
    const std::vector<std::string>& cells = shapes[i % 3];
    const int density = i < 3 ? 2 : 1;
    const Size size{static_cast<float>(cells.front().size()) * kCell,
                    static_cast<float>(cells.size()) * kCell};
    auto picture = std::make_shared<Texture>("block" + std::to_string(i), size,
                                             blockPicture(cells, static_cast<int>(kCell) * density));
    const Vec2 place{140 + 260 * static_cast<float>(i % 3), 360 - 230 * static_cast<float>(i / 3)};
    sprites.push_back(scene->add(std::make_unique<Sprite>(std::move(picture)), place));
  }
  open(std::move(scene));

  // A turned picture that pulses is stretched from its turned copy.
  const std::array<Look, 5> looks{{{"upright", {1, 1}},
                                   {"mirrored", {-1, 1}},
                                   {"stretched", {1.3f, 0.75f}},
                                   {"tinted", {0.9f, -0.9f}, {90, 200, 160}, 0.6f},
                                   {"pulsing", {1, 1}, kWhite, 1, {1, 1.06f, 1.12f, 1.06f, 1}}}};
  const std::vector<float> angles{0,      90,      180,     270,     -90,     0.01f, -0.01f, 89.99f,
                                  90.01f, 179.99f, 180.01f, 269.99f, 270.01f, 30,    135,    -112.5f};
  for (const auto& [width, height] : {std::pair{800, 480}, std::pair{1280, 768}, std::pair{1800, 1080}}) {
    SoftwareView window(width, height);
    SoftwareView sdl(width, height, SoftwareView::Redraw::EverythingAsOnAGpu);
    for (const Look& look : looks) {
      for (const float angle : angles) {
        for (const float pulse : look.pulse) {
          for (Sprite* sprite : sprites) {
            sprite->setScale({look.scale.x * pulse, look.scale.y * pulse});
            sprite->setRotation(angle);
            sprite->setTint(look.tint);
            sprite->setOpacity(look.opacity);
          }
          expectAlike(window, sdl, angle == 0 ? std::span<Sprite* const>{} : sprites,
                      std::to_string(width) + "x" + std::to_string(height) + " " + look.name + " at " +
                          std::to_string(angle) + " by " + std::to_string(pulse));
        }
      }
    }
  }
}

}  // namespace
}  // namespace park
