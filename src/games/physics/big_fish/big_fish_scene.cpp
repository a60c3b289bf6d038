/*
 * Shows a Sea on the screen and passes the child's touches to it. The sea decides about eating,
 * growing, winning and losing and reports it through Sea::Listener; the methods here answer with
 * sounds, short animations and changes to the sprites. The constructor builds the top bar first,
 * then the sea, then a sprite for each of its fish. Pictures that belong to the sea go into
 * level(), while the bar and its badge are children of the screen itself.
 */
#include "games/physics/big_fish/big_fish_scene.h"

namespace park {
namespace {

const TimedFrameStyle kFrame{.family = 103,
                             .gates = GameSence103::kGates,
                             .play = &GameSence103::createScene,
                             .gateList = &Game103GateSence::createScene};

constexpr int kPassingZ = 3;
constexpr Vec2 kAboveHero{0, 50};

/// Plays the frames on a new sprite, which then fades away.
void runAnimAndFade(Node* parent, Vec2 place, const FrameAnimation& animation) {
  // With 5 frames of 0.15 s the animation takes 0.75 s, and the fade adds 0.2 s. The removal comes
  // last, since no handle is kept to take the sprite away later.
  parent->addSprite(concat(animation.prefix, "1.png"), place, {.scale = animation.scale, .z = animation.z})
      ->run(sequence({animate(numberedFrames(animation.prefix, animation.count), animation.secondsPerFrame),
                      fadeOut(0.2f), removeSelf()}));
}

/// Of the cloud that is left of an eaten fish, by its kind or the hero's level.
float cloudScale(int size) {
  // Kind 1 leaves a cloud of scale 0.3, kind 5 one of 0.7.
  return 0.2f + 0.1f * static_cast<float>(size);
}

void face(b2Body& fish, Side side) {
  // The pictures look to the right, so a fish that faces left is mirrored. The cast relies on the
  // body's node being the Sprite that addSpriteFor gave it.
  static_cast<Sprite*>(PhysicsFrame::nodeOf(fish))->setFlippedX(side == Side::Left);
}

}  // namespace

const GateGridStyle kBigFishGrid{
    .family = 103,
    .gates = GameSence103::kGates,
    .iconScale = 0.8f,
    .places = {percent(13, 30), percent(28, 26), percent(24, 60), percent(44, 62), percent(37, 45),
               percent(44, 32), percent(58, 32), percent(67, 42), percent(59, 62), percent(76, 73),
               percent(74, 55), percent(88, 50)},
    .play = &GameSence103::createScene};

GameSence103::GameSence103(int id) : PhysicsScreen(kFrame, id) {
  startMusic({"bgmusic_game103.mp3", 0.5f});
  addTopBar();
  addBackButton(percent(93, 73));

  sea_ = Sea::create(loadMap(), rng(), *this);
  if (!sea_) return;
  initData();
  Sprite* const message =
      level()->addSprite(concat("game103_message_", gate(), ".png"), hero_->position() + Vec2{0, 100},
                         {.scale = 0.6f, .z = kPassingZ});
  blinkAndRemoveSelf(message, 2, 6);
}

void GameSence103::addTopBar() {
  addSprite("game_top.png", percent(50, 90), {.z = kFrameZ});
  addBadge(this, "game_gate.png", gate(), percent(12, 89.5f),
           {.scale = {0.5f, 0.55f}, .z = kFrameZ, .numberOffset = percent(1.2f, 0)});
  scoreBar_ = addLongBar(this, percent(50, 89), kFrameZ);
  scoreBar_->setPercentage(0);
  levelBadge_ = addSprite("game103_top_bird_1.png", percent(89, 89.5f), {.scale = 0.6f, .z = kFrameZ});
}

void GameSence103::initData() {
  play(*sea_, Sea::kTickSeconds);
  level()->addSprite("game103_gamebg.png", {0, 0}, {.z = -1, .anchor = Vec2{0, 0}});
  hero_ = addFish(sea_->hero().body(), "game103_hero_", 3, {.scale = Game103Hero::scaleAt(1), .z = 2});
  for (const Game103Enemy& enemy : sea_->enemies()) {
    const FishKind& kind = enemy.kind();
    addFish(enemy.body(), concat("game103_enemy", kind.number, "_"), kind.frames,
            {.scale = kind.scale, .z = 1});
  }
  // The fish chose their sides when the sea was built; this shows them before the first tick. It
  // needs every sprite in place, as it looks up the node of each body.
  turnFish();
  level()->follow(sea_->hero().body(), Sea::kSize);
}

Sprite* GameSence103::addFish(b2Body& body, std::string_view prefix, int frames, const Placement& placement) {
  Sprite* const fish = level()->addSpriteFor(body, concat(prefix, "1.png"), placement);
  loopFrames(fish, prefix, frames, 0.2f);
  return fish;
}

void GameSence103::turnFish() {
  face(sea_->hero().body(), sea_->hero().facing());
  for (const Game103Enemy& enemy : sea_->enemies()) face(enemy.body(), enemy.facing());
}

// Runs while the sea still holds the eaten fish, so its position can be read, and after its points
// were added, so the bar shows the new score.
void GameSence103::enemyEaten(const Game103Enemy& enemy) {
  const Vec2 place = sea_->positionOf(enemy.body());
  audio().playEffect("ef_eat_enemy.mp3");
  runEnemyDieAnim(place, enemy.kind().number);
  showRising(concat("game103_point_", enemy.kind().points, ".png"), place, 0.5f);
  updateProgess();
}

void GameSence103::runEnemyDieAnim(Vec2 place, int kind) {
  runAnimAndFade(level(), place,
                 {.prefix = concat("game103_enemydie", kind, "_"),
                  .count = 5,
                  .secondsPerFrame = 0.15f,
                  .scale = cloudScale(kind)});
}

void GameSence103::updateProgess() {
  // Starting from a float avoids integer division: 30 of 120 points give 25. The last fish can
  // carry the value past 100.
  scoreBar_->setPercentage(100.0f * sea_->hero().score() / sea_->targetScore());
}

void GameSence103::heroUpdate() {
  const int level = sea_->hero().level();
  audio().playEffect("ef_update.mp3");
  updateTop(level);
  hero_->setScale(Game103Hero::scaleAt(level));
  heroBlink(1, 5);
  showRising("game103_update.png", hero_->position() + kAboveHero, 0.9f);
}

void GameSence103::updateTop(int level) {
  // Added to the screen and not to level(), which follows the hero, so that the burst stays on the
  // badge.
  runAnimAndFade(this, levelBadge_->position(), boom(0.1f, {.scale = 0.4f, .z = kPassingZ}));
  levelBadge_->setTexture(concat("game103_top_bird_", level, ".png"));
  levelBadge_->run(blink(5, 15));
}

void GameSence103::targetReached() {
  audio().playEffect("ef_enough.mp3");
  showRising("game103_enough.png", hero_->position() + kAboveHero, 0.8f);
}

void GameSence103::heroEaten() {
  audio().playEffect("ef_eat_hero.mp3");
  runHeroDieAnim();
}

void GameSence103::runHeroDieAnim() {
  runAnimAndFade(level(), hero_->position(),
                 {.prefix = "game103_smoke",
                  .count = 6,
                  .secondsPerFrame = 0.15f,
                  .scale = cloudScale(sea_->hero().level())});
  // A blink would show the hero again.
  for (const TaskHandle& blinking : heroBlinks_) blinking.stop();
  // Hidden and not removed, because turnFish looks up the sprite of the hero's body.
  hero_->setVisible(false);
}

void GameSence103::pickupAppeared(const Game103Eat& pickup) {
  const bool freezes = pickup.type == Game103Eat::Type::Freeze;
  level()->addSpriteFor(*pickup.body, freezes ? "game103_eat_time.png" : "game103_eat_wudi.png",
                        {.scale = 0.5f, .z = 1});
}

void GameSence103::pickupTaken(Game103Eat::Type type) {
  playClick();
  // 80 blinks in 20 s make four a second, for as long as the spell lasts.
  if (type == Game103Eat::Type::Invincibility) heroBlink(Sea::kInvincibleSeconds, 80);
}

void GameSence103::heroBlink(float seconds, int blinks) {
  // The handle is kept because blinks can overlap, and runHeroDieAnim must stop them all.
  heroBlinks_.push_back(hero_->run(blink(seconds, blinks)));
}

void GameSence103::showRising(std::string_view picture, Vec2 place, float scale) {
  moveUpAndRemovSelf(
      level()->addSprite(picture, place, {.scale = scale, .z = kPassingZ, .anchor = kBottomCentre}));
}

}  // namespace park
