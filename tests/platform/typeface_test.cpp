// Lines may be rasterised on other threads, several at once, each with a font of its own.

#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/graphics/sdl_typeface.h"
#include "platform/host/folders.h"

namespace park {
namespace {

TEST(Typeface, LinesRasterisedAheadAreTheLinesRasterisedAtOnce) {
  SdlTypeface typeface(fontPath(findAssetsFolder()));
  // The empty line is kept in, since it too must come out the same both ways.
  const std::vector<std::pair<std::string, int>> lines{
      {"strawberry", 133}, {"[ˈstrɔːberi]", 107}, {"草莓", 133}, {"pineapple", 40}, {"土豆", 300}, {"", 50}};
  std::vector<std::shared_future<Image>> ahead;
  // Every line is asked for before the first result is read, so several may be in progress while
  // the loop below rasterises on this thread.
  for (const auto& [line, em] : lines) ahead.push_back(typeface.rasteriseAhead(line, em));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Image now = typeface.rasterise(lines[i].first, lines[i].second);
    const Image& early = ahead[i].get();
    EXPECT_EQ(early.size(), now.size()) << lines[i].first;
    EXPECT_TRUE(early.pixels == now.pixels) << lines[i].first;
    // Two empty images would also be equal, so a height is required: for 133 the halving gives 66,
    // and 67 rows pass.
    if (!lines[i].first.empty()) {
      EXPECT_GT(now.height, lines[i].second / 2) << lines[i].first;
    }
  }
}

}  // namespace
}  // namespace park
