#pragma once

#include <string>
#include <vector>

namespace park {

/// The rules of the poem quiz: one slot for each character, in reading order, counted from 0.
class PoemBoard {
 public:
  enum class Drop { SlotTaken, Wrong, Right };

  explicit PoemBoard(std::vector<std::string> characters);

  /// Only the text counts, so either copy of a repeated character fits either of its slots.
  Drop drop(const std::string& character, int slot);

  bool isAnswerFinish() const;

 private:
  std::vector<std::string> characters_;
  std::vector<bool> placed_;
};

}  // namespace park
