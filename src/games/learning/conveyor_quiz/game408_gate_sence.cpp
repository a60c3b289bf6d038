/*
 * Lays out the quiz's gates on a single page, in a zigzag that runs down, right, up and right
 * again. The grid reaches the two helpers through function pointers: one names a gate's picture,
 * the other draws the arrows.
 */
#include "games/learning/conveyor_quiz/game408_gate_sence.h"

#include "games/learning/conveyor_quiz/conveyor_quiz_scene.h"

namespace park {
namespace {

std::string numberedIcon(int gate, bool open) {
  return concat(open ? "game408_gateicon_" : "game408_gateicon_close_", gate, ".png");
}

void addDirectionIcon(Node* front) {
  const auto addArrow = [front](std::string_view direction, Vec2 place) {
    front->addSprite(concat("game408_direction_", direction, ".png"), place, {.scale = 0.6f});
  };
  // Arrow n lies between places n and n + 1 of the grid below. The first, at (20, 47), leads from
  // gate 1 at (20, 60) down to gate 2 at (20, 30), so a place and its arrows must be moved
  // together.
  addArrow("down", percent(20, 47));
  addArrow("right", percent(30, 32));
  addArrow("up", percent(40, 47));
  addArrow("right", percent(50, 62));
  addArrow("down", percent(60, 47));
  addArrow("right", percent(70, 32));
  addArrow("up", percent(80, 47));
}

}  // namespace

const GateGridStyle kConveyorQuizGrid{
    .family = 408,
    .gates = GameSence408::kGates,
    .perPage = GameSence408::kGates,
    .iconScale = 0.8f,
    .places = {percent(20, 60), percent(20, 30), percent(40, 30), percent(40, 60), percent(60, 60),
               percent(60, 30), percent(80, 30), percent(80, 60)},
    .iconPicture = &numberedIcon,
    .decorate = &addDirectionIcon,
    .nextGatePulses = false,
    .musicVolume = std::nullopt,
    .backTransition = Transition::FlipX,
    .play = &GameSence408::createScene};

}  // namespace park
