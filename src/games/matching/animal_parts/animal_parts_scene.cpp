/*
 * Runs the animal list and a puzzle of three like stages: head, Chinese name, English name.
 * startStage sets out the options and makes the target blink; touches move an option through
 * hand_, and touchEnded compares the dropped option's animal with id_. A right one starts a burst,
 * after which actionAnimFinishCallback clears the options, puts the finished picture on the target
 * and starts the next stage or calls win. After that, touches turn the page or speak the names.
 */
#include "games/matching/animal_parts/animal_parts_scene.h"

#include <algorithm>
#include <array>

#include "common/choosers/bookmarks.h"
#include "common/choosers/list_gate.h"
#include "common/choosers/paging.h"
#include "games/matching/dragging/offer.h"

namespace park {
namespace {

constexpr int kAnimals = 25;
constexpr std::array<Vec2, suiPianNum> kOptionPlaces{percent(12, 20), percent(12, 50), percent(32, 20),
                                                     percent(32, 50)};
constexpr FrameAnimation kBurst = boom(0.12f, {.scale = 0.95f, .z = 3});

// Animal 3 with part "head" gives "game511_3-head.png".
std::string picture(int animal, std::string_view part) {
  return concat("game511_", animal, "-", part, ".png");
}

std::string voice(int animal, std::string_view language) {
  return concat("game511_", animal, "-", language, ".mp3");
}

void addAnimalRow(ListView* list, int animal) {
  Layout* const row = addListRow(list, {.picture = "game511_gate_listbg.png",
                                        .pressedPicture = "game511_gate_listbg_light.png",
                                        .scale = 0.55f});
  row->addSprite(picture(animal, "body"), row->size().centre(), {.scale = 0.4f});
}

constexpr ListGateStyle kAnimalList{
    .sceneName = "Game511GateSence",
    .music = {"bgmusic_game511_gate.mp3"},
    .background = "game511_gatebg.png",
    .backButton = "btn_fallback.png",
    .rows = kAnimals,
    .addRow = &addAnimalRow,
    .open = [](int animal) { return GameSence511::createScene(animal, false); }};

/// Counts one more play, and says whether it is the first.
bool countPlay() {
  constexpr std::string_view kKey = "game511_start_count";
  constexpr int kMostCounted = 1'000'000'000;
  // The clamp keeps the addition below from overflowing: at most 1,000,000,001 is stored, which
  // fits a 32-bit int and is read back as 1,000,000,000.
  const int earlierPlays = settings().getClamped(kKey, 0, kMostCounted);
  settings().setInt(kKey, earlierPlays + 1);
  return earlierPlays == 0;
}

void moveToTargetPoint(Sprite* sprite, Vec2 point) {
  // The pulsing is started by a call at the end of the sequence, so it begins when the glide of
  // 1.5 seconds is over.
  sprite->run(
      sequence({easeExponentialOut(moveTo(1.5f, point)), call([sprite] { scaleBigToSmallRepeat(sprite); })}));
}

}  // namespace

ScenePtr Game511GateSence::createScene(int itemNo) {
  return createListGate(kAnimalList, itemNo);
}

// countPlay stores a higher count whenever it is called, so it runs once for each scene and
// isFirstPlay_ keeps the answer. Turning to another animal builds a new scene, which is then no
// longer the first play.
GameSence511::GameSence511(int id)
    : Screen("GameSence511"), id_(std::clamp(id, 1, kAnimals)), isFirstPlay_(countPlay()) {
  audio().stopMusic();
  rememberItem(511, id_);
  addBackground("game511_gamebg.png");
  backButton_ = addSprite("btn_fallback.png", kBackButtonPlace, {.scale = 0.9f});
  prevButton_ = addSprite("tumblekin_btn_prev.png", percent(10, 8), {.visible = false});
  nextButton_ = addSprite("tumblekin_btn_next.png", percent(90, 8), {.visible = false});
  cnBox_ = addSprite("game511_question_cn.png", percent(87, 50));
  enBox_ = addSprite("game511_question_en.png", percent(87, 20));
  animalSprite_ = addSprite(picture(id_, "body"), percent(60, 40), {.scale = 0.8f});
  // Has to come last: it blinks the target, and the three possible targets are null until the
  // lines above have created them.
  startStage(Stage::Head);
}

void GameSence511::startStage(Stage stage) {
  // Set first, because addMoveSprites, target and the prompt below all depend on the stage.
  stage_ = stage;
  addMoveSprites();
  blink(target());
  if (isFirstPlay_) audio().playEffect(concat("game511_ask", static_cast<int>(stage), ".mp3"));
}

void GameSence511::addMoveSprites() {
  // The stage can be completed only if id_ is among the offered animals, since touchEnded accepts
  // no other.
  const Offer offer = initNumArray(id_, 1, kAnimals, rng());
  for (int slot = 0; slot < suiPianNum; ++slot) {
    options_.push_back({offer[slot], addSprite(picture(offer[slot], partName()), kOptionPlaces[slot])});
  }
}

Sprite* GameSence511::target() const {
  if (stage_ == Stage::Head) return animalSprite_;
  return stage_ == Stage::Chinese ? cnBox_ : enBox_;
}

std::string_view GameSence511::partName() const {
  if (stage_ == Stage::Head) return "head";
  return stage_ == Stage::Chinese ? "cn" : "en";
}

void GameSence511::touchBegan(const Touch& touch) {
  if (backButton_->contains(touch.point)) return keyback();
  // Until the game is won, a touch can only go back or pick up an option; the page buttons are
  // still hidden and are not tested.
  if (stage_ != Stage::Won) return pickUpAt(touch);
  if (prevButton_->contains(touch.point)) return turnPage(-1);
  if (nextButton_->contains(touch.point)) return turnPage(1);
  speakAt(touch.point);
}

void GameSence511::pickUpAt(const Touch& touch) {
  const auto hit = std::ranges::find_if(
      options_, [&](const Option& option) { return option.sprite->contains(touch.point); });
  if (hit == options_.end()) return;
  if (stage_ == Stage::Head) {
    playIfWanted("game511_clickobj.mp3");
  } else {
    // Speaks the name on the touched option, right or wrong, so the child can listen before
    // choosing.
    interruptIfWanted(voice(hit->animal, partName()));
  }
  hand_.pickUp(hit->sprite, touch);
}

void GameSence511::speakAt(Vec2 point) {
  if (animalSprite_->contains(point) || cnBox_->contains(point)) return interruptIfWanted(voice(id_, "cn"));
  if (enBox_->contains(point)) interruptIfWanted(voice(id_, "en"));
}

void GameSence511::touchEnded(const Touch& touch) {
  Sprite* const dropped = hand_.drop(touch);
  if (!dropped || !dropped->boundingBox().intersects(target()->boundingBox())) return;
  // The search always finds the sprite: hand_ is given sprites from options_ alone, and it lets go
  // before that list is cleared.
  if (std::ranges::find(options_, dropped, &Option::sprite)->animal != id_) {
    interruptIfWanted(concat("game511_wrong", range_random(1, 4), ".mp3"));
  } else if (!isBursting_) {
    // Options can still be dragged during the burst. Without the check of isBursting_, a second
    // right drop would run the callback twice and skip a stage.
    playAnim();
  }
}

void GameSence511::keyback() {
  playClick();
  replaceScene(Game511GateSence::createScene(id_), Transition::FadeDown);
}

void GameSence511::turnPage(int step) {
  interruptIfWanted("ef_btn.mp3");
  // The animals form a ring, so the one after 25 is 1.
  replaceScene(createScene(wrappedStep(id_, step, kAnimals), false), pageTurn(step));
}

void GameSence511::playAnim() {
  isBursting_ = true;
  runAnimOnce(this, target()->position(), kBurst);
  // The scene waits exactly as long as the burst lasts, so the picture changes when it is over.
  run(after(kBurst.seconds(), [this] { actionAnimFinishCallback(); }));
}

void GameSence511::actionAnimFinishCallback() {
  isBursting_ = false;
  // The child may hold an option at this moment, so the hand must let go before the sprites are
  // removed.
  hand_.letGo();
  for (const Option& option : options_) option.sprite->removeFromParent();
  options_.clear();

  // Spoken praise would talk over the next prompt.
  const bool promptFollows = isFirstPlay_ && stage_ != Stage::English;
  // When a prompt follows, the fixed sound is used; otherwise one of eight numbered clips is drawn
  // at random.
  playIfWanted(promptFollows ? "game511_right.mp3" : concat("game511_right", range_random(1, 8), ".mp3"));

  // target() depends on stage_, so the blinking must stop and the picture change before the stage
  // moves on.
  stopBlinking(target());
  // The head stage swaps the body for the "full" picture; the name stages put the right name's own
  // picture on its box.
  target()->setTexture(picture(id_, stage_ == Stage::Head ? "full" : partName()));

  if (stage_ == Stage::English) return win();
  startStage(stage_ == Stage::Head ? Stage::Chinese : Stage::English);
}

void GameSence511::win() {
  // From here on touchBegan picks up nothing and tests the page buttons, which are shown below.
  stage_ = Stage::Won;
  moveToTargetPoint(animalSprite_, percent(50, 40));
  moveToTargetPoint(cnBox_, percent(20, 40));
  moveToTargetPoint(enBox_, percent(80, 40));
  prevButton_->setVisible(true);
  nextButton_->setVisible(true);
}

}  // namespace park
