#include "drive/monkey.h"

#include <cstdlib>

#include "every_class.h"

namespace park {
namespace {

using MonkeyPlays = EveryClass;

/// Simulated seconds a class; set PARK_MONKEY_SECONDS for a longer run.
double monkeySeconds() {
  const char* const wanted = std::getenv("PARK_MONKEY_SECONDS");
  return wanted ? std::strtod(wanted, nullptr) : 40;
}

TEST_P(MonkeyPlays, WithoutHarm) {
  Monkey(*this, 1).playIn(sceneClass(), monkeySeconds());
}

INSTANTIATE_TEST_SUITE_P(, MonkeyPlays, EveryClass::names(), EveryClass::nameOf);

}  // namespace
}  // namespace park
