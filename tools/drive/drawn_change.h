#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "engine/scene/director.h"

namespace park {

/// The name by which the tools know a transition, as it is written in code.
std::string_view transitionName(Transition transition);

/// Where a change of scene draws these nodes of its incoming scene at the moment: each box becomes the
/// upright hull of what is drawn of it, and a node of which nothing is drawn is left out.
std::vector<ShownNode> asDrawnIn(const Director::ShownChange& change, std::vector<ShownNode> incoming);

}  // namespace park
