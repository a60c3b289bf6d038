/*
 * Fills the jigsaw's table with a guide and one piece for each cell of the picture, and supplies
 * the whole picture for the end. The guide fixes where the pieces belong, and the style's slots
 * fix where they lie at first.
 */
#include "games/picture_puzzles/jigsaw/grid_jigsaw.h"

#include "games/picture_puzzles/picture_grid.h"

namespace park {
namespace {

constexpr float kFrameScale = 0.742f;

// A count of 9 finds the slots with three columns. The fallback takes the first entry, so the list
// must not be empty.
const GridJigsawStyle::Slots& slotsFor(const GridJigsawStyle& style, int pieces) {
  for (const auto& slots : style.slots) {
    if (slots.side() * slots.side() == pieces) return slots;
  }
  return style.slots.front();
}

}  // namespace

GridJigsaw::GridJigsaw(const GridJigsawStyle& style, int id, int pieces, bool changeBgMusic)
    : Jigsaw(style.jigsaw, id, changeBgMusic), style_(style) {
  const Vec2 place = style.jigsaw.finish.place;
  if (!style.frame.empty()) table()->addSprite(style.frame, place, {.scale = kFrameScale});
  const Sprite* const guide = table()->addSprite(pictureNamed("objbg"), place);
  initObjData(*guide, slotsFor(style, pieces));
}

void GridJigsaw::initObjData(const Sprite& guide, const GridJigsawStyle::Slots& slots) {
  std::vector<Vec2> starts;
  for (const float y : slots.y) {
    for (const float x : slots.x) starts.emplace_back(x, y);
  }
  // Only the starting places are shuffled; piece number `cell` keeps the centre of that cell as
  // its home.
  rng().shuffle(starts);

  const PictureGrid cells(guide, slots.side(), slots.side());
  for (int cell = 0; cell < std::ssize(starts); ++cell) {
    addPiece(cells.addCell(table(), pictureNamed("obj"), cell, starts[cell]), cells.centreOf(cell));
  }
}

Node* GridJigsaw::addFinishedPicture(Vec2 place) {
  if (style_.frame.empty()) return addSprite(pictureNamed("obj"), place);
  Sprite* const frame = addSprite(style_.frame, place, {.scale = kFrameScale});
  // As a child the picture moves with the frame, but also takes on its scale of 0.742. The
  // inverse, about 1.348, cancels that and leaves it at full size.
  frame->addSprite(pictureNamed("obj"), frame->size().centre(), {.scale = 1 / kFrameScale});
  return frame;
}

// For family 405, id 7 and "obj" this gives "game405_obj_7.png".
std::string GridJigsaw::pictureNamed(std::string_view kind) const {
  return concat("game", style_.jigsaw.gallery.family, "_", kind, "_", id(), style_.extension);
}

}  // namespace park
