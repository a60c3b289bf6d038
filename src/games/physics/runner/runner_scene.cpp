/*
 * Builds the list of courses and the playing scene for one course. The scene loads the tile map
 * and makes a Runner from it, then draws the road, enemies, coins and hero at the places that the
 * Runner reports. After that a tap goes to the Runner as a request to jump, and the Runner answers
 * through the Listener methods, which play sounds and change sprites. The rules and the count of
 * money stay in the Runner; the scene only mirrors them.
 */
#include "games/physics/runner/runner_scene.h"

#include <array>
#include <utility>

#include "common/choosers/bookmarks.h"
#include "common/choosers/list_gate.h"
#include "common/play/gate_progress.h"
#include "engine/tilemap/tile_map_node.h"
#include "games/physics/frame/level_pictures.h"

namespace park {
namespace {

constexpr int kFamily = 406;
constexpr int kCourses = 6;
constexpr float kTickSeconds = 0.033f;
constexpr Size kWorldSize{16000, 480};
constexpr std::array<std::string_view, 4> kRoadNames{"alone", "left", "center", "right"};

// One course past the number from finishedGate() is open: at 2, courses 1 to 3 are open and course
// 4 shows the closed icon.
bool isOpen(int course) {
  return course <= finishedGate(kFamily, kCourses) + 1;
}

void addCourseRow(ListView* list, int course) {
  const std::string icon = isOpen(course) ? int2str(course) : "close";
  addListRow(list, {.picture = concat("game406_gateicon_", icon, ".png"), .scale = 0.8f});
}

// A closed course gives a null scene, decided by the same isOpen() that chose its icon, so the
// icon and the tap agree.
const ListGateStyle kList{
    .sceneName = "Game406GateSence",
    .music = {"bgmusic_game406_gate.mp3"},
    .background = "game406_gatebg.png",
    .backButton = "btn_fallback.png",
    .rows = kCourses,
    .addRow = &addCourseRow,
    .open = [](int course) { return isOpen(course) ? GameSence406::createScene(course) : nullptr; },
    .backActsOnPress = true};

const TimedFrameStyle kFrame{
    .family = kFamily,
    .gates = kCourses,
    .play = &GameSence406::createScene,
    .gateList = [](int course, bool) { return Game406GateSence::createScene(course); },
    .perPage = 1,
    .panel = {.success = {"game406_game_success.png", "game406_game_success.mp3"},
              .finish = {"game406_game_finish.png", "game406_game_finish.mp3"},
              .fail = {"game406_game_fail.png", "game406_game_fail.mp3"},
              .pictureScale = 1,
              .main = {"game406_btn_main.png", percent(32, 36)},
              .retry = {"game406_btn_retry.png", percent(50, 36)},
              .next = {"game406_btn_start.png", percent(68, 36)}},
    .backButtonOutlastsPlay = true};

}  // namespace

ScenePtr Game406GateSence::createScene(int itemNo) {
  return createListGate(kList, itemNo);
}

GameSence406::GameSence406(int id) : PhysicsScreen(kFrame, id) {
  startMusic({concat("bgmusic_game406_", gate(), ".mp3")});
  rememberItem(406, gate());
  addBackButton(kBackButtonPlace, {.scale = 0.9f, .z = kFrameZ});
  addCounter(this, "game406_game_gate.png", gate(), 91, 20);
  // Kept in a member because coinTaken() rewrites its text; the gate counter stays as it is.
  moneyLabel_ = addCounter(this, "game406_game_money.png", 0, 82, 20);

  const TileMap map = loadMap();
  game_ = Runner::create(map, *this);
  // A null game skips both play() and the drawing, so hero_ stays null and coins_ empty.
  if (game_) loadTmxObjs(map);
}

void GameSence406::loadTmxObjs(const TileMap& map) {
  PhysicsFrame* const frame = play(*game_, kTickSeconds);
  // The centres lie one view width apart, from the middle of the first view, for as long as they
  // are left of 16000.
  for (Vec2 place = kViewCentre; place.x < kWorldSize.width; place.x += kViewSize.width) {
    frame->addSprite("game406_gamebg1.png", place, {.z = -1});
  }
  frame->add(std::make_unique<TileMapNode>(map, std::vector<std::string_view>{"roads"}));

  for (const Runner::Piece& road : game_->roads()) {
    // Kinds count from 1 and the array from 0: kind 1 is "alone" and kind 4 is "right". A kind
    // outside 1 to 4 would read beyond the array.
    frame->addSprite(concat("game406_road_", kRoadNames[road.kind - 1], ".png"), road.centre, {.z = 1});
  }
  for (const Runner::Piece& enemy : game_->enemies()) {
    const std::string frames = concat("game406_enemy", enemy.kind, '_');
    runAnimRepeatForever(frame, enemy.centre,
                         {.prefix = frames, .count = 4, .secondsPerFrame = 0.2f, .z = 1});
  }
  for (const Runner::Coin& coin : game_->coins()) {
    // Pushed in the order of coins(), because coinTaken() uses the game's index to find the
    // sprite.
    coins_.push_back(frame->addSprite("game406_goldanim.png", coin.centre, {.scale = 0.8f, .z = 1}));
    spinCoin(coins_.back());
  }
  frame->addSprite("game406_finish_tag.png", game_->flag(), {.scale = 0.5f, .z = 1});

  hero_ = frame->addSpriteFor(game_->hero(), "game406_run_1.png", {.z = 2});
  loopFrames(hero_, "game406_run_", 9, 0.1f);
  frame->follow(game_->hero(), kWorldSize);
}

void GameSence406::playTouchBegan(const Touch&) {
  // jump() is false when the hero cannot jump, so such a tap stays silent.
  if (game_->jump()) audio().playEffect("game406_ef_jump.mp3");
}

void GameSence406::coinTaken(std::size_t index) {
  // The slot is emptied rather than erased, since erasing would shift the indexes of the later
  // coins.
  Sprite* const coin = std::exchange(coins_[index], nullptr);
  audio().playEffect("game406_ef_eat.mp3");
  moneyLabel_->setText(int2str(game_->money()));
  // Needs the coin's position, so the sprite is removed only afterwards.
  playAddPointAnimam(coin->position());
  coin->removeFromParent();
}

void GameSence406::playAddPointAnimam(Vec2 place) {
  moveUpAndRemovSelf(level()->addSprite("game406_money100.png", place, {.scale = 0.5f, .z = 3}));
}

void GameSence406::heroDied() {
  audio().playEffect("game406_ef_die.mp3");
  hero_->setVisible(false);
  // The unseen body may still slide off the enemy that it met.
  level()->stopFollowing();
  // Placed by the body's position in the world, because the burst is a child of the level and not
  // of the hidden hero.
  runAnimOnce(level(), game_->positionOf(game_->hero()), puff(0.15f, {.z = 2}));
}

// Plays only the flag's own sound; the panel's pictures and sounds are named in kFrame.
void GameSence406::flagPassed() {
  audio().playEffect("game406_ef_finish.mp3");
}

}  // namespace park
