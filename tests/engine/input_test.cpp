/*
 * Checks how touches, keys and text travel from the director to the nodes of a scene. Listener
 * nodes write what they hear into a shared log, and the tests compare that log with the expected
 * order; buttons, edit boxes and lists are then tried on the same stage. Positions are in view
 * units, 800 by 480, with the origin at the lower left.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"
#include "stage.h"

namespace park {
namespace {

// Answers each offered touch with a fixed response and logs what it hears, for example "a down1 7"
// for finger 1 at x 7. The log is held by reference and must outlive the node.
class Listener : public Node {
 public:
  Listener(std::string name, TouchResponse response, std::vector<std::string>& log)
      : name_(std::move(name)), response_(response), log_(log) {}

  TouchResponse offerTouch(const Touch& touch) override {
    record("down", touch);
    return response_;
  }
  void touchMoved(const Touch& touch) override { record("move", touch); }
  void touchEnded(const Touch& touch) override { record("up", touch); }
  void touchCancelled(const Touch& touch) override { record("cancel", touch); }
  void keyReleased(Key) override { log_.push_back(name_ + " key"); }

 private:
  void record(const char* event, const Touch& touch) {
    log_.push_back(concat(name_, " ", event, touch.finger, " ", static_cast<int>(touch.point.x)));
  }

  std::string name_;
  TouchResponse response_;
  std::vector<std::string>& log_;
};

class Input : public Stage {
 protected:
  void listen(Node* parent, const char* name, TouchResponse response = TouchResponse::Claim) {
    parent->add(std::make_unique<Listener>(name, response, log));
  }
};

TEST_F(Input, OnlyThoseWhoClaimATouchFollowIt) {
  // Touches are offered to the last added node first. A claim does not keep the touch from those
  // behind, and "middle", which ignores it, hears nothing of the lifting.
  listen(stage, "back");
  listen(stage, "middle", TouchResponse::Ignore);
  listen(stage, "front");
  tap({5, 5});
  EXPECT_THAT(log,
              ElementsAre("front down0 5", "middle down0 5", "back down0 5", "front up0 5", "back up0 5"));
}

TEST_F(Input, FingersAreTrackedApartAndKeptInTheView) {
  listen(stage, "a");
  down({5, 5});
  down({7, 5}, 1);
  move({5, 5});
  // Finger 1 moves twice, yet one move is reported, with the later point held to 800. Finger 0
  // "moves" to where it already is, which reports nothing.
  director().touchMoved(1, {100, 5});
  move({900, 5}, 1);
  up({-3, 5});
  // Only finger 1 is still down, so it alone is cancelled.
  cancel();
  EXPECT_THAT(log, ElementsAre("a down0 5", "a down1 7", "a move1 800", "a up0 0", "a cancel1 800"));
}

TEST_F(Input, AChangeOfSceneStopsTheOldOneAndHoldsInputBack) {
  listen(stage, "old");
  down({1, 1});
  // The first action replaces the scene, so neither the action after it nor the timer below may
  // still run.
  stage->run(sequence({call([this] {
                         auto next = std::make_unique<Scene>("Next");
                         listen(next.get(), "new");
                         next->run(after(0.1f, note("new runs")));
                         director().replaceScene(std::move(next), Transition::Fade);
                       }),
                       call(note("old action"))}));
  stage->schedule(kFrameSeconds, note("old timer"));
  // Half a second is enough for the new scene's action at 0.1 seconds, which shows that it runs
  // during the fade. The lifting and the tap that follow go unheard, and of the two back keys one
  // arrives.
  wait(0.5);
  up({1, 1});
  tap({2, 2});
  goBack();
  back();
  EXPECT_THAT(log, ElementsAre("old down0 1", "new runs", "new key"));
}

TEST_F(Input, AButtonSwallowsItsTouchesUnlessItIsDead) {
  listen(stage, "scene");
  // The button sits in a group so that it can be hidden through its parent.
  Node* const panel = stage->addGroup();
  Button* const button = panel->add(std::make_unique<Button>("btn_exit.png"), {100, 100});
  button->onClick(note("click"));

  tap({100, 100});
  // Lifting the finger away from the button gives no click, and the scene behind hears nothing of
  // it either.
  drag({100, 100}, {300, 100});
  EXPECT_THAT(std::exchange(log, {}), ElementsAre("click"));

  button->setEnabled(false);
  // A disabled button and one in a hidden group both let the touch through to the scene. The
  // second tap is at 101 to tell the two apart in the log.
  tap({100, 100});
  button->setEnabled(true);
  panel->setVisible(false);
  tap({101, 100});
  EXPECT_THAT(log, ElementsAre("scene down0 100", "scene up0 100", "scene down0 101", "scene up0 101"));
}

TEST_F(Input, AButtonStandsInForTheFacesItLacksOnlyIfItMay) {
  const struct {
    const char* pressedPicture;
    ButtonStandIns standIns;
    bool swells;
    bool greys;
  } cases[] = {{"", {}, true, true},
               {"", kPicturesOnly, false, false},
               {"btn_main.png", {}, false, true},
               {"btn_main.png", kPicturesOnly, false, false}};
  for (const auto& [pressedPicture, standIns, swells, greys] : cases) {
    SCOPED_TRACE(concat(pressedPicture, standIns.swellsWhenPressed));
    Button* const button =
        stage->add(std::make_unique<Button>("btn_exit.png", pressedPicture, standIns), kViewCentre);
    const Rect face = boxOf("btn_exit");
    const std::vector<Color> enabled = pixelsIn(face);

    down(face.centre());
    EXPECT_EQ(shows("btn_main"), *pressedPicture != '\0');
    // With a pressed picture the normal face is not on show, so there is no width to compare.
    if (!shows("btn_main")) {
      EXPECT_EQ(boxOf("btn_exit").width > face.width, swells);
    }
    up(face.centre());
    EXPECT_EQ(boxOf("btn_exit"), face);
    button->setEnabled(false);
    EXPECT_EQ(pixelsIn(face) != enabled, greys);
    // The next case looks its button up by picture, so the old one must be gone.
    button->removeFromParent();
  }
}

TEST_F(Input, AnEditBoxCountsCharactersAndLeavesCompositionOut) {
  EditBox* const box = stage->add(
      std::make_unique<EditBox>(EditBoxStyle{.size = {300, 100}, .background = "ball.png", .maxLength = 4}),
      kViewCentre);
  type("unfocused");
  tap(kViewCentre);
  // Text still being composed is shown in the box but is not yet part of its text.
  director().textEdited({TextEdit::Kind::Compose, "ni"});
  EXPECT_THAT(labels(), ElementsAre("ni"));
  EXPECT_EQ(box->text(), "");

  // Two characters, the line break and the emoji make four, so the last character is dropped. The
  // limit counts characters, not bytes, and the deletion below takes the four-byte emoji as one.
  type("你好\n😀多");
  EXPECT_EQ(box->text(), "你好\n😀");
  director().textEdited({TextEdit::Kind::DeleteBackward});
  EXPECT_EQ(box->text(), "你好\n");
}

/// Ten items of 100 in a list of 400, shown at half size from x 300 to 500.
class List : public Stage {
 protected:
  List() {
    for (int i = 0; i < 10; ++i) items.push_back(list->addItem({100, 100}));
    list->onSelect([this](int index) { selected.push_back(index); });
  }

  ListView* list = stage->add(std::make_unique<ListView>(Size{400, 100}, 0), kViewCentre, {.scale = 0.5f});
  std::vector<Layout*> items;
  std::vector<int> selected;
};

TEST_F(List, JumpsStopAtTheEndsAndIgnoreWhatIsNotThere) {
  // Item 5 is centred: its middle at 550 less half the list gives a scroll of 350, or 175 at half
  // size, and 300 - 175 = 125. Indexes 10 and -1 leave that as it is. For 9 the scroll of 750 is
  // held to 1000 - 400 = 600, which puts the first item at 0.
  for (const auto& [index, firstItemX] : {std::pair{5, 125}, {10, 125}, {-1, 125}, {9, 0}, {0, 300}}) {
    list->jumpToItem(index);
    EXPECT_EQ(items[0]->viewBox().x, firstItemX) << index;
  }
}

TEST_F(List, OnlyATapInsideTheClipSelects) {
  tap({360, 240});
  tap({520, 240});
  // The drag shifts the items by 100 in the view, two items of 50. The pause before lifting lets
  // the list rest instead of gliding on, so x 360, which was item 1, is now item 3.
  down({450, 240});
  move({350, 240});
  wait(0.3);
  up({350, 240});
  tap({360, 240});
  EXPECT_THAT(selected, ElementsAre(1, 3));
}

TEST_F(List, WhatIsClippedTakesNoTouch) {
  stage->add(std::make_unique<Listener>("scene", TouchResponse::Claim, log), {}, {.z = -1});
  // The fifth item lies just beyond the list's right edge.
  items[4]->add(std::make_unique<Button>("btn_exit.png"), items[4]->size().centre())->onClick(note("click"));
  // Item 4 covers x 500 to 550, so its button is centred at 525, outside the clip, and the touch
  // reaches the scene behind.
  tap({525, 240});
  EXPECT_THAT(log, ElementsAre("scene down0 525", "scene up0 525"));
}

TEST_F(List, BouncesBackFromBeyondItsEnd) {
  // The list is already at its start, so pulling it to the right takes it beyond its end.
  drag({320, 240}, {480, 240});
  EXPECT_GT(items[0]->viewBox().x, 310);
  wait(1.5);
  EXPECT_EQ(items[0]->viewBox().x, 300);
}

}  // namespace
}  // namespace park
