#pragma once

#include "engine/core/strings.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "support/game_test.h"

namespace park {

/// An empty scene to try the engine on, and a log for callbacks to write in.
class Stage : public GameTest {
 protected:
  Stage() {
    open(std::make_unique<Scene>("Stage"));
    stage = director().scene();
  }

  std::function<void()> note(std::string entry) {
    return [this, entry] { log.push_back(entry); };
  }

  Scene* stage;
  std::vector<std::string> log;
};

}  // namespace park
