/*
 * Shows one gate of the platformer and passes the child's touches to it. The constructor builds
 * the controls, then the game, then the sprites for the game's bodies. From there touches go down
 * to the Platformer as walk, jump and fire, and its events come back through the Listener methods,
 * which change pictures, play sounds and refresh the labels. The labels take their numbers from
 * the game, which stays the one owner of lives and money; lives pass from gate to gate through the
 * settings.
 */
#include "games/physics/platformer/platformer_scene.h"

#include <algorithm>

#include "engine/tilemap/tile_map_node.h"
#include "games/physics/frame/level_pictures.h"

namespace park {
namespace {

constexpr int kGates = 12;
constexpr int kTunes = 4;
constexpr float kTickSeconds = 0.03f;
/// The map is six pixels higher than the view, but the camera moves only sideways.
constexpr Size kScrolledArea{8046, kViewSize.height};

constexpr std::string_view kLivesKey = "game104_lifeNum";
constexpr int kFreshLives = 2;
constexpr int kMostLives = 9999;

constexpr float kButtonScale = 0.9f;
constexpr int kFigureZ = 2;

const TimedFrameStyle kFrame{.family = 104,
                             .gates = kGates,
                             .play = &GameSence104::createScene,
                             .gateList = &Game104GateSence::createScene};

// The start of a picture's name, up to the frame number. It contains the direction, so a turn
// needs a new loop of frames and not just another frame.
std::string enemyFrames(const Game104Enemy& enemy) {
  return concat("game104_enemy", enemy.kind().number, '_', nameOf(enemy.direction()), '_');
}

}  // namespace

// There are twelve places for the twelve gates, so a change of kGates needs a change of this list
// too.
const GateGridStyle kPlatformerGrid{
    .family = 104,
    .gates = kGates,
    .iconScale = 0.8f,
    .places = {percent(13, 57), percent(20, 73), percent(26, 60), percent(29, 45), percent(35, 36),
               percent(44, 33), percent(50, 45), percent(55, 55), percent(57, 32), percent(71, 29),
               percent(84, 42), percent(78, 64)},
    .play = &GameSence104::createScene};

GameSence104::GameSence104(int id) : PhysicsScreen(kFrame, id) {
  // The tunes repeat in order: gate 4 gives 3 % 4 + 1 = 4, and gate 5 gives 4 % 4 + 1 = 1.
  startMusic({concat("bgmusic_game104_", (gate() - 1) % kTunes + 1, ".mp3"), 0.5f});
  addBackground("game104_gamebg.png");
  // A stored count of zero or less still starts the gate with one life, and a missing one with
  // two.
  const int lives = std::clamp(settings().getInt(kLivesKey, kFreshLives), 1, kMostLives);
  // The labels must exist before the game can report to this listener, since its events write to
  // them.
  addControls(lives);

  const TileMap map = loadMap();
  game_ = Platformer::create(map, lives, *this);
  // A map from which no game can be made leaves game_ null, and the level is then not shown.
  if (game_) loadTmxObjs(map);
}

void GameSence104::addControls(int lives) {
  addCounter(this, "game104_game_gate.png", gate(), 91);
  lifeLabel_ = addCounter(this, "game104_game_life.png", lives, 81);
  moneyLabel_ = addCounter(this, "game104_game_money.png", 0, 71);

  const Placement button{.scale = kButtonScale, .z = kFrameZ};
  leftButton_ = addSprite("game104_gamebtn_left.png", percent(10, 11), button);
  rightButton_ = addSprite("game104_gamebtn_right.png", percent(25, 11), button);
  jumpButton_ = addSprite("game104_gamebtn_jump.png", percent(90, 11), button);
  fireButton_ = addSprite("game104_gamebtn_fire.png", percent(75, 11), button);
  addBackButton();
}

void GameSence104::loadTmxObjs(const TileMap& map) {
  PhysicsFrame* const frame = play(*game_, kTickSeconds);
  frame->add(
      std::make_unique<TileMapNode>(map, std::vector<std::string_view>{"enemybacks", "enemys", "eats"}));
  for (b2Body* const gold : game_->golds()) {
    spinCoin(frame->addSpriteFor(*gold, "game104_goldanim.png", {.z = kFigureZ}));
  }
  for (const Game104Enemy& enemy : game_->enemies()) {
    frame->addSpriteFor(enemy.body(), enemyFrames(enemy) + "1.png", {.z = kFigureZ});
  }
  hero_ = frame->addSpriteFor(game_->hero().body(), "game104_hero_right_1.png", {.z = kFigureZ});
  // hero_ has only a still picture so far. Calling the event by hand starts the frames that fit
  // his first state, and it must follow the assignment of hero_, which it uses.
  heroChanged();
  frame->follow(game_->hero().body(), kScrolledArea);
}

void GameSence104::playTouchBegan(const Touch& touch) {
  if (leftButton_->contains(touch.point)) {
    answer(leftButton_, "ef_gamebtn.mp3");
    game_->walk(Side::Left);
  } else if (rightButton_->contains(touch.point)) {
    answer(rightButton_, "ef_gamebtn.mp3");
    game_->walk(Side::Right);
  } else if (jumpButton_->contains(touch.point)) {
    // The game may refuse a jump or a shot, and the button then gives neither sound nor movement.
    // The walking buttons answer in any case.
    if (game_->jump()) answer(jumpButton_, "ef_jump.mp3");
  } else if (fireButton_->contains(touch.point)) {
    if (game_->heroFire()) answer(fireButton_, "ef_fire.mp3");
  }
}

void GameSence104::playTouchEnded(const Touch& touch) {
  // Lifting a finger from the jump or fire button leaves the walk alone, so the child can hold a
  // direction with one hand and jump with the other.
  if (leftButton_->contains(touch.point) || rightButton_->contains(touch.point)) game_->stopWalking();
}

void GameSence104::answer(Sprite* button, std::string_view sound) {
  audio().playEffect(sound);
  scaleOnce(button, kButtonScale);
}

// Stores the lives with which the next gate begins. A win with 5 keeps 5, a win with 1 is raised
// to 2, and any other outcome counts as 0 and so gives 2 as well.
void GameSence104::resultShown() {
  PhysicsScreen::resultShown();
  const int livesKept = outcome() == Outcome::Won ? game_->lives() : 0;
  settings().setInt(kLivesKey, std::max(livesKept, kFreshLives));
}

void GameSence104::heroChanged() {
  const Side facing = game_->hero().facing();
  // A loop left running would go on replacing the still picture of a jump or a hurt.
  hero_->stopAllActions();
  switch (game_->hero().state()) {
    case Game104Hero::State::OnGround:
      return loopFrames(hero_, concat("game104_hero_", nameOf(facing), '_'), 4, 0.1f);
    case Game104Hero::State::Jumping:
      return hero_->setPicture(concat("game104_hero_jump_", nameOf(facing), ".png"));
    case Game104Hero::State::Hurt:
      // The hurt picture is named after the side to which he is thrown, which is opposite to the
      // one he faces.
      return hero_->setPicture(concat("game104_hero_hurt_", nameOf(opposite(facing)), ".png"));
  }
}

void GameSence104::heroLostLife() {
  updateLifeLabel("game104_life_remove.png");
  // The last life makes no sound here, as heroDied() has one of its own.
  if (game_->lives() > 0) audio().playEffect("ef_hurt.mp3");
}

void GameSence104::heroGainedLife() {
  audio().playEffect("ef_add.mp3");
  updateLifeLabel("game104_life.png");
}

// Reads the count from the game, so the game must change its lives before it reports the event.
void GameSence104::updateLifeLabel(std::string_view picture) {
  const Placement placement{.scale = 0.8f, .z = kFigureZ, .anchor = kBottomCentre};
  moveUpAndRemovSelf(level()->addSprite(picture, game_->heroPosition(), placement));
  lifeLabel_->setText(int2str(game_->lives()));
}

void GameSence104::heroDied() {
  audio().playEffect("ef_die.mp3");
  burst(game_->heroPosition(), 0.5f);
  // The sprite is hidden and not removed, so hero_ stays usable for a later heroChanged().
  hero_->setVisible(false);
}

void GameSence104::doorReached() {
  audio().playEffect("ef_win.mp3");
}

void GameSence104::goldEaten() {
  audio().playEffect("ef_eat.mp3");
}

void GameSence104::pointsEarned(int points, Vec2 place) {
  playAddPointAnimam(place, points);
  moneyLabel_->setText(int2str(game_->money()));
}

// The points are part of the picture's name: 20 shows game104_fen20.png. A new value in the table
// of enemies needs a picture to match.
void GameSence104::playAddPointAnimam(Vec2 place, int points) {
  const Placement placement{.scale = 0.5f, .z = kFigureZ + 1, .anchor = kBottomCentre};
  moveUpAndRemovSelf(level()->addSprite(concat("game104_fen", points, ".png"), place, placement));
}

void GameSence104::enemyChanged(const Game104Enemy& enemy) {
  Node* const sprite = PhysicsFrame::nodeOf(enemy.body());
  sprite->stopAllActions();
  // An enemy at rest gets no new loop and stands still on the frame it had reached.
  if (enemy.isActive()) loopFrames(sprite, enemyFrames(enemy), enemy.kind().frames, 0.15f);
}

void GameSence104::enemyDied(Vec2 place) {
  burst(place, 0.3f);
}

void GameSence104::burst(Vec2 place, float scale) {
  runAnimOnce(level(), place, boom(0.2f, {.scale = scale, .z = kFigureZ}));
}

void GameSence104::enemyFired(b2Body& bullet) {
  level()->addSpriteFor(bullet, "game104_enemy_buttle.png", {.scale = 0.5f, .z = kFigureZ});
}

void GameSence104::heroFired(b2Body& bullet) {
  Sprite* const sprite =
      level()->addSpriteFor(bullet, "game104_hero_buttle_right1.png", {.scale = 0.5f, .z = kFigureZ});
  loopFrames(sprite, "game104_hero_buttle_right", 4, 0.1f);
}

void GameSence104::bulletHit(Vec2 place) {
  runAnimOnce(level(), place, fog(0.15f, {.scale = 0.9f, .z = kFigureZ}));
  audio().playEffect("ef_buttledie.mp3");
}

void GameSence104::bulletFell() {
  audio().playEffect("ef_buttledie.mp3");
}

}  // namespace park
