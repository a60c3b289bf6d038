// A picture covers its size in the view, whatever the pixels of its file.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "drive/driver.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture_cache.h"
#include "engine/storage/assets.h"
#include "platform/graphics/sdl_images.h"
#include "platform/host/folders.h"
#include "support/game_test.h"

namespace park {
namespace {

// Marks the copies at half the size, so a pixel's colour tells which file it was decoded from.
constexpr Color kRed{255, 0, 0};

/// Notes what it is asked to draw.
struct Recorder : Canvas {
  struct Drawn {
    Rect source;
    Rect box;
  };

  // The density stands for the window's size: 2 means that one unit of the view covers two pixels.
  explicit Recorder(float density) : pixelsPerUnit(density) {}
  float density() const override { return pixelsPerUnit; }
  // The source is in pixels of the image. The box is where those pixels land in the view, found by
  // sending a rectangle of the source's size through the transform.
  void drawTexture(const Texture&, const Rect& source, const Transform& toView, Color) override {
    drawn.push_back({source, toView.hull(Rect::of(source.size()))});
  }
  void fillTriangles(std::span<const Vertex>) override {}
  // The function passed in is not called, so anything drawn inside a clip or a warp would not be
  // recorded.
  void clipped(const Rect&, const std::function<void()>&) override {}
  void warped(std::span<const Vertex>, const std::function<void()>&) override {}

  float pixelsPerUnit;
  std::vector<Drawn> drawn;
};

/// A folder of built pictures, listed at 10 x 6 in the view, some of them damaged, and one that is not
/// listed. The files are white, their copies at half the size red.
class PictureFiles : public testing::Test {
 protected:
  PictureFiles() {
    std::filesystem::create_directory(folder.path() + "/half");
    for (const char* name : {"double.png", "twin.png", "lone.png", "cut.png"}) write(name, {20, 12}, kWhite);
    write("half/double.png", {10, 6}, kRed);
    // This copy has as many pixels as the whole picture, unlike the other two.
    write("half/twin.png", {20, 12}, kRed);
    write("half/lone.png", {10, 6}, kRed);
    write("single.png", {10, 6}, kWhite);
    write("unlisted.png", {8, 4}, kWhite);
    for (const char* name : {"cut.png", "half/lone.png"}) {
      const std::string path = folder.path() + "/" + name;
      // Cutting a file to half its bytes leaves a picture that starts properly but cannot be read
      // to its end. For "cut.png" that is the whole picture, for "lone.png" only its copy.
      std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    }
    std::ofstream(folder.path() + "/" + std::string(kPictureSizesFile))
        << "cut.png 10 6\ndouble.png 10 6\ngone.png 10 6\nlone.png 10 6\nsingle.png 10 6\ntwin.png 10 6\n";
    // The cache is made last, when the files and the list of sizes are in place; being optional,
    // it can wait until then.
    cache.emplace(assets, codec);
  }

  void write(const std::string& name, Size pixels, Color colour) {
    Image image(static_cast<int>(pixels.width), static_cast<int>(pixels.height), colour);
    ASSERT_TRUE(codec.writePng(image, folder.path() + "/" + name));
  }

