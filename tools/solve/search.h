#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "games/physics/frame/physics_world.h"
#include "solve/input_script.h"

namespace park {

/// Something that a player might do next. The ticks of its inputs count from its start and are below `ticks`.
struct Move {
  InputScript inputs;
  int ticks = 1;
};

/// One attempt at a gate, without a scene.
class Trial {
 public:
  virtual ~Trial() = default;

  /// False for a map that the game refuses; nothing else may be asked then.
  virtual bool isPlayable() const = 0;
  virtual PhysicsWorld& world() = 0;
  /// Does to the world what the scene would do for this input.
  virtual void apply(const Input& input) = 0;
  /// True once something has happened that no script may contain, though the gate is not lost.
  virtual bool isSpoiled() const { return false; }
  /// A move is drawn out until this holds.
  virtual bool awaitsMove() const { return true; }
  /// False where a touch that comes a tick later changes all that follows, so that it has no slack to
  /// measure.
  virtual bool hasFixedCourse() const { return true; }
  virtual void tick() { world().tick(); }

  /// Over a long run the seams between tiles add up to more than a few ticks, so that slack cannot be
  /// measured afterwards. Such a game asks the search for moves that also work this many ticks early and
  /// late.
  virtual int margin() const { return 0; }

  /// The likeliest first.
  virtual std::vector<Move> moves() const = 0;
  /// A guess at the ticks that are still needed to win.
  virtual float ticksLeft() const = 0;
  /// Attempts that agree in these numbers count as the same.
  virtual std::vector<int> situation() const = 0;
};

/// Starts the same gate afresh. A Box2D world cannot be copied, so the search goes back by playing again.
using TrialMaker = std::function<std::unique_ptr<Trial>()>;

/// A script that wins, from a best-first search that gives up after trying that many moves. A margin above 0
/// takes the place of the trial's own, if it has one.
std::optional<InputScript> search(const TrialMaker& start, int moveLimit, int margin = 0);

/// Drops the inputs that a winning script can do without, and moves each of the others to the middle of the
/// ticks at which it works. Returns, for each input, how many ticks those are.
std::vector<int> relax(const TrialMaker& start, InputScript& script);

}  // namespace park
