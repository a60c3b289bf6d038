/*
 * Builds the poem list and the quiz that it opens. The quiz lays out one slot and one shuffled
 * loose label for each character. A touch tries the buttons in controls_ first, then picks up a
 * loose label; when the finger lifts, release ends the drag and changeAnswerState asks the board
 * about the slot underneath. slots_ is filled in the order of the poem's characters, so a position
 * in it is the slot number that the board expects. A right drop takes the label out of
 * looseLabels_, and the last one replaces the play buttons with those of the result panel.
 */
#include "games/learning/poems/poem_quiz_scene.h"

#include <algorithm>
#include <utility>

#include "common/choosers/bookmarks.h"
#include "common/choosers/list_gate.h"
#include "games/learning/poems/recitation_scene.h"

namespace park {
namespace {

constexpr Color kLooseColor{247, 245, 208};
constexpr int kMarkZ = 2;
constexpr int kTopZ = 3;

/// From a slot to the place where the loose character of the same number starts.
constexpr Vec2 kLooseOffset = percent(49, 16);

struct SlotGrid {
  /// In percent of the view.
  float left;
  float step;
  float slotScale;
  float fontSize;
};

// Lines of up to five characters get larger slots, longer ones a tighter grid. Five characters end
// at 10 + 8 * 4 = 42 percent of the width, seven at 7 + 6 * 6 = 43, so both leave the right half
// to the loose characters.
constexpr SlotGrid gridFor(const Poem& poem) {
  return poem.lineLength <= 5 ? SlotGrid{10, 8, 0.58f, 30} : SlotGrid{7, 6, 0.47f, 25};
}

Vec2 slotPlace(const Poem& poem, int index) {
  const SlotGrid grid = gridFor(poem);
  const int line = index / poem.lineLength;
  const int column = index % poem.lineLength;
  return percent(grid.left + grid.step * column, 52 - 13 * line);
}

// The row number serves directly as the poem's id, here and in `open`, so both rely on rows that
// count from 1.
void addPoemRow(ListView* list, int row) {
  const Poem poem(row);
  Layout* const item = addListRow(list, {.picture = "game401_gate_listbg.png",
                                         .pressedPicture = "game401_gate_listbg_light.png",
                                         .scale = {0.5f, 0.55f}});
  const Size size = item->size();
  item->addLabel(int2str(row), size.percent(7, 80), {.size = 15}, {.anchor = kLeftMiddle});
  item->addLabel(poem.title, size.percent(51, 62), {.size = 20});
  item->addLabel(poem.author, size.percent(51, 35), {.size = 19});
}

constexpr ListGateStyle kPoemList{.sceneName = "Game401GateSence",
                                  .music = {"bgmusic_game401_gate.mp3"},
                                  .background = "game401_gatebg.png",
                                  .backButton = "btn_fallback3.png",
                                  .rows = kPoems,
                                  .addRow = &addPoemRow,
                                  .open = [](int row) { return GameSence401::createScene(row, true); }};

}  // namespace

ScenePtr Game401GateSence::createScene(int itemId) {
  return createListGate(kPoemList, itemId);
}

ScenePtr GameSence401::createScene(int id, bool changeBgMusic) {
  return std::make_unique<GameSence401>(id, changeBgMusic);
}

// poem_ is declared before board_ and is therefore built first; the board gets its own copy of the
// characters. Swapping the two members would hand the board an unbuilt poem.
GameSence401::GameSence401(int id, bool changeBgMusic)
    : Screen("GameSence401"), poem_(id), board_(poem_.characters) {
  if (changeBgMusic) startMusic({"bgmusic_game401.mp3"});
  // Uses poem_.id, not the argument, because Poem replaces a number that is out of range.
  rememberItem(401, poem_.id);

  addBackground("game401_gamebg.png");
  addPlayControls();
  addLabel(int2str(poem_.id), percent(2, 75), {.size = 15}, {.anchor = kLeftMiddle});
  addLabel(poem_.title, percent(26, 74), {.size = 33});
  addLabel(poem_.author, percent(26, 64), {.size = 25});
  addTargetFontBg();
  addSelectFontLabel();
}

void GameSence401::addControl(std::string_view picture, Vec2 position, const Placement& placement,
                              std::function<void()> act) {
  controls_.push_back({addSprite(picture, position, placement), std::move(act)});
}

void GameSence401::addPlayControls() {
  const Placement small{.scale = 0.5f};
  addControl("btn_fallback2.png", kBackButtonPlace, {.z = kTopZ}, [this] { keyback(); });
  addControl("game401_btn_answer.png", percent(75, 10), small, [this] { openRecitation(); });
  addControl("game401_btn_next.png", percent(90, 10), small,
             [this] { openPoem(poem_.neighbourId(1), false, Transition::SlideInFromRight); });
  addControl("game401_btn_prev.png", percent(60, 10), small,
             [this] { openPoem(poem_.neighbourId(-1), false, Transition::SlideInFromLeft); });
}

void GameSence401::addTargetFontBg() {
  for (int k = 0; k < std::ssize(poem_.characters); ++k) {
    slots_.push_back(
        addSprite("game401_font_bg.png", slotPlace(poem_, k), {.scale = gridFor(poem_).slotScale}));
  }
}

void GameSence401::addSelectFontLabel() {
  // A copy is shuffled, because slotPlace and the board depend on the reading order of
  // poem_.characters.
  std::vector<std::string> offered = poem_.characters;
  rng().shuffle(offered);
  const TextStyle style{.size = gridFor(poem_).fontSize, .color = kLooseColor};
  for (int k = 0; k < std::ssize(offered); ++k) {
    looseLabels_.push_back(addLabel(offered[k], slotPlace(poem_, k) + kLooseOffset, style));
  }
}

void GameSence401::touchBegan(const Touch& touch) {
  for (const Control& control : controls_) {
    if (control.sprite->contains(touch.point)) return control.act();
  }
  // One character is dragged at a time. A second finger can still press a button, since those are
  // tested above.
  if (drag_) return;
  for (Label* const label : looseLabels_) {
    if (!label->contains(touch.point)) continue;
    playClick();
    label->setZ(kTopZ);
    drag_ = Drag{label, touch.finger, label->position()};
    return;
  }
}

void GameSence401::touchMoved(const Touch& touch) {
  // Moves of other fingers are ignored, so they cannot pull the held character away.
  if (drag_ && drag_->finger == touch.finger) drag_->label->setPosition(touch.point);
}

void GameSence401::touchEnded(const Touch& touch) {
  if (Label* const label = release(touch.finger)) changeAnswerState(label);
}

// A cancelled touch ends the drag without judging it: the label stays where it lies, or returns to
// its origin if it overlaps a button.
void GameSence401::touchCancelled(const Touch& touch) {
  release(touch.finger);
}

// Gives null both when this finger holds nothing and when the label had to go back, so touchEnded
// judges neither case.
Label* GameSence401::release(int finger) {
  if (!drag_ || drag_->finger != finger) return nullptr;
  // drag_ is emptied before the outcome is known, so that on both paths below the next touch can
  // pick up a character.
  const Drag drag = *std::exchange(drag_, std::nullopt);
  const auto isUnderLabel = [&](const Control& control) {
    return control.sprite->boundingBox().intersects(drag.label->boundingBox());
  };
  if (std::ranges::none_of(controls_, isUnderLabel)) return drag.label;

  // A button would take every tap meant for a character that lay on it.
  drag.label->setPosition(drag.origin);
  return nullptr;
}

void GameSence401::changeAnswerState(Label* label) {
  // Takes the first slot in reading order whose box overlaps the label's. A label that touches
  // slots 3 and 4 is judged against 3.
  const auto slot = std::ranges::find_if(slots_, [&](const Sprite* candidate) {
    return candidate->boundingBox().intersects(label->boundingBox());
  });
  if (slot == slots_.end()) return;

  const PoemBoard::Drop drop = board_.drop(label->text(), static_cast<int>(slot - slots_.begin()));
  // A filled slot gives just the sound, without a mark, and the label stays loose where it was
  // dropped.
  if (drop == PoemBoard::Drop::SlotTaken) return audio().playEffect("game401_wrong.mp3");
  const Vec2 place = (*slot)->position();
  showIsRightAnim(drop == PoemBoard::Drop::Right, place);
  // A wrong character also stays where it was dropped and can be picked up again.
  if (drop == PoemBoard::Drop::Wrong) return;

  // This drops the pointer from the list that touchBegan searches, so the character can no longer
  // be dragged. The label itself stays in the scene and glides to its slot.
  std::erase(looseLabels_, label);
  label->setColor(kWhite);
  label->run(moveTo(1, place));
  // The board already counts the last character, so the result appears while its label is still
  // gliding.
  if (board_.isAnswerFinish()) showResult();
}

void GameSence401::showIsRightAnim(bool right, Vec2 position) {
  const std::string_view name = right ? "game401_answer_right" : "game401_answer_wrong";
  audio().playEffect(concat(name, ".mp3"));
  Sprite* const mark = addSprite(concat(name, ".png"), position, {.scale = 0.25f, .z = kMarkZ});
  blinkAndRemoveSelf(mark, 1.2f, 3);
}

void GameSence401::showResult() {
  audio().playEffect("game401_gate_success.mp3");
  addSprite("resultbg.png", kViewCentre, {.z = kTopZ});
  addSprite("game401_img_win.png", percent(50, 45), {.z = kTopZ})
      ->run(sequence({rotateBy(0.9f, 360), thereAndBack(scaleBy(0.5f, 0.1f))}));

  // The quiz stays in its place under the backdrop, and its own buttons no longer answer.
  const Placement onPanel{.scale = 0.6f, .z = kTopZ};
  // Must come before the new buttons are added. The old entries would be tested first and still
  // take touches, and clearing later would remove the panel's buttons too.
  controls_.clear();
  addControl("game401_gamebtn_back.png", percent(20, 15), onPanel, [this] { keyback(); });
  addControl("game401_gamebtn_refresh.png", percent(40, 15), onPanel,
             [this] { openPoem(poem_.id, true, Transition::SplitColumns); });
  addControl("game401_gamebtn_next.png", percent(80, 15), onPanel,
             [this] { openPoem(poem_.neighbourId(1), true, Transition::RotoZoom); });
  addControl("game401_gamebtn_study.png", percent(60, 15), onPanel, [this] { openRecitation(); });
}

// The play buttons pass false for `changeBgMusic`, so the new scene leaves the music alone; the
// result panel's pass true, and its constructor calls startMusic. The ids come from the ring, so
// the poem after 40 is 1.
void GameSence401::openPoem(int id, bool changeBgMusic, Transition transition) {
  playClick();
  replaceScene(createScene(id, changeBgMusic), transition);
}

void GameSence401::openRecitation() {
  playClick();
  replaceScene(GameSence401Study::createScene(poem_.id), Transition::SplitRows);
}

void GameSence401::keyback() {
  playClick();
  replaceScene(Game401GateSence::createScene(poem_.id), Transition::FadeDown);
}

}  // namespace park
