/*
 * Describes the framed jigsaw as data for the shared gallery and puzzle classes, with one frame
 * picture used in both. The gallery's style opens the puzzle and the puzzle's style opens the
 * gallery, each through the other's createScene().
 */
#include "games/picture_puzzles/jigsaw/framed_jigsaw_scene.h"

#include "games/picture_puzzles/jigsaw/grid_jigsaw.h"
#include "games/picture_puzzles/jigsaw/piece_count_gallery.h"

namespace park {
namespace {

constexpr std::string_view kFrame = "game510_obj_bg.png";

// The frame is a sibling of the icon, not a child, so z -1 puts it behind the icon and the icon's
// own scale does not affect it. The id is unused, as all icons share one frame.
void addFrameBehind(Sprite* icon, int /*id*/) {
  icon->parent()->addSprite(kFrame, icon->position(), {.scale = 0.297f, .z = -1});
}

// Eight places a page and 80 pictures make ten pages, matching the ten dots. The icon for id 7 is
// "game510_obj_7.jpg", the same picture that the puzzle shows when finished.
const PieceCountGalleryStyle kFramedGallery{
    .gallery = {.family = 510,
                .pictures = 80,
                .places = grid({13, 38, 63, 88}, {60, 30}),
                .iconPicture = [](int id) { return concat("game510_obj_", id, ".jpg"); },
                .icon = {.scale = 0.4f},
                .decorate = &addFrameBehind,
                .dots = grid({32, 36, 40, 44, 48, 52, 56, 60, 64, 68}, {10}),
                .buttonInset = 10},
    .panelScale = {0.9f, 0.95f},
    .buttonScale = 0.7f,
    .choices = {{"game510_gate_btn1.png", 48, 4},
                {"game510_gate_btn2.png", 38, 9},
                {"game510_gate_btn3.png", 28, 16}},
    .play = &GameSence510::createScene};

// The choices 4, 9 and 16 are matched by slots with two, three and four columns; a choice without
// its own slots would fall back to the first entry. Both page buttons start hidden and appear once
// the finished picture has slid to the middle. A carried piece has z 3, above the dropped ones at
// 1.
const GridJigsawStyle kFramedJigsaw{.jigsaw = {.gallery = kFramedGallery.gallery,
                                               .openGallery = &Game510GateSence::createScene,
                                               .play = &GameSence510::createScene,
                                               .previous = {"tumblekin_btn_prev.png", percent(10, 40)},
                                               .next = {"tumblekin_btn_next.png", percent(90, 40)},
                                               .buttons = {.scale = 0.9f, .visible = false},
                                               .sounds = {.pick = "ef_btn.mp3",
                                                          .snap = "game510_right.mp3",
                                                          .finish = "game510_finish.mp3",
                                                          .praise = "game510_nizhenbang.mp3"},
                                               .carriedZ = 3,
                                               .finish = {.place = percent(25, 40)}},
                                    .extension = ".jpg",
                                    .frame = kFrame,
                                    .slots = {{{470, 670}, {270, 100}},
                                              {{450, 570, 690}, {310, 190, 70}},
                                              {{450, 535, 620, 705}, {315, 230, 145, 60}}}};

}  // namespace

ScenePtr Game510GateSence::createScene(int page, bool changeBgMusic) {
  return std::make_unique<PieceCountGallery>(kFramedGallery, page, changeBgMusic);
}

// The count comes from the gallery's choices, or from the previous puzzle when the player turns to
// a neighbour.
ScenePtr GameSence510::createScene(int id, int pieces, bool changeBgMusic) {
  return std::make_unique<GridJigsaw>(kFramedJigsaw, id, pieces, changeBgMusic);
}

}  // namespace park
