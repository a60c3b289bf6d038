/*
 * Runs one level for whichever family its style describes, building the names of pictures and
 * sounds from the family's number and the level's. Until the match, touches drag moveSprite_
 * through hand_, and touchEnded tests what lies under it. A right drop sets winFlag_, which turns
 * taps into speech, and starts the sequence in objMove, whose callbacks bring the burst and at
 * last the cards.
 */
#include "games/matching/silhouettes/silhouette_drag.h"

#include <algorithm>

#include "common/choosers/paging.h"
#include "games/matching/dragging/offer.h"

namespace park {
namespace {

constexpr Vec2 kHome = percent(50, 13);
constexpr FrameAnimation kBurst = boom(0.15f, {.scale = 0.6f});

}  // namespace

SilhouetteDrag::SilhouetteDrag(const SilhouetteStyle& style, int id)
    : Screen(concat("GameSence", style.gallery.family)),
      style_(style),
      id_(std::clamp(id, 1, style.gallery.pictures)) {
  audio().stopMusic();
  addBackground(asset("gamebg.png"));
  backButton_ = addSprite(style.backButton, kBackButtonPlace);
  prevButton_ = addSprite(style.previousButton, percent(7, 8));
  nextButton_ = addSprite(style.nextButton, percent(93, 8));
  addBgSprites();
  moveSprite_ = addSprite(ownAsset("obj", ".png"), kHome);
}

std::string SilhouetteDrag::asset(std::string_view what) const {
  return concat("game", style_.gallery.family, "_", what);
}

std::string SilhouetteDrag::ownAsset(std::string_view what, std::string_view extension) const {
  return asset(concat(what, "_", id_, extension));
}

void SilhouetteDrag::addBgSprites() {
  const int groupSize = style_.gallery.pictures / style_.groups;
  // Whole-number division rounds down to the start of the run: with 24 pictures in 3 groups a run
  // is 8, and id 11 gives 10 / 8 * 8 = 8, so the offer comes from 9 to 16. A run shorter than 4
  // would keep initNumArray drawing for ever.
  const int beforeGroup = (id_ - 1) / groupSize * groupSize;
  const Offer offer = initNumArray(id_, beforeGroup + 1, beforeGroup + groupSize, rng());
  const std::vector<Vec2> places = grid({20, 40, 60, 80}, {50});
  for (int slot = 0; slot < suiPianNum; ++slot) {
    const int id = offer[slot];
    silhouettes_.push_back({id, addSprite(asset(concat("objbg_", id, ".png")), places[slot])});
  }
}

void SilhouetteDrag::touchBegan(const Touch& touch) {
  if (backButton_->contains(touch.point)) return keyback();
  if (prevButton_->contains(touch.point)) return turnPage(-1);
  if (nextButton_->contains(touch.point)) return turnPage(1);
  // Stands before the pick-up, so that a matched picture cannot be dragged out of its animation.
  // The three buttons above go on working.
  if (winFlag_) return speakAt(touch.point);
  if (!moveSprite_->contains(touch.point)) return;
  audio().playEffect(asset("clickobj.mp3"));
  hand_.pickUp(moveSprite_, touch);
}

void SilhouetteDrag::touchEnded(const Touch& touch) {
  if (!hand_.drop(touch)) return;

  // Of several silhouettes under the picture, the leftmost decides.
  const auto hit = std::ranges::find_if(silhouettes_, [&](const Silhouette& silhouette) {
    return silhouette.sprite->boundingBox().intersects(moveSprite_->boundingBox());
  });
  // A miss leaves the picture where it was dropped, and so does a wrong silhouette; it can be
  // picked up again from there.
  if (hit == silhouettes_.end()) return;
  if (hit->id != id_) return playAlone(asset(concat("wrong", range_random(1, 3), ".mp3")));

  playAlone("ef_win.mp3");
  winFlag_ = true;
  objMove(hit->sprite->position());
}

void SilhouetteDrag::keyback() {
  playAlone("ef_btn.mp3");
  const GalleryStyle& gallery = style_.gallery;
  replaceScene(std::make_unique<Gallery>(gallery, gallery.pageOf(id_), true), Transition::FadeDown);
}

void SilhouetteDrag::turnPage(int step) {
  playAlone("ef_btn.mp3");
  replaceScene(style_.gallery.play(wrappedStep(id_, step, style_.gallery.pictures)), pageTurn(step));
}

void SilhouetteDrag::speakAt(Vec2 point) {
  // The picture can be tapped as soon as it is matched, but the cards are still null while it is
  // on its way, hence the null checks below.
  if (moveSprite_->contains(point)) {
    if (style_.picturePulses) scaleOnce(moveSprite_, 1);
    interruptIfWanted(ownAsset(style_.hasCalls ? "objcall" : "objcn", ".mp3"));
  } else if (cnCardSprite_ && cnCardSprite_->contains(point)) {
    scaleOnce(cnCardSprite_, 1);
    interruptIfWanted(ownAsset("objcn", ".mp3"));
  } else if (enCardSprite_ && enCardSprite_->contains(point)) {
    scaleOnce(enCardSprite_, 1);
    interruptIfWanted(ownAsset("objen", ".mp3"));
  }
}

void SilhouetteDrag::objMove(Vec2 target) {
  // One second to the silhouette, the burst, the name once the burst has had its time, then 2.1
  // seconds home. The cards come last, when the picture has left the middle of the screen.
  moveSprite_->run(sequence({
      moveTo(1, target),
      call([this] { objMoveCallback(); }),
      after(kBurst.seconds(), [this] { playIfWanted(ownAsset("objcn", ".mp3")); }),
      moveTo(2.1f, kHome),
      call([this] { actionMoveFinishCallback(); }),
  }));
}

void SilhouetteDrag::objMoveCallback() {
  hideAllObj();
  runAnimOnce(this, moveSprite_->position(), kBurst);
}

void SilhouetteDrag::hideAllObj() {
  for (const Silhouette& silhouette : silhouettes_) silhouette.sprite->setVisible(false);
}

void SilhouetteDrag::actionMoveFinishCallback() {
  cnCardSprite_ = addSprite(ownAsset("objcn", ".png"), percent(32, 50));
  enCardSprite_ = addSprite(ownAsset("objen", ".png"), percent(68, 50));
  if (style_.hasCalls) playIfWanted(ownAsset("objcall", ".mp3"));
}

}  // namespace park
