#pragma once

// A saved page is a transparent picture of the whole view that holds the strokes where they were drawn.

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace park {

/// The title of a page saved now: the text of `key`, an arrow, and the date and time.
std::string genRecordNameStr(std::string_view key);

/// The full path of an "image_<seconds>_<1 to 100>.png" in the data folder that no file has yet.
std::string freePagePath();

/// The anchor that holds a page by the point where the middle of its pad lay.
constexpr Vec2 pageAnchor(Vec2 padPlace) {
  return {padPlace.x / kViewSize.width, padPlace.y / kViewSize.height};
}

/// Shows a page, unless its file is gone or does not decode. Like any picture it is decoded in the background
/// and released with its scene.
void addSavedPage(Node* parent, const std::string& path, Vec2 position, const Placement& placement);

}  // namespace park
