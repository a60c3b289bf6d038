/*
 * Shows one orchard level, passes taps on to the game and plays what the game reports. While no
 * card is open, taps go to the walk, jump and slot buttons; otherwise they go to the card. When a
 * card closes, its fruit flies to a free slot, and only on landing does the game put it away. The
 * game's card therefore outlasts the visible one, which keeps the controls blocked during the
 * flight. The level list and its style are set up here as well.
 */
#include "games/physics/orchard/orchard_scene.h"

#include <utility>

#include "common/choosers/bookmarks.h"
#include "common/choosers/list_gate.h"
#include "games/physics/frame/level_pictures.h"

namespace park {
namespace {

constexpr int kLevels = 10;
constexpr Size kWorldSize{1600, 1600};
constexpr float kButtonScale = 0.8f;
constexpr std::array<Vec2, Orchard::kSlots> kSlotPlaces{percent(45, 8), percent(58, 8), percent(71, 8)};

ScenePtr openLevel(int level) {
  return GameSence410::createScene(level, false);
}

void addLevelRow(ListView* list, int level) {
  addListRow(list, {.picture = concat("game410_gateicon_", level, ".png"), .scale = 0.7f});
}

const ListGateStyle kList{.sceneName = "Game410GateSence",
                          .music = {"bgmusic_game410_gate.mp3"},
                          .background = "game410_gatebg.png",
                          .backButton = "btn_fallback.png",
                          .rows = kLevels,
                          .addRow = &addLevelRow,
                          .open = &openLevel};

constexpr ResultPanelStyle::Look kWon{"game410_game_success.png", "game410_game_success.mp3"};

// Success and finish share one look, so the last level ends with the same picture and sound as the
// others.
const TimedFrameStyle kFrame{.family = 410,
                             .gates = kLevels,
                             .play = &openLevel,
                             .gateList = [](int level, bool) { return Game410GateSence::createScene(level); },
                             .perPage = 1,
                             .panel = {.success = kWon,
                                       .finish = kWon,
                                       .pictureScale = 1,
                                       .main = {"game410_btn_main.png", percent(32, 36)},
                                       .retry = {"game410_btn_retry.png", percent(50, 36)},
                                       .next = {"game410_btn_start.png", percent(68, 36)}},
                             .backButtonOutlastsPlay = true,
                             .storesProgress = false};

std::string blockPicture(int kind) {
  return kind == Orchard::kBox ? "game410_tiles_box.png" : concat("game410_tiles_road", kind, ".png");
}

}  // namespace

ScenePtr Game410GateSence::createScene(int itemNo) {
  return createListGate(kList, itemNo);
}

GameSence410::GameSence410(int id) : PhysicsScreen(kFrame, id) {
  startMusic({"bgmusic_game410.mp3"});
  rememberItem(410, gate());
  addBackground("game410_gamebg.png");
  addControls();

  game_ = Orchard::create(loadMap(), *this);
  // The controls are already in place, so the screen keeps its back button when the level cannot
  // be made. The game pointer then stays null.
  if (!game_) return;
  loadTmxObjs();
  if (gate() == 1) audio().playEffect("game410_tishi.mp3");
}

void GameSence410::addControls() {
  addBackButton(kBackButtonPlace, {.scale = 0.9f, .z = kFrameZ});
  addCounter(this, "game410_game_gate.png", gate(), 91);
  addSprite("game410_game_bottom_bg.png", percent(50, 8), {.z = kFrameZ});

  const Placement button{.scale = kButtonScale, .z = kFrameZ};
  leftButton_ = addSprite("game410_gamebtn_left.png", percent(8, 8), button);
  rightButton_ = addSprite("game410_gamebtn_right.png", percent(20, 8), button);
  jumpButton_ = addSprite("game410_gamebtn_jump.png", percent(92, 8), button);
  for (int slot = 0; slot < Orchard::kSlots; ++slot) {
    slots_[slot].frame = addSprite("game410_djbg.png", kSlotPlaces[slot], {.scale = 0.3f, .z = kFrameZ});
  }
}

void GameSence410::loadTmxObjs() {
  PhysicsFrame* const frame = play(*game_, Orchard::kTickSeconds);
  for (const Orchard::Block& block : game_->blocks()) {
    frame->addSprite(blockPicture(block.kind), block.centre, {.scale = 0.5f, .z = 1});
  }
  // The sprites are added in the order of the game's fruits, because fruitReached() uses the
  // game's index to find them.
  for (const Orchard::Fruit& fruit : game_->fruits()) {
    fruits_.push_back(
        frame->addSprite(fruitFile(fruit.number, ".png"), fruit.centre, {.scale = 0.25f, .z = 1}));
    scaleBigToSmallRepeat(fruits_.back());
  }
  hero_ = frame->addSpriteFor(game_->hero(), "game410_boyright1.png", {.scale = 0.5f, .z = 2});
  // This needs the hero's sprite, so it comes after its creation.
  face(Side::Right);
  frame->follow(game_->hero(), kWorldSize);
}

void GameSence410::playTouchBegan(const Touch& touch) {
  if (!game_->card()) return tapControls(touch.point);
  // While a fruit is flying, the game's card is still open but the node is gone, and the tap is
  // dropped.
  if (card_ && card_->tap(touch.point)) infoClose();
}

void GameSence410::playTouchEnded(const Touch& touch) {
  if (leftButton_->contains(touch.point) || rightButton_->contains(touch.point)) game_->stopWalking();
}

void GameSence410::tapControls(Vec2 point) {
  if (leftButton_->contains(point)) return walk(Side::Left, leftButton_);
  if (rightButton_->contains(point)) return walk(Side::Right, rightButton_);
  // The test of the button must come first, since jump() does not merely ask but makes the boy
  // jump.
  if (jumpButton_->contains(point) && game_->jump()) {
    audio().playEffect("game410_ef_jump.mp3");
    scaleOnce(jumpButton_, kButtonScale);
  }
  for (int slot = 0; slot < Orchard::kSlots; ++slot) {
    if (slots_[slot].frame->contains(point)) return tapSlot(slot);
  }
}

void GameSence410::walk(Side side, Sprite* button) {
  playClick();
  scaleOnce(button, kButtonScale);
  game_->walk(side);
  face(side);
}

void GameSence410::face(Side side) {
  loopFrames(hero_, concat("game410_boy", nameOf(side)), 6, 0.1f);
}

void GameSence410::tapSlot(int slot) {
  // The result panel is about to come, and would bury the card.
  if (!game_->isPlaying()) return;
  // Taking the fruit out also opens its card in the game, which showFruitInfo() relies on below.
  if (!game_->takeOut(slot)) return audio().playEffect("game410_wrong.mp3");
  // A filled slot has its sprite, because infoClose() sets the sprite before putAway() fills the
  // slot in the game.
  std::exchange(slots_[slot].fruit, nullptr)->removeFromParent();
  showFruitInfo();
}

void GameSence410::fruitReached(std::size_t index) {
  audio().playEffect("game410_ef_eat.mp3");
  runAnimOnce(level(), fruits_[index]->position(), puff(0.15f, {.scale = 0.5f, .z = 2}));
  // The sprite is hidden rather than removed, so that the list keeps its order and later indices
  // still fit.
  fruits_[index]->setVisible(false);
  showFruitInfo();
}

// The game's card must be open, as its number is read without a check. Both callers run after the
// game has opened it.
void GameSence410::showFruitInfo() {
  card_ = add(std::make_unique<FruitCard>(*game_->card()), {}, {.z = kFrameZ});
}

// With a free slot the fruit is sent flying and putAway() waits for the landing. With none, the
// fruit is put away at once and simply vanishes from play.
void GameSence410::infoClose() {
  std::exchange(card_, nullptr)->removeFromParent();
  const std::optional<int> slot = game_->freeSlot();
  if (!slot) return game_->putAway();

  // This is a new sprite on the screen itself, not in the scrolling level. It starts where the
  // card showed the fruit, so the picture seems to leave the card.
  Sprite* const fruit = addSprite(fruitFile(*game_->card(), ".png"), FruitCard::kFruitPlace, {.z = kFrameZ});
  slots_[*slot].fruit = fruit;
  smallAndMove(fruit, kSlotPlaces[*slot]);
}

void GameSence410::smallAndMove(Sprite* fruit, Vec2 target) {
  // The steps run one after the other: half a second of shrinking to 0.3, half a second of moving,
  // then the callback.
  fruit->run(sequence({scaleBy(0.5f, 0.3f), moveTo(0.5f, target), call([this] { smallAndMoveCallBack(); })}));
}

void GameSence410::smallAndMoveCallBack() {
  audio().playEffect("game410_ef_eat.mp3");
  // The game picks the slot again here. It is the one the sprite flew to, because the open card
  // has kept taps away from the slots meanwhile.
  game_->putAway();
}

}  // namespace park
