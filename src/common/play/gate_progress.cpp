/*
 * Keeps one number for each family in the settings: the highest gate won.
 */
#include "common/play/gate_progress.h"

#include "engine/core/strings.h"
#include "engine/storage/settings.h"

namespace park {
namespace {

std::string progressKey(int family) {
  return concat("finishGateId_game", family);
}

}  // namespace

int finishedGate(int family, int gates) {
  return settings().getClamped(progressKey(family), 0, gates);
}

void finishGate(int family, int gate) {
  // Winning gate 2 again after gate 5 stores nothing.
  if (gate > settings().getInt(progressKey(family))) settings().setInt(progressKey(family), gate);
}

}  // namespace park