  /// Draws the whole picture until `done` holds, as frames would while a file is decoded in the background.
  static void drawUntil(const Texture& picture, Canvas& canvas, const std::function<bool()>& done) {
    // Gives up after 500 rounds, at least a second, without failing by itself; the expectations
    // that follow reveal it. The sleep gives the background decoding time to finish.
    for (int frame = 0; frame < 500 && !done(); ++frame) {
      picture.draw(canvas, Rect::of(picture.size()), {}, kWhite);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  // The order matters: the assets need the folder's path, and destruction runs backwards, so the
  // cache goes before the codec and assets it was given, and the folder goes last.
  TemporaryFolder folder;
  Assets assets{folder.path()};
  SdlImages codec;
  std::optional<TextureCache> cache;
};

TEST_F(PictureFiles, KeepTheirSizeInTheViewWhateverTheirPixels) {
  struct Case {
    const char* name;
    Size size;
  };
  // A file of another density than its list says, one cut short and one that is not there.
  for (const auto& [name, size] : {Case{"double.png", {10, 6}}, Case{"single.png", {10, 6}},
                                   Case{"unlisted.png", {8, 4}}, Case{"cut.png", {}}, Case{"gone.png", {}}}) {
    SCOPED_TRACE(name);
    const TexturePtr picture = cache->get(name);
    EXPECT_EQ(Sprite(picture).size(), size);
    Recorder canvas(1);
    picture->draw(canvas, Rect::of(size), {}, kWhite);
    // The damaged and the absent picture have no size and draw nothing, though the list gives both
    // 10 by 6.
    if (size == Size{}) {
      EXPECT_THAT(canvas.drawn, IsEmpty());
      continue;
    }
    ASSERT_EQ(canvas.drawn.size(), 1u);
    EXPECT_EQ(canvas.drawn[0].box, Rect::of(size));
  }
  EXPECT_THAT(assets.missing(), ElementsAre("cut.png", "gone.png"));
}

TEST_F(PictureFiles, APartIsCutInUnitsOfTheView) {
  cache->wantDensity(2);
  const TexturePtr picture = cache->get("double.png");
  Recorder canvas(2);
  picture->draw(canvas, {5, 0, 5, 3}, Transform::translation({100, 50}), kWhite);
  ASSERT_EQ(canvas.drawn.size(), 1u);
  // The part begins at 5 units and is 5 by 3; at two pixels to the unit that is pixel 10 and 10 by
  // 6 pixels. Its box in the view keeps the 5 by 3.
  EXPECT_EQ(canvas.drawn[0].source, (Rect{10, 0, 10, 6}));
  EXPECT_EQ(canvas.drawn[0].box, (Rect{100, 50, 5, 3}));
}

TEST_F(PictureFiles, AreHalvedForASmallWindowAndDecodedAgainWhenItGrows) {
  const TexturePtr picture = cache->get("double.png");
  Recorder small(1);
  // At this density 10 units would need 22.5 pixels, more than the 20 the file has.
  Recorder large(2.25f);
  // Asks the picture anew each time, since its image is exchanged while the picture itself stays
  // the same.
  const auto pixels = [&] { return std::pair(picture->image().width, picture->image().at(0, 0)); };
  drawUntil(*picture, small, [&] { return !small.drawn.empty(); });
  EXPECT_EQ(pixels(), std::pair(10, kRed)) << "the copy at half the size";

  drawUntil(*picture, large, [&] { return pixels().first == 20; });
  EXPECT_EQ(pixels(), std::pair(20, kWhite)) << "the file's own pixels, since it has fewer than the window";
  EXPECT_EQ(cache->get("twin.png")->image().width, 20) << "loaded while the window is large";

  // Going back to the small window brings the red copy again, so the larger image is not kept.
  drawUntil(*picture, small, [&] { return pixels().first == 10; });
  EXPECT_EQ(pixels(), std::pair(10, kRed));
  // The exchange of images must not show in the layout: the last box drawn is the same at both
  // densities.
  for (const Recorder* canvas : {&small, &large}) EXPECT_EQ(canvas->drawn.back().box, (Rect{0, 0, 10, 6}));
}

TEST_F(PictureFiles, TrustTheirCopyAtHalfTheSizeOnlyAsFarAsItReads) {
  // The copy has the pixels of the whole, or is cut short.
  for (const char* name : {"twin.png", "lone.png"}) {
    const TexturePtr picture = cache->get(name);
    EXPECT_EQ(picture->size(), Size(10, 6)) << name;
    EXPECT_EQ(picture->image().width, 10) << name;
  }
  // Red shows that the full-sized copy was used and then reduced to 10 pixels. White shows that
  // the unreadable copy was passed over and the whole picture halved instead; neither counts as
  // missing.
  EXPECT_EQ(cache->get("twin.png")->image().at(0, 0), kRed);
  EXPECT_EQ(cache->get("lone.png")->image().at(0, 0), kWhite);
  EXPECT_THAT(assets.missing(), IsEmpty());
}

TEST_F(PictureFiles, AJpegIsMeasuredBeforeItIsDecodedUnlessItIsCutShort) {
  const std::string photo = findAssetsFolder() + "/game304_1.jpg";
  const std::optional<Size> size = codec.peekSize(photo);
  // Stops the test before an empty optional would be read.
  ASSERT_TRUE(size);
  EXPECT_EQ(*size, codec.decode(photo)->size());

  const std::string cut = folder.path() + "/cut.jpg";
  std::filesystem::copy_file(photo, cut);
  // A JPEG closes with a two-byte end marker, so losing one byte is enough to tell that it is
  // incomplete.
  std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 1);
  EXPECT_EQ(codec.peekSize(cut), std::nullopt);
}

}  // namespace
}  // namespace park
