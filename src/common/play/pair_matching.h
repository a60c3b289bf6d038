#pragma once

// The game of finding pairs among cards that lie face down: its rules, and the cards that show them.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace park {

/// Two cards are chosen, looked at for a moment, and then compared. Cards are named by their index.
class PairMatching {
 public:
  /// The owner calls `tick` at this interval.
  static constexpr float kTickSeconds = 0.1f;

  struct Comparison {
    int first;
    int second;
    bool matched;
  };

  /// Shuffles two cards of each value from 1 to `pairs`.
  explicit PairMatching(int pairs);

  int value(int card) const { return values_[card]; }
  /// While two cards wait to be compared, no third can be chosen.
  bool isComparing() const { return chosen_.size() == 2; }
  bool isComplete() const { return pairsLeft_ == 0; }

  /// False for a third card, and for one that is chosen already.
  bool choose(int card);
  /// Compares the chosen cards on the twelfth tick after the second was chosen.
  std::optional<Comparison> tick();

 private:
  std::vector<int> values_;
  std::vector<int> chosen_;
  int pairsLeft_;
  int ticksShown_ = 0;
};

struct CardStyle {
  std::string_view back;
  /// The face of value v is "<facePrefix><v>.png". It is as large as the back, and is shown mirrored.
  std::string_view facePrefix;
  float scale;
};

/// The cards of one game. It turns and removes them; sounds and rewards are its scene's. It belongs at the
/// origin of the scene.
class CardTable : public Node {
 public:
  enum class Tap {
    /// No card is there.
    Missed,
    /// The card is not at rest face down, or a pair is waiting to be compared, wherever the tap is.
    Refused,
    Turned,
  };

  struct ComparedPair {
    Vec2 firstPlace;
    Vec2 secondPlace;
    /// If so the cards are gone, and if not they are turning back.
    bool matched;
  };

  /// Deals a card, face down, to each of an even number of places.
  CardTable(const CardStyle& style, const std::vector<Vec2>& places);

  Tap tap(Vec2 point);
  /// To be called every `PairMatching::kTickSeconds`.
  std::optional<ComparedPair> tick();
  bool isCleared() const { return rules_.isComplete(); }

  // For a look at all the cards before the game.
  void turnAllUp();
  void turnAllBack();

 private:
  int cardCount() const { return static_cast<int>(cards_.size()); }
  void turnUp(int card);
  void turnBack(int card);

  CardStyle style_;
  PairMatching rules_;
  std::vector<Sprite*> cards_;
};

}  // namespace park
