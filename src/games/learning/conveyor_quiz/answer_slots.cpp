/*
 * Fills and empties a row of optional texts and compares it with the answer's parts; both vectors
 * have the same length, so slot and part share an index.
 */
#include "games/learning/conveyor_quiz/answer_slots.h"

#include <algorithm>
#include <utility>

namespace park {

AnswerSlots::AnswerSlots(std::vector<std::string> answerParts)
    : parts_(std::move(answerParts)), filled_(parts_.size()) {}

std::optional<int> AnswerSlots::fill(const std::string& text) {
  for (int slot = 0; slot < std::ssize(filled_); ++slot) {
    if (!filled_[slot]) {
      filled_[slot] = text;
      return slot;
    }
  }
  return std::nullopt;
}

bool AnswerSlots::clear(int slot) {
  return std::exchange(filled_[slot], std::nullopt).has_value();
}

bool AnswerSlots::isAnswerFinish() const {
  return std::ranges::all_of(filled_, [](const auto& text) { return text.has_value(); });
}

bool AnswerSlots::isAnswerRight() const {
  // An empty slot equals no text, not even an empty one, so an unfinished answer is never right.
  // With no parts at all, both checks are true.
  return std::equal(filled_.begin(), filled_.end(), parts_.begin());
}

}  // namespace park
