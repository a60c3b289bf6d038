#pragma once

#include <algorithm>
#include <string>

#include "engine/core/strings.h"

namespace park {

/// A letter of the English alphabet, from 1 for A.
class Letter {
 public:
  static constexpr int kCount = 26;

  /// A number outside the alphabet means the nearest letter.
  explicit Letter(int id) : id_(std::clamp(id, 1, kCount)) {}

  int id() const { return id_; }
  std::string picture() const { return concat("game501_obj_", id_, ".png"); }
  std::string voice() const { return concat("game501_obj_", id_, ".mp3"); }
  std::string model() const { return concat("game501_bh_", id_, ".jpg"); }

 private:
  int id_;
};

}  // namespace park
