#pragma once

// The places where a hero can come to stand, found by trying a child's moves from each of them, and the ways
// between them. The level tests use it to find hollows that a child could not leave.

#include <cmath>
#include <map>
#include <queue>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"

namespace park {

enum class Act { Jump, PressLeft, PressRight, Lift };
/// By the tick at which each act comes.
using Move = std::multimap<int, Act>;

/// A press of a direction button from a tick on, for as many ticks as it takes to walk some cells.
inline Move walk(Act press, int from, float cells, int ticksPerCell) {
  return Move{{from, press}, {from + static_cast<int>(cells * ticksPerCell), Act::Lift}};
}

/// The same walk, with a jump at its start.
inline Move jumpAndWalk(Act press, int from, float cells, int ticksPerCell) {
  Move move = walk(press, from, cells, ticksPerCell);
  move.emplace(0, Act::Jump);
  return move;
}

class PlaceGraph {
 public:
  using Key = std::pair<int, int>;

  /// Places closer than half a cell count as one.
  explicit PlaceGraph(float cellSize) : halfCell_(cellSize / 2) {}

  Key keyOf(Vec2 place) const {
    return {static_cast<int>(std::round(place.x / halfCell_)),
            static_cast<int>(std::round(place.y / halfCell_))};
  }

  /// Takes a place that has not been seen to be tried.
  void arrive(Vec2 place) {
    if (places_.emplace(keyOf(place), place).second) open_.push(place);
  }
  /// The next place to be tried from, until there is none.
  bool hasOpen() const { return !open_.empty(); }
  Vec2 takeOpen() {
    const Vec2 place = open_.front();
    open_.pop();
    return place;
  }

  /// A move leads from one place to another.
  void addWay(Vec2 from, Vec2 to) { ways_.emplace(keyOf(to), keyOf(from)); }

  /// The places from which some chain of ways leads to one of the goals, the goals among them.
  std::set<Key> leadingTo(std::set<Key> goals) const {
    std::queue<Key> back;
    for (const Key& goal : goals) back.push(goal);
    for (; !back.empty(); back.pop()) {
      for (auto [way, end] = ways_.equal_range(back.front()); way != end; ++way) {
        if (goals.insert(way->second).second) back.push(way->second);
      }
    }
    return goals;
  }

  const std::map<Key, Vec2>& places() const { return places_; }

 private:
  float halfCell_;
  std::map<Key, Vec2> places_;
  std::queue<Vec2> open_;
  /// From where each way ends to where it began.
  std::multimap<Key, Key> ways_;
};

}  // namespace park
