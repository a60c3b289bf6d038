#pragma once

#include <optional>
#include <string>
#include <vector>

namespace park {

/// The slots in which one answer is put together from tile texts. Slots count from 0.
class AnswerSlots {
 public:
  explicit AnswerSlots(std::vector<std::string> answerParts = {});

  /// Puts a text into the lowest empty slot and returns that slot; nothing when none is empty.
  std::optional<int> fill(const std::string& text);
  /// Empties a slot; false when it was empty already.
  bool clear(int slot);

  bool isAnswerFinish() const;
  bool isAnswerRight() const;

 private:
  std::vector<std::string> parts_;
  std::vector<std::optional<std::string>> filled_;
};

}  // namespace park
