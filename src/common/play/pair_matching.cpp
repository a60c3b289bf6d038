/*
 * Deals shuffled pairs, and keeps the rules apart from the cards that show them. `CardTable::tap`
 * asks `PairMatching::choose` before it turns a card up; `CardTable::tick` passes on the owner's
 * ticks, and hides the two cards or turns them back when a comparison comes out. A card has the
 * same index in `cards_` and `values_`, so matched cards are hidden and not taken out.
 */
#include "common/play/pair_matching.h"

#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/actions.h"

namespace park {
namespace {

// 12 ticks of 0.1 seconds make 1.2 seconds, which leaves about 0.9 to look at the second card
// after its turn of 0.3.
constexpr int kTicksBeforeComparing = 12;
constexpr float kTurnSeconds = 0.3f;

void turnCard(Sprite* card, float degrees, const std::string& picture) {
  card->run(sequence({turnBy(kTurnSeconds, degrees), call([card, picture] { card->setTexture(picture); })}));
}

}  // namespace

PairMatching::PairMatching(int pairs) : pairsLeft_(pairs) {
  for (int value = 1; value <= pairs; ++value) values_.insert(values_.end(), 2, value);
  rng().shuffle(values_);
}

bool PairMatching::choose(int card) {
  if (isComparing() || std::ranges::find(chosen_, card) != chosen_.end()) return false;
  chosen_.push_back(card);
  return true;
}

std::optional<PairMatching::Comparison> PairMatching::tick() {
  // Ticks count only while two cards wait, because otherwise `||` stops before the increment.
  if (!isComparing() || ++ticksShown_ < kTicksBeforeComparing) return std::nullopt;

  const Comparison comparison{chosen_[0], chosen_[1], value(chosen_[0]) == value(chosen_[1])};
  if (comparison.matched) --pairsLeft_;
  chosen_.clear();
  ticksShown_ = 0;
  return comparison;
}

CardTable::CardTable(const CardStyle& style, const std::vector<Vec2>& places)
    : style_(style), rules_(static_cast<int>(places.size()) / 2) {
  for (const Vec2 place : places) cards_.push_back(addSprite(style.back, place, {.scale = style.scale}));
}

CardTable::Tap CardTable::tap(Vec2 point) {
  if (rules_.isComparing()) return Tap::Refused;
  for (int card = 0; card < cardCount(); ++card) {
    if (!cards_[card]->isVisible() || !cards_[card]->contains(point)) continue;
    // A card at rest face down has turn 0. Testing this first keeps a card that is still turning
    // back from being chosen.
    if (cards_[card]->turn() != 0 || !rules_.choose(card)) return Tap::Refused;
    turnUp(card);
    return Tap::Turned;
  }
  return Tap::Missed;
}

std::optional<CardTable::ComparedPair> CardTable::tick() {
  const auto comparison = rules_.tick();
  if (!comparison) return std::nullopt;

  const auto [first, second, matched] = *comparison;
  for (const int card : {first, second}) {
    if (matched) {
      cards_[card]->setVisible(false);
    } else {
      turnBack(card);
    }
  }
  return ComparedPair{cards_[first]->position(), cards_[second]->position(), matched};
}

void CardTable::turnAllUp() {
  for (int card = 0; card < cardCount(); ++card) turnUp(card);
}

void CardTable::turnAllBack() {
  for (int card = 0; card < cardCount(); ++card) turnBack(card);
}

void CardTable::turnUp(int card) {
  turnCard(cards_[card], 180, concat(style_.facePrefix, rules_.value(card), ".png"));
}

void CardTable::turnBack(int card) {
  // Undoes the 180 degrees of `turnUp`, so that the card is back at turn 0 and can be tapped
  // again.
  turnCard(cards_[card], -180, std::string(style_.back));
}

}  // namespace park
