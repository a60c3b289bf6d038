/*
 * Describes the card jigsaw as data and leaves the behaviour to PieceCountGallery and GridJigsaw.
 * The two styles point at each other's createScene(), so the gallery can open a puzzle and the
 * puzzle can return to the gallery.
 */
#include "games/picture_puzzles/jigsaw/card_jigsaw_scene.h"

#include "games/picture_puzzles/jigsaw/grid_jigsaw.h"
#include "games/picture_puzzles/jigsaw/piece_count_gallery.h"

namespace park {
namespace {

// Four columns by two rows give 8 pictures a page, so 48 pictures fill six pages, one for each
// dot.
const PieceCountGalleryStyle kCardGallery{
    .gallery = {.family = 405,
                .pictures = 48,
                .places = grid({13, 38, 63, 88}, {60, 30}),
                .icon = {.scale = 0.4f},
                .dots = grid({40, 44, 48, 52, 56, 60}, {10}),
                .buttonInset = 10},
    .panelScale = 0.9f,
    .buttonScale = 0.9f,
    .choices = {{"game405_gate_btn1.png", 46, 4}, {"game405_gate_btn3.png", 32, 9}},
    .play = &GameSence405::createScene};

// The jigsaw style holds a reference to the gallery style, not a copy, so kCardGallery has to live
// as long. Each count in its choices needs an entry in slots: two columns by two rows for 4, three
// by three for 9.
const GridJigsawStyle kCardJigsaw{.jigsaw = {.gallery = kCardGallery.gallery,
                                             .openGallery = &Game405GateSence::createScene,
                                             .play = &GameSence405::createScene,
                                             .previous = {"game405_game_btn_prev.png", percent(5, 10)},
                                             .next = {"game405_game_btn_next.png", percent(95, 10)},
                                             .buttons = {.scale = 0.9f},
                                             .sounds = {.snap = "game405_right.mp3",
                                                        .finish = "game405_finish.mp3",
                                                        .praise = "game405_nizhenbang.mp3"},
                                             .finish = {.place = percent(25, 40)}},
                                  .extension = ".png",
                                  .slots = {{{450, 650}, {260, 120}}, {{450, 550, 650}, {290, 190, 90}}}};

}  // namespace

ScenePtr Game405GateSence::createScene(int page, bool changeBgMusic) {
  return std::make_unique<PieceCountGallery>(kCardGallery, page, changeBgMusic);
}

// GridJigsaw keeps a reference to the style, which works because kCardJigsaw lives at namespace
// scope.
ScenePtr GameSence405::createScene(int id, int pieces, bool changeBgMusic) {
  return std::make_unique<GridJigsaw>(kCardJigsaw, id, pieces, changeBgMusic);
}

}  // namespace park
