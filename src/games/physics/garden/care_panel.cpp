/*
 * Leads the child through three cares for one plant and then offers its name on two cards. ask
 * shows a button; a touch on it starts infoRun, which plays the tool's animation, objRunAnim then
 * grows the plant, and objRunAnimCallback asks for the next step. step_ picks the row of kCares
 * throughout, and null pointers mark what cannot be touched yet. After the last step the cards
 * appear and touches play the plant's sounds.
 */
#include "games/physics/garden/care_panel.h"

#include <array>
#include <utility>
#include <vector>

#include "games/physics/frame/level_pictures.h"

namespace park {
namespace {

struct Care {
  std::string_view button;
  /// The name of both its sheet and its sound.
  std::string_view animation;
  /// The frames through which the plant then grows.
  int firstFrame;
  // Inclusive. Each row goes on from the frame after the previous row's last, so the plant grows
  // without a jump.
  int lastFrame;
};

/// In the order of the steps.
constexpr std::array<Care, 3> kCares{{
    {"game402_gmbtn_water.png", "game402_anim_jiaoshui", 1, 4},
    {"game402_gmbtn_grass.png", "game402_anim_bacao", 5, 8},
    {"game402_gmbtn_worm.png", "game402_anim_zhuochong", 9, 13},
}};

constexpr Size kCareFrame{94, 100};
constexpr Size kWormFrame{44, 20};

/// In percent of the view. Three plants stand in pots.
float grassHeight(int plantId) {
  switch (plantId) {
    case 5:
      return 33;
    case 7:
      return 30;
    case 10:
      return 25;
    default:
      return 19;
  }
}

}  // namespace

CarePanel::CarePanel(int plantId) : plantId_(plantId) {
  addSprite("game402_game_infobg.png", kViewCentre, {.scale = {0.63f, 0.67f}});
  plant_ = addSprite(frameName(1), percent(30, 40));
  closeButton_ = addSprite("game402_gmbtn_close.png", percent(93, 88));
  // Must precede ask, whose spoken question it would otherwise cut off.
  audio().stopAllEffects();
  ask(Step::Water);
}

void CarePanel::touch(Vec2 point) {
  if (careButton_ && careButton_->contains(point)) return infoRun();
  // Null until the last step is done, so touches do nothing while a tool or the plant is moving.
  // Both cards are added together, so one check covers the two.
  if (!chineseCard_) return;
  if (chineseCard_->contains(point)) return say("cn");
  if (englishCard_->contains(point)) return say("en");
  if (plant_->contains(point)) say("call");
}

void CarePanel::ask(Step step) {
  step_ = step;
  const int index = static_cast<int>(step);
  // File numbers start at 1 while steps start at 0. The second number picks a variant at random:
  // the first question may be game402_info1_2.mp3.
  audio().playEffect(concat("game402_info", index + 1, "_", range_random(1, 3), ".mp3"));
  careButton_ = addSprite(kCares.at(index).button, percent(75, 50));
  scaleBigToSmallRepeat(careButton_);
}

void CarePanel::addGrass() {
  pest_ = addSprite("game402_grass.png", percent(36, grassHeight(plantId_)));
}

void CarePanel::addWorm() {
  pest_ = addSprite("game402_anim_chong.png", percent(30, 32));
  pest_->setTextureRect(Rect::of(kWormFrame));
  pest_->run(repeatForever(animateStrip(Rect::of(kWormFrame), 2, 0.25f)));
}

void CarePanel::infoRun() {
  const Care& care = kCares.at(static_cast<int>(step_));
  audio().stopAllEffects();
  playClick();
  audio().playEffect(concat(care.animation, ".mp3"));

  // Taken before the pest is removed below. Watering has no pest, so the tool goes 50 to the right
  // of the plant's position.
  const Vec2 place = pest_ ? pest_->position() : plant_->position() + Vec2{50, 0};
  // Nulling the pointer also keeps a second tap from starting the same care again.
  std::exchange(careButton_, nullptr)->removeFromParent();
  if (pest_) std::exchange(pest_, nullptr)->removeFromParent();

  Sprite* const tool = addSprite(concat(care.animation, ".png"), place);
  tool->setTextureRect(Rect::of(kCareFrame));
  // The three frames take 0.75 seconds. Only then does the plant start to grow, and the tool
  // removes itself.
  tool->run(
      sequence({animateStrip(Rect::of(kCareFrame), 3, 0.25f), call([this] { objRunAnim(); }), removeSelf()}));
}

void CarePanel::objRunAnim() {
  const Care& care = kCares.at(static_cast<int>(step_));
  std::vector<std::string> frames;
  // Watering, for instance, collects frames 1 to 4, which at 0.4 seconds each last 1.6 seconds.
  for (int frame = care.firstFrame; frame <= care.lastFrame; ++frame) frames.push_back(frameName(frame));
  plant_->run(sequence({animate(frames, 0.4f), call([this] { objRunAnimCallback(); })}));
}

// ask moves step_ on and adds the next button, and the pest that belongs to that step follows. The
// worm step adds no button, so careButton_ stays null and touches reach the cards.
void CarePanel::objRunAnimCallback() {
  switch (step_) {
    case Step::Water:
      ask(Step::Grass);
      return addGrass();
    case Step::Grass:
      ask(Step::Worm);
      return addWorm();
    case Step::Worm:
      audio().playEffect(concat("game402_obj", plantId_, "_cn.mp3"));
      chineseCard_ = addWordCard("cn", percent(75, 60));
      englishCard_ = addWordCard("en", percent(75, 30));
  }
}

Sprite* CarePanel::addWordCard(std::string_view language, Vec2 place) {
  const std::string word = texts().get(concat("game402_obj", language, "_", plantId_));
  Sprite* const card = addSprite("game402_objbtn_bg.png", place);
  scaleBigToSmallRepeat(card);
  // The label is added to the panel and not to the card, so it needs its own pulse to move along
  // with it.
  scaleBigToSmallRepeat(addLabel(word, place, {.size = 50}, {.scale = 0.5f}));
  return card;
}

void CarePanel::say(std::string_view voice) const {
  playAlone(concat("game402_obj", plantId_, "_", voice, ".mp3"));
}

std::string CarePanel::frameName(int frame) const {
  return concat("game402_obj", plantId_, "_", frame, ".png");
}

}  // namespace park
