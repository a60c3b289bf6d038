// The list of additions, and the scene that shows one.

#include <algorithm>
#include <vector>

#include "common/choosers/list_gate.h"
#include "common/choosers/paging.h"
#include "games/quickplay/number_games/number_game_scenes.h"
#include "games/quickplay/number_games/number_hub_scene.h"
#include "games/quickplay/party_balloon.h"
#include "games/quickplay/rules/arithmetic.h"

namespace park {
namespace {

constexpr int kHubButton = GameSence580_3_gate::kHubButton;

void addAdditionRow(ListView* list, int row) {
  Layout* const item = addListRow(list, {.picture = "game580_game3_gate_listbg.png",
                                         .pressedPicture = "game580_game3_gate_listbg_light.png",
                                         .scale = 0.55f});
  // The same lookup as in ScriptedSum, so the row's text and the sum behind it agree.
  const auto [a, b] = initNumData(row);
  item->addLabel(concat(a, " + ", b), item->size().centre(), {.size = 100}, {.scale = 0.5f});
}

constexpr ListGateStyle kAdditionList{
    .sceneName = "GameSence580_3_gate",
    .background = "game580_game3_gate.png",
    .backButton = "btn_fallback3.png",
    .rows = kTaughtAdditions,
    .addRow = &addAdditionRow,
    .open = [](int row) { return GameSence580_3::createScene(kHubButton, row); },
    .back = [] { return Game580GateSence::pageWith(kHubButton); },
    .backTransition = Transition::Fade};

class ScriptedSum : public QuickGame {
 public:
  ScriptedSum(int id, int gate)
      : QuickGame({.sceneName = "GameSence580_3",
                   .background = "game580_gamebg3.png",
                   .backButton = "btn_fallback4.png",
                   .wayBack = [id, gate] { return GameSence580_3_gate::createScene(id, gate); }}),
        id_(id),
        gate_(gate) {
    // Stored on opening, so the item is kept even if the child leaves before the sum is done.
    settings().setInt(GameSence580_3::kItemKey, gate);
    prevSprite_ = addSprite("tumblekin_btn_prev.png", percent(7, 10));
    nextSprite_ = addSprite("tumblekin_btn_next.png", percent(93, 10));
    runScript(initNumData(gate));
  }

 private:
  static constexpr int kBlue = 1;
  static constexpr int kRed = 3;

  void runScript(Addition sum) {
    const auto step = [this](auto show) {
      // The step is captured by value, because it runs after runScript() has returned.
      return after(1.5f, [this, show] {
        nodesStopBlink();
        show();
      });
    };
    // Each step first waits 1.5 seconds, so the terms come at 1.5, 3, 4.5, 6 and 7.5 seconds. The
    // empty sixth step, at 9, just ends the blinking of the result.
    run(sequence({step([=, this] { showAddend(sum.a, 30, kBlue, 60); }),
                  step([this] { showTerm("+", 40, "game580_jiashang.mp3"); }),
                  step([=, this] { showAddend(sum.b, 50, kRed, 40); }),
                  step([this] { showTerm("=", 60, "game580_dengyu.mp3"); }),
                  step([=, this] { showResult(sum.result()); }), step([] {})}));
  }

  void showTerm(std::string text, float x, std::string_view voice) {
    audio().playEffect(voice);
    nodeBlink(addCaption(std::move(text), percent(x, 20), 100, kWhite));
  }

  // The joined file name is a temporary that lives until showTerm() returns, so its view is good
  // for that call and no longer.
  void showNumber(int number, float x) { showTerm(int2str(number), x, concat("game580_", number, ".mp3")); }

  /// The number, and as many balloons in a row round the middle.
  void showAddend(int number, float x, int color, float rowY) {
    showNumber(number, x);
    // Balloons stand 10 apart. By whole division 3 starts at 40 and 5 at 30, both centred on 50,
    // while 4 runs from 40 to 70. The formula would put 2 at 50 and 60, so that case is moved to
    // 40 and 50.
    const int firstX = number == 2 ? 40 : 50 - 10 * ((number - 1) / 2);
    for (int i = 0; i < number; ++i) {
      const Vec2 place = percent(firstX + 10 * i, rowY);
      balloons_.push_back(add(std::make_unique<PartyBalloon>(580, color), place, {.scale = 0.45f}));
      nodeBlink(balloons_.back());
    }
  }

  // By now balloons_ holds those of both addends, so the whole amount blinks along with its
  // number.
  void showResult(int result) {
    showNumber(result, 70);
    for (Node* const balloon : balloons_) nodeBlink(balloon);
  }

  void nodeBlink(Node* node) {
    blink(node);
    blinking_.push_back(node);
  }

  // Runs before a step shows its own nodes, so it quiets those of the step before. Without the
  // clear, old nodes would be stopped again at every step.
  void nodesStopBlink() {
    for (Node* const node : blinking_) stopBlinking(node);
    blinking_.clear();
  }

  void tapped(Vec2 point) override {
    if (nextSprite_->contains(point)) turnPage(1, Transition::MoveInFromLeft);
    if (prevSprite_->contains(point)) turnPage(-1, Transition::MoveInFromRight);
  }

  // Replaces the scene instead of running the script again, so the balloons and blinking nodes
  // need no clearing up.
  void turnPage(int step, Transition transition) {
    interruptIfWanted("ef_btn.mp3");
    replaceScene(GameSence580_3::createScene(id_, wrappedStep(gate_, step, kTaughtAdditions)), transition,
                 0.5f);
  }

  int id_;
  int gate_;
  Sprite* prevSprite_;
  Sprite* nextSprite_;
  // Neither list owns its nodes; the scene they were added to does.
  std::vector<Node*> balloons_;
  std::vector<Node*> blinking_;
};

}  // namespace

ScenePtr GameSence580_3_gate::createScene(int /*id*/, int itemNo) {
  // The list's style names no music of its own, so this silences what was playing.
  audio().stopMusic();
  return createListGate(kAdditionList, itemNo);
}

ScenePtr GameSence580_3::createScene(int id, int gate) {
  // The clamp keeps the lookup in initNumData() within the taught additions.
  return std::make_unique<ScriptedSum>(id, std::clamp(gate, 1, kTaughtAdditions));
}

}  // namespace park
