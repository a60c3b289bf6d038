/*
 * Lays out a jigsaw of up to four pieces and describes the gallery that leads to it. A chosen
 * picture goes through createScene, which limits the piece count, to the constructor, which puts
 * the outlines on the table first and then the movable pieces. Both loops take their places from
 * homeOf, so an outline and the home of its piece agree. Piece numbers run from 1 in the picture
 * names and the text keys.
 */
#include "games/picture_puzzles/jigsaw/shaped_jigsaw_scene.h"

#include <algorithm>
#include <array>

namespace park {
namespace {

constexpr int kPieces = 4;
// Where the loose pieces lie at first, with piece 1 at index 0. No piece number above kPieces may
// reach addMoveSprites.
constexpr std::array<Vec2, kPieces> kStarts{percent(80, 55), percent(60, 25), percent(80, 25),
                                            percent(60, 55)};

std::string wholePicture(int id) {
  return concat("game201_obj", id, ".png");
}

/// The pieces are cut around their homes, so the homes come with the pictures, in per mille of the view.
Vec2 homeOf(int id, int piece) {
  const auto coordinate = [&](std::string_view axis) {
    // The texts hold whole per mille and percent() takes per cent, so 342 becomes 34.2. A text
    // that is not a number counts as 0.
    return parseInt(texts().get(concat("game201_home_", id, "_", piece, "_", axis))).value_or(0) / 10.0f;
  };
  return percent(coordinate("x"), coordinate("y"));
}

const JigsawStyle kShapedJigsaw{.gallery = kShapedGallery,
                                .openGallery = &Game201GateSence::createScene,
                                .play = &GameSence201::createScene,
                                .previous = {"game201_btn_prev.png", percent(7, 13)},
                                .next = {"game201_btn_next.png", percent(93, 13)},
                                .sounds = {.pick = "game201_ef_get.mp3",
                                           .snap = "game201_ef_right.mp3",
                                           .miss = "game201_ef_down.mp3",
                                           .finish = "game201_ef_finish.mp3",
                                           .praise = "game201_ef_nizhenbang.mp3"},
                                .finish = {.place = percent(34.2f, 42.3f),
                                           .secondsPerBurstFrame = 0.25f,
                                           .slideSeconds = 1.5f,
                                           .pulses = false}};

}  // namespace

// Eight pictures in four places make two pages, hence the two dots.
const GalleryStyle kShapedGallery{
    .family = 201,
    .pictures = 8,
    .places = grid({13, 38, 63, 88}, {20}),
    .iconPicture = &wholePicture,
    .icon = {.scale = 0.9f, .anchor = kBottomCentre},
    .dots = grid({47, 53}, {10}),
    .currentDot = "ball_selected.png",
    .previousButton = "game201_btn_prev.png",
    .nextButton = "game201_btn_next.png",
    .buttonInset = 10,
    .wraps = false,
    .backButton = "btn_fallback.png",
    .backTransition = Transition::Fade,
    .play = [](int id) { return GameSence201::createScene(id, kPieces, true); }};

ScenePtr GameSence201::createScene(int id, int pieces, bool changeBgMusic) {
  // Keeps the index into kStarts in range: 0 becomes 1, and 9 becomes 4. The constructor itself
  // does not check.
  return std::make_unique<GameSence201>(id, std::clamp(pieces, 1, kPieces), changeBgMusic);
}

GameSence201::GameSence201(int id, int pieces, bool changeBgMusic)
    : Jigsaw(kShapedJigsaw, id, changeBgMusic) {
  addBgSprites(pieces);
  addMoveSprites(pieces);
}

void GameSence201::addBgSprites(int pieces) {
  for (int piece = 1; piece <= pieces; ++piece) {
    table()->addSprite(concat("game201_objbg_", id(), "_", piece, ".png"), homeOf(id(), piece));
  }
}

void GameSence201::addMoveSprites(int pieces) {
  for (int piece = 1; piece <= pieces; ++piece) {
    const std::string picture = concat("game201_objmove_", id(), "_", piece, ".png");
    addPiece(table()->addSprite(picture, kStarts[piece - 1]), homeOf(id(), piece));
  }
}

Node* GameSence201::addFinishedPicture(Vec2 place) {
  // The same picture serves as the icon in the gallery.
  return addSprite(wholePicture(id()), place);
}

}  // namespace park
