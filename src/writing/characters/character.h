#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "common/choosers/paging.h"
#include "engine/core/strings.h"
#include "engine/scene/actions.h"
#include "engine/storage/texts.h"

namespace park {

/// One of the Chinese characters, by the number of its card.
class Character {
 public:
  static constexpr int kCount = 48;

  /// A number outside the cards means the nearest one.
  explicit Character(int id) : id_(std::clamp(id, 1, kCount)) {}

  int id() const { return id_; }
  int getNextId() const { return wrappedStep(id_, 1, kCount); }
  int getPrevId() const { return wrappedStep(id_, -1, kCount); }

  std::string picture() const { return concat("game301_", id_, "_pic.png"); }
  std::string voice() const { return concat("game301_", id_, ".mp3"); }
  /// The first of the stroke frames, which shows the whole character.
  std::string model() const { return concat("game301_", id_, "_anim1.png"); }
  std::vector<std::string> strokeFrames() const {
    return numberedFrames(concat("game301_", id_, "_anim"), texts().getInt(concat("game301_anim_num_", id_)));
  }

 private:
  int id_;
};

}  // namespace park
