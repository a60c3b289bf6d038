/*
 * Shows the list of levels and plays the game of pairs that a row opens. GameSence583 lays the
 * cards on a CardTable and drives it with a timer. Taps turn cards, but the outcome of comparing
 * two comes back from the table's tick, and the sounds, bursts and points follow from it there.
 * Once the table is cleared, the same timer counts down to the result panel, which then takes the
 * taps and leads to the next level, the same one or the list.
 */
#include "games/quickplay/memory_pairs/memory_pairs_scene.h"

#include <algorithm>
#include <vector>

#include "common/choosers/bookmarks.h"
#include "common/choosers/list_gate.h"
#include "common/places.h"
#include "common/play/badges.h"

namespace park {
namespace {

void addLevelRow(ListView* list, int row) {
  Layout* const item = addListRow(list, {.picture = "game583_gate_itembg.png",
                                         .pressedPicture = "game583_gate_itembg_light.png",
                                         .scale = 0.75f});
  item->addLabel(concat(texts().get("game583_nandu"), row), item->size().percent(50, 58),
                 {.size = 80, .color = kBlack}, {.scale = 0.5f});
}

constexpr ListGateStyle kLevelList{.sceneName = "Game583GateSence",
                                   .music = {"bgmusic_game583_gate.mp3"},
                                   .background = "game583_gatebg.png",
                                   .backButton = "btn_fallback.png",
                                   .rows = GameSence583::kLevels,
                                   .addRow = &addLevelRow,
                                   .open = [](int row) { return GameSence583::createScene(row, false); }};

constexpr CardStyle kCards{.back = "game583_1_closed.png", .facePrefix = "game583_1_", .scale = 0.45f};

constexpr FrameAnimation kBurst{
    .prefix = "game583_hit", .count = 7, .secondsPerFrame = 0.12f, .scale = 0.85f, .z = 0};

constexpr ResultPanelStyle kResultPanel{.backdrop = "",
                                        .success = {.picture = "resultbg_success.png"},
                                        .finish = {.picture = "resultbg_finish.png"},
                                        .picturePlace = percent(50, 40),
                                        .pictureScale = 0.58f,
                                        .main = {"btn_main.png", percent(35, 30)},
                                        .retry = {"btn_retry.png", percent(50, 30)},
                                        .next = {"btn_start.png", percent(65, 30)}};

/// The table fills from its two middle columns outwards, so that every level is symmetrical.
std::vector<Vec2> cardPlaces(int level) {
  // Two columns by four rows give 8 places, and three mirrored pairs of columns add 8 each. That
  // makes 32, just what level 15 needs.
  std::vector<Vec2> places = grid({44, 56}, {48, 29, 10, 67});
  for (const float x : {32, 20, 8}) {
    for (const Vec2 place : grid({x, 100 - x}, {48, 29, 67, 10})) places.push_back(place);
  }
  // Two cards for each of level + 1 pairs: level 1 keeps 4 places, level 3 keeps 8. Above level 15
  // this would pad the list with default places, so the level must be clamped beforehand.
  places.resize(2 * level + 2);
  return places;
}

}  // namespace

ScenePtr Game583GateSence::createScene(int itemNo) {
  return createListGate(kLevelList, itemNo);
}

ScenePtr GameSence583::createScene(int id, bool /*isAutoPlay*/) {
  return std::make_unique<GameSence583>(id);
}

// Clamped because follow() asks for id_ + 1 without checking for the last level.
GameSence583::GameSence583(int id) : Screen("GameSence583"), id_(std::clamp(id, 1, kLevels)) {
  startMusic({"bgmusic_game583.mp3"});
  rememberItem(583, id_);

  addBackground("game583_gamebg.png");
  backSprite_ = addSprite("btn_fallback.png", kBackButtonPlace, {.scale = 0.9f});
  addBadge(this, "game583_game_gatebg.png", id_, percent(7, 90),
           {.scale = 0.4f, .numberOffset = percent(0.1f, 0), .fontSize = 50, .numberScale = 0.5f});
  table_ = add(std::make_unique<CardTable>(kCards, cardPlaces(id_)));

  schedule(PairMatching::kTickSeconds, [this] { tick(); });
}

void GameSence583::touchBegan(const Touch& touch) {
  // The back button is tested first, so it works beside the result panel too. With the panel up,
  // taps never reach the cards.
  if (backSprite_->contains(touch.point)) return keyback();
  if (resultPanel_) {
    if (const auto choice = resultPanel_->choiceAt(touch.point)) follow(*choice);
    return;
  }
  if (table_->tap(touch.point) == CardTable::Tap::Turned) audio().playEffect("game583_clickobj.mp3");
}

void GameSence583::tick() {
  if (table_->isCleared()) {
    // The panel test stops the countdown once the panel is there.
    if (!resultPanel_ && --ticksToResult_ == 0) addResultSprites();
    return;
  }
  // Empty unless two cards were compared on this tick.
  const auto pair = table_->tick();
  if (!pair) return;
  if (!pair->matched) return audio().playEffect("game583_clickobj.mp3");

  rewardPair(*pair);
  // True just once, for the last pair, as later ticks take the branch above.
  if (table_->isCleared()) audio().playEffect("game583_game_success.mp3");
}

void GameSence583::rewardPair(const CardTable::ComparedPair& pair) {
  runAnimOnce(this, pair.firstPlace, kBurst);
  runAnimOnce(this, pair.secondPlace, kBurst);
  const std::string points = concat("game583_add_point", range_random(1, 3), ".png");
  // The points rise straight up from the second card, to 20 above the top of the view.
  playPointAnimam(addSprite(points, pair.secondPlace, {.scale = 0.5f}),
                  {pair.secondPlace.x, kView.top() + 20});
  audio().playEffect("game583_add_point.mp3");
}

void GameSence583::addResultSprites() {
  // The first argument is fixed, since a cleared table is always a success; the second tells
  // whether this was the last level.
  resultPanel_ = add(std::make_unique<ResultPanel>(gateResult(true, id_ == kLevels), kResultPanel));
}

void GameSence583::follow(ResultChoice choice) {
  if (choice == ResultChoice::Main) return keyback();
  interruptIfWanted("ef_btn.mp3");
  replaceScene(createScene(choice == ResultChoice::Next ? id_ + 1 : id_, false), Transition::RotoZoom);
}

void GameSence583::keyback() {
  playClick();
  replaceScene(Game583GateSence::createScene(id_), Transition::FadeDown);
}

}  // namespace park
