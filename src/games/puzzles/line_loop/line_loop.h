#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace park {

/// The values number the points' pictures.
enum class PointKind { First = 1, Second = 2 };

/// A drawn line or an obstacle, in view coordinates.
struct Game1Line {
  Vec2 a;
  Vec2 b;
};

/// Why a line was not drawn. The values number the messages' pictures.
enum class LineRefusal {
  MustEndOnSecondKind = 1,
  SecondKindPointUsed,
  MustEndOnFirstKind,
  FirstKindPointUsed,
  Crosses,
  MustEndOnPoint,
};

/// The rules of the line loop: one chain of lines joins points of alternating kinds, crosses
/// nothing, and has to close through all of them. Points are named by their index.
class LineLoop {
 public:
  LineLoop(std::vector<PointKind> kinds, std::vector<Game1Line> obstacles);

  bool canStartAt(int point) const;

  /// Adds `line`, which runs from the point `start` to the point `end`, or says why not.
  std::optional<LineRefusal> join(int start, int end, const Game1Line& line);

  bool isGameWin() const { return lineList_.size() == kinds_.size(); }
  const std::vector<Game1Line>& lines() const { return lineList_; }

 private:
  PointKind startKind() const;
  bool isLineIntersectOtherLine(const Game1Line& line) const;
  bool isLineIntersectGarbageLine(const Game1Line& line) const;

  std::vector<PointKind> kinds_;
  std::vector<Game1Line> garbageLineList_;
  std::vector<Game1Line> lineList_;
  std::vector<bool> startUsedMap_;
  std::vector<bool> endUsedMap_;
  std::optional<int> lastEndId_;
};

}  // namespace park
