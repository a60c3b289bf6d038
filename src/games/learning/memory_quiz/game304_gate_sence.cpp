/*
 * Describes the chooser of the memory quiz, whose icons depend on saved progress: a closed gate
 * looks the same everywhere, while an open one shows its stars.
 */
#include "games/learning/memory_quiz/game304_gate_sence.h"

#include "games/learning/gate_stars.h"
#include "games/learning/memory_quiz/memory_quiz_scene.h"

namespace park {
namespace {

std::string iconWithStars(int gate, bool open) {
  if (!open) return "game304_gate_close.png";
  // Two stars give game304_gate_open2.png. With none the number is left out, so a gate that was
  // finished without a right answer looks like one not yet played.
  const int stars = savedStars(304, gate);
  return stars > 0 ? concat("game304_gate_open", stars, ".png") : "game304_gate_open.png";
}

}  // namespace

// The 45 gates at 15 to a page fill three pages, which is why there are three dots and five by
// three places.
const GateGridStyle kMemoryQuizGrid{.family = 304,
                                    .gates = MemoryQuiz::kGates,
                                    .perPage = 15,
                                    .places = grid({20, 35, 50, 65, 80}, {70, 50, 30}),
                                    .number = GateNumberStyle{.size = 25, .color = kBlack, .offset = {0, 5}},
                                    .iconPicture = &iconWithStars,
                                    .nextGatePulses = false,
                                    .dots = grid({45, 50, 55}, {10}),
                                    .previousButton = "btn_prev2.png",
                                    .nextButton = "btn_next2.png",
                                    .musicVolume = std::nullopt,
                                    .backTransition = Transition::FlipY,
                                    .play = &GameSence304::createScene,
                                    .playTransition = Transition::Fade};

}  // namespace park
