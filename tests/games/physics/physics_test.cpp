/*
 * Lets tests drive a physics game through its real scene. A replay seeds the random numbers, opens
 * the gate and feeds the script's touches straight to the director at their ticks; the result is
 * then recognised by the panel that appears in the scene.
 */
#include "physics_test.h"

#include <stdexcept>

#include "common/play/result_panel.h"
#include "drive/scene_index.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/director.h"
#include "engine/storage/assets.h"

namespace park {
namespace {

// Looks at the scene's direct children only, not deeper, and gives the first of the type or null.
template <typename T>
const T* childOfScene() {
  for (const auto& child : director().scene()->children()) {
    if (const auto* const found = dynamic_cast<const T*>(child.get())) return found;
  }
  return nullptr;
}

/// Takes no frame, so that several touches can come between the same two ticks.
void touch(Gesture gesture, const ScriptFile::Place& place) {
  if (gesture == Gesture::Press || gesture == Gesture::Tap) director().touchBegan(place.finger, place.point);
  if (gesture == Gesture::Move) director().touchMoved(place.finger, place.point);
  if (gesture == Gesture::Lift || gesture == Gesture::Tap) director().touchEnded(place.finger, place.point);
}

}  // namespace

ScriptFile PhysicsTest::scriptsOf(int family) {
  return ScriptFile::parse(Assets(SCRIPTS_FOLDER).read(concat("game", family, ".txt")));
}

const PhysicsFrame& PhysicsTest::frame() {
  const auto* const found = childOfScene<PhysicsFrame>();
  if (!found) throw std::runtime_error("the scene has no physics frame");
  return *found;
}

void PhysicsTest::openGate(int family, int gate) {
  const SceneClass& sceneClass = *SceneIndex::all().find(concat("GameSence", family));
  // Gates count from 1 and openings from 0. at() throws for a gate that does not exist.
  open(sceneClass.create(sceneClass.openings.at(gate - 1)));
}

void PhysicsTest::replay(int family, int gate) {
  const ScriptFile scripts = scriptsOf(family);
  // Seeded before the gate opens, so that numbers drawn while the level is set up repeat as well.
  rng() = Random(kScriptSeed);
  openGate(family, gate);
  for (const Input& input : scripts.gates.at(gate)) {
    while (world().ticks() < input.tick && world().isPlaying()) frames(1);
    // Once the game is decided, the rest of the script is dropped.
    if (!world().isPlaying()) return;
    touch(input.gesture, scripts.placeOf(input));
  }
}

bool PhysicsTest::awaitResult(double seconds) {
  return waitUntil([] { return childOfScene<ResultPanel>() != nullptr; }, seconds);
}

}  // namespace park
