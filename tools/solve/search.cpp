#include "solve/search.h"

#include <algorithm>
#include <map>
#include <set>

namespace park {
namespace {

/// Below 1, so that the search prefers getting on to being quick.
constexpr float kWeightOfTicksUsed = 0.3f;
constexpr int kLongestWait = 600;
constexpr int kWidestShift = 12;
constexpr float kTicksLostAtMost = 20;

bool isLive(Trial& trial) {
  return trial.world().isPlaying() && !trial.isSpoiled();
}

bool hasWon(Trial& trial) {
  return trial.world().outcome() == Outcome::Won && !trial.isSpoiled();
}

/// Plays on from the trial's present tick.
void play(Trial& trial, const InputScript& script, int endTick) {
  auto input = std::ranges::lower_bound(script, trial.world().ticks(), {}, &Input::tick);
  while (trial.world().ticks() < endTick && isLive(trial)) {
    for (; input != script.end() && input->tick == trial.world().ticks(); ++input) trial.apply(*input);
    if (isLive(trial)) trial.tick();
  }
}

bool wins(const TrialMaker& start, const InputScript& script) {
  if (script.empty() || script.front().tick < 0 || !std::ranges::is_sorted(script, {}, &Input::tick))
    return false;
  const std::unique_ptr<Trial> trial = start();
  play(*trial, script, script.back().tick + kLongestWait);
  return hasWon(*trial);
}

/// The moves made so far, as one script.
struct Attempt {
  InputScript script;
  int ticks = 0;

  Attempt followedBy(const Move& move) const {
    Attempt longer{script, ticks + move.ticks};
    for (const Input& input : move.inputs)
      longer.script.push_back({ticks + input.tick, input.gesture, input.target});
    return longer;
  }
};

/// Plays to the end of the attempt, and on until the next move is due.
void playOut(Trial& trial, const Attempt& attempt) {
  play(trial, attempt.script, attempt.ticks);
  for (int waited = 0; waited < kLongestWait && isLive(trial) && !trial.awaitsMove(); ++waited) trial.tick();
}

/// The move with one of its inputs, and all that follows it, made some ticks later.
Move delayed(Move move, std::size_t first, int ticks) {
  for (std::size_t i = first; i < move.inputs.size(); ++i) move.inputs[i].tick += ticks;
  move.ticks += ticks;
  std::ranges::stable_sort(move.inputs, {}, &Input::tick);
  return move;
}

/// Whether a move gets about as far as it got in `onTime`, whichever of its inputs comes early or late by the
/// margin.
bool isForgiving(const TrialMaker& start, const Attempt& before, const Move& move, const Trial& onTime,
                 int margin) {
  const auto getsAsFar = [&](const Move& mistimed) {
    const Attempt shifted = before.followedBy(mistimed);
    if (!std::ranges::is_sorted(shifted.script, {}, &Input::tick)) return false;
    const std::unique_ptr<Trial> trial = start();
    playOut(*trial, shifted);
    return hasWon(*trial) || (isLive(*trial) && trial->ticksLeft() < onTime.ticksLeft() + kTicksLostAtMost);
  };
  for (std::size_t i = 0; margin > 0 && i < move.inputs.size(); ++i) {
    if (!getsAsFar(delayed(move, i, margin)) || !getsAsFar(delayed(move, i, -margin))) return false;
  }
  return true;
}

/// How many ticks one input can be shifted in a direction before the script fails.
int leeway(const TrialMaker& start, InputScript script, std::size_t index, int direction) {
  for (int shift = 0; shift < kWidestShift; ++shift) {
    script[index].tick += direction;
    if (!wins(start, script)) return shift;
  }
  return kWidestShift;
}

}  // namespace

std::optional<InputScript> search(const TrialMaker& start, int moveLimit, int margin) {
  struct Branch {
    std::shared_ptr<const Attempt> parent;
    Move move;
  };
  std::multimap<float, Branch> open;
  std::set<std::vector<int>> seen;

  std::unique_ptr<Trial> trial = start();
  if (margin <= 0 || trial->margin() == 0) margin = trial->margin();
  // Where `trial` stands. A branch from here needs no replay.
  auto reached = std::make_shared<const Attempt>();
  bool leadsOn = true;
  for (int tried = 0; tried < moveLimit; ++tried) {
    if (leadsOn) {
      seen.insert(trial->situation());
      const float cost = trial->ticksLeft() + kWeightOfTicksUsed * static_cast<float>(reached->ticks);
      for (const Move& move : trial->moves()) open.emplace(cost, Branch{reached, move});
    }
    if (open.empty()) break;
    const Branch branch = std::move(open.extract(open.begin()).mapped());
    if (branch.parent != reached) trial = start();

    Attempt attempt = branch.parent->followedBy(branch.move);
    playOut(*trial, attempt);
    const bool isProgress = hasWon(*trial) || (isLive(*trial) && !seen.contains(trial->situation()));
    leadsOn = isProgress && isForgiving(start, *branch.parent, branch.move, *trial, margin);
    if (leadsOn && hasWon(*trial)) return attempt.script;
    attempt.ticks = trial->world().ticks();
    reached = std::make_shared<const Attempt>(std::move(attempt));
  }
  return std::nullopt;
}

std::vector<int> relax(const TrialMaker& start, InputScript& script) {
  for (std::size_t i = script.size(); i-- > 0;) {
    if (script[i].gesture != Gesture::Tap) continue;
    InputScript shorter = script;
    shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(i));
    if (wins(start, shorter)) script = std::move(shorter);
  }
  std::vector<int> windows;
  for (std::size_t i = 0; i < script.size(); ++i) {
    const int earlier = leeway(start, script, i, -1);
    const int later = leeway(start, script, i, 1);
    script[i].tick += (later - earlier) / 2;
    windows.push_back(earlier + later + 1);
  }
  return windows;
}

}  // namespace park
