/*
 * Runs a copying exercise in which strokes are stamped into a texture, saved as a picture and
 * recorded before the next model appears. Touches go through write and the pen to ink, which
 * enables the buttons; wiping disables them again. A save runs from saveImage through
 * writeImageRunAction to changeToNext, and isSaving_ refuses another until the animation is over.
 * After the last model canWrite_ turns false, which stops both writing and saving.
 */
#include "writing/writing_pad.h"

#include "engine/scene/all_touches_listener.h"
#include "writing/records/saved_page.h"

namespace park {
namespace {

constexpr float kBrushScale = 0.25f;
constexpr float kSecondsPerStroke = 0.6f;
constexpr FrameAnimation kPuff = puff(0.1f, {.z = 3});

}  // namespace

WritingPad::WritingPad(const PadStyle& style, PadExercise exercise)
    : WritingScreen(style.sceneName, style.background, {style.backButton, kBackButtonPlace}),
      exercise_(std::move(exercise)),
      recordNameKey_(style.recordNameKey) {
  // Behind the buttons, so that a finger on one of them is not a pen.
  add(std::make_unique<AllTouchesListener>(
      [this](std::span<const Touch> touches) { write(touches.front()); }));

  addPiece(style.modelFrame);
  // front() requires the exercise to have at least one model.
  demoSprite_ = addPiece({exercise_.models.front().picture, style.modelFrame.place, style.modelScale});
  clearButton_ = addButton(style.clearButton, [this] {
    playClick();
    wipe();
  });
  saveButton_ = addButton(style.saveButton, [this] { saveImage(); });
  padSprite_ = addPiece(style.padFrame);
  // It covers the whole view, so touch points are stamped without conversion.
  renderTexture_ = add(std::make_unique<RenderTexture>(kViewSize), kViewCentre);

  enableButtons(false);
  changeFont();
}

void WritingPad::keyback() {
  leaveFor(exercise_.back(), Transition::FadeDown);
}

void WritingPad::changeFont() {
  const PadModel& model = exercise_.models[fontIndex_ - 1];
  demoSprite_->setPicture(model.picture);
  if (!model.strokeFrames.empty()) {
    demoSprite_->run(repeatForever(animate(model.strokeFrames, kSecondsPerStroke)));
  }
  playIfAny(model.voice);
}

void WritingPad::write(const Touch& touch) {
  Vec2 previous = touch.previous;
  // previous moves on even off the pad. A stroke that comes back therefore starts from the last
  // point outside, not with a line from where it left.
  for (const Vec2 point : touch.trail) {
    if (canWrite_ && padSprite_->contains(point)) ink(pen_.move(previous, point));
    previous = point;
  }
}

void WritingPad::ink(const std::vector<Vec2>& dots) {
  for (const Vec2 dot : dots) renderTexture_->stamp(*brush_, dot, kBrushScale);
  // A move may yield no dots, and then a blank page must not become ready to save.
  if (!dots.empty()) enableButtons(true);
}

void WritingPad::enableButtons(bool enabled) {
  clearButton_->setEnabled(enabled);
  saveButton_->setEnabled(enabled);
}

void WritingPad::wipe() {
  renderTexture_->clear();
  enableButtons(false);
}

void WritingPad::saveImage() {
  if (isSaving_ || !canWrite_) return;
  playClick();
  const WrittenPage page{
      .modelNo = fontIndex_, .title = genRecordNameStr(recordNameKey_), .path = freePagePath()};
  // A failed save ends here with nothing recorded, and the strokes and buttons stay for another
  // try.
  if (!renderTexture_->saveToFile(page.path)) return playRefusal();

  // Recorded at once: the child may leave, or the app be killed, before the page has shrunk away.
  withRecords([&](SqliteManager& records) { exercise_.record(records, page); });

  const Vec2 place = padSprite_->position();
  auto picture = std::make_unique<Sprite>(std::make_shared<Texture>(page.path, renderTexture_->image()));
  writeImageRunAction(add(std::move(picture), place, {.anchor = pageAnchor(place)}));
  // Wiped while the old page still hops, so the child can already begin the next one; changeFont
  // leaves those strokes alone.
  wipe();
  audio().playEffect("ef_right.mp3");
}

void WritingPad::writeImageRunAction(Sprite* picture) {
  isSaving_ = true;
  const auto vanish = [this, picture] {
    // The puff takes its place from the picture, so it has to start before the picture is removed.
    runAnimOnce(this, picture->position(), kPuff);
    picture->removeFromParent();
    isSaving_ = false;
    changeToNext();
  };
  picture->run(sequence({jumpTo(1, picture->position(), 50, 2), scaleBy(0.5f, 0.01f), call(vanish)}));
}

void WritingPad::changeToNext() {
  // Counting from 1, an exercise of three models moves on after pages 1 and 2 and leaves the loop
  // of models after page 3.
  if (fontIndex_ < std::ssize(exercise_.models)) {
    ++fontIndex_;
    return changeFont();
  }
  canWrite_ = false;
  if (ScenePtr next = exercise_.onward()) replaceScene(std::move(next), Transition::Fade);
}

}  // namespace park
