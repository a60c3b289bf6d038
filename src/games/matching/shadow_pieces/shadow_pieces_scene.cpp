/*
 * Makes a pair of shadow and piece for each number and keeps the pairs in unplaced_ until they are
 * matched. A touch lifts a piece into hand_, and the drop compares its box with the shadows'
 * boxes; a matched pair is hidden and then erased. The empty list is the sign that the level is
 * won, and the half-second tick then counts up to the praise and the next level.
 */
#include "games/matching/shadow_pieces/shadow_pieces_scene.h"

#include <algorithm>

#include "common/choosers/paging.h"
#include "common/play/badges.h"
#include "games/matching/dragging/offer.h"

namespace park {
namespace {

/// Of the pieces and of the shadows, in per cent of the width.
const std::vector<float> kColumns{20, 40, 60, 80};
constexpr FrameAnimation kPuff = puff(0.12f, {});

// Half-second ticks after the last piece is placed.
constexpr int kPraiseTick = 2;
// The ticks run from the scene's start, so the first comes up to half a second after the last
// piece: praise follows after 0.5 to 1 second, the next level after 1 to 1.5.
constexpr int kAdvanceTick = 3;

// The label is a sibling of the icon, not its child, so the icon's own position serves for both.
void addLevelNumber(Sprite* icon, int level) {
  icon->parent()->addLabel(int2str(level), icon->position(), {.size = 140}, {.scale = 0.5f});
}

}  // namespace

// Four columns and two rows make 8 icons a page, so 16 levels fill two pages, one for each dot.
// The gate picture is the same for each level; the number on it comes from decorate.
const GalleryStyle kGallery512{.family = 512,
                               .pictures = 16,
                               .places = grid({13, 38, 63, 88}, {60, 30}),
                               .iconPicture = [](int) { return std::string("game512_gate.png"); },
                               .decorate = &addLevelNumber,
                               .dots = grid({48, 52}, {10}),
                               .currentDot = "ball_selected3.png",
                               .previousButton = "tumblekin_btn_prev2.png",
                               .nextButton = "tumblekin_btn_next2.png",
                               .backButton = "btn_fallback3.png",
                               .play = &GameSence512::createScene};

GameSence512::GameSence512(int id) : Screen("GameSence512"), id_(std::clamp(id, 1, kGallery512.pictures)) {
  audio().stopMusic();
  addBackground("game512_gamebg.png");
  backButton_ = addSprite("btn_fallback.png", kBackButtonPlace);
  addBadge(this, "game_gate.png", id_, percent(10, 93),
           {.scale = 0.6f, .numberOffset = percent(2.5f, 0), .fontSize = 42, .numberScale = 0.5f});
  prevButton_ = addSprite("tumblekin_btn_prev.png", percent(7, 25));
  nextButton_ = addSprite("tumblekin_btn_next.png", percent(93, 25));
  addBgSprites();
  addMoveSprites();
  schedule(0.5f, [this] { update(); });
}

void GameSence512::addBgSprites() {
  std::vector<Vec2> shadowPlaces = grid(kColumns, {50});
  rng().shuffle(shadowPlaces);
  for (int number = 1; number <= suiPianNum; ++number) {
    Sprite* const shadow =
        addSprite(concat("game512_objbg_", id_, "_", number, ".png"), shadowPlaces[number - 1]);
    unplaced_.push_back({.number = number, .shadow = shadow});
  }
}

void GameSence512::addMoveSprites() {
  // Needs the pairs that addBgSprites has made, and fills in the piece that each still lacks.
  for (Pair& pair : unplaced_) {
    pair.piece = addSprite(concat("game512_objmove_", id_, "_", pair.number, ".png"),
                           percent(kColumns[pair.number - 1], 12));
  }
}

void GameSence512::touchBegan(const Touch& touch) {
  if (backButton_->contains(touch.point)) return keyback();
  if (prevButton_->contains(touch.point)) return pagingButtonPressed(-1);
  if (nextButton_->contains(touch.point)) return pagingButtonPressed(1);

  const auto hit =
      std::ranges::find_if(unplaced_, [&](const Pair& pair) { return pair.piece->contains(touch.point); });
  if (hit == unplaced_.end()) return;
  interruptIfWanted(concat("game512_objmove_", id_, "_", hit->number, ".mp3"));
  hand_.pickUp(hit->piece, touch);
}

void GameSence512::touchEnded(const Touch& touch) {
  const Sprite* const dropped = hand_.drop(touch);
  if (!dropped) return;

  // Every shadow under the piece answers, and its own takes it even if others lie under it too.
  for (const Pair& pair : unplaced_) {
    if (!dropped->boundingBox().intersects(pair.shadow->boundingBox())) continue;
    if (pair.piece == dropped) {
      hideOneGroupObj(pair);
    } else {
      interruptIfWanted(concat("game512_wrong", range_random(1, 4), ".mp3"));
    }
  }
  // Erased only after the loop, since erasing inside it would invalidate its iterators. Being
  // hidden is the mark that hideOneGroupObj leaves on a placed piece.
  std::erase_if(unplaced_, [](const Pair& pair) { return !pair.piece->isVisible(); });
}

void GameSence512::keyback() {
  playClick();
  replaceScene(Game512GateSence::createScene(kGallery512.pageOf(id_), true), Transition::FadeDown);
}

void GameSence512::pagingButtonPressed(int step) {
  playIfWanted("ef_btn.mp3");
  turnPage(step);
}

// Makes no sound of its own, since update turns the page too; the click belongs to
// pagingButtonPressed.
void GameSence512::turnPage(int step) {
  replaceScene(createScene(wrappedStep(id_, step, kGallery512.pictures)), pageTurn(step));
}

void GameSence512::hideOneGroupObj(const Pair& pair) {
  playIfWanted("game512_right.mp3");
  pair.piece->setVisible(false);
  pair.shadow->setVisible(false);
  // The puff runs on the scene, so hiding the shadow does not hide it.
  runAnimOnce(this, pair.shadow->position(), kPuff);
}

void GameSence512::update() {
  if (!isWin()) return;
  ++ticksSinceWin_;
  if (ticksSinceWin_ == kPraiseTick) playIfWanted(concat("game512_right", range_random(1, 8), ".mp3"));
  if (ticksSinceWin_ == kAdvanceTick) turnPage(1);
}

}  // namespace park
