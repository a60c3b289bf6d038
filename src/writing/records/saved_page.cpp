/*
 * Gives a page to be saved its title and an unused file name, and puts saved pages back on the
 * screen.
 */
#include "writing/records/saved_page.h"

#include <cstdint>
#include <filesystem>

#include "common/game_util.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/graphics/sprite.h"
#include "writing/records/date_utils.h"

namespace park {

std::string genRecordNameStr(std::string_view key) {
  return concat(texts().get(key), "-> ", DateUtils::getTimeStringByMills(DateUtils::getMillSecond()));
}

std::string freePagePath() {
  constexpr int kNamesPerSecond = 100;
  const auto now = static_cast<std::int64_t>(DateUtils::getMillSecond());
  const int drawn = range_random(0, kNamesPerSecond - 1);
  // Starts at a random number and wraps round: with 98 drawn, the names end in _99, _100, _1.
  // After a hundred taken names the second in the name goes up by one.
  for (int attempt = 0;; ++attempt) {
    std::string path = concat(engine().dataFolder(), "/image_", now + attempt / kNamesPerSecond, '_',
                              1 + (drawn + attempt) % kNamesPerSecond, ".png");
    // With an error code, exists returns false instead of throwing, so a path that cannot be
    // examined ends the search.
    std::error_code unreadable;
    if (!std::filesystem::exists(path, unreadable)) return path;
  }
}

void addSavedPage(Node* parent, const std::string& path, Vec2 position, const Placement& placement) {
  // Asked first, because the cache would note a lost page as a missing asset.
  if (platform().images.peekSize(path)) parent->addSprite(path, position, placement);
}

}  // namespace park
