/*
 * Shows one word card at a time and speaks it, on request or by itself. The list, the paging
 * buttons and auto-play all change the card through showDialog(), which sets card_, refills the
 * panel and starts the narration over. Auto-play keeps no queue: a timer checks whether the music
 * channel is silent, then speaks the next clip of the script or turns to the next card. The topic
 * is held by reference and must outlive the scene.
 */
#include "games/wordcards/card_browser_scene.h"

#include <algorithm>

#include "common/choosers/bookmarks.h"
#include "common/choosers/list_gate.h"

namespace park {
namespace {

constexpr float kLabelScale = 0.5f;
constexpr float kButtonScale = 0.8f;
constexpr Size kListSize{800, 150};
constexpr float kListMargin = 10;
constexpr float kAutoPlayTickSeconds = 1;

std::string_view fileStemOf(CardClip clip) {
  if (clip == CardClip::Call) return "objcall_";
  return clip == CardClip::Chinese ? "objcn_" : "objen_";
}

}  // namespace

CardBrowser::CardBrowser(const CardTopic& topic, int itemNo, bool isAutoPlay)
    : Screen(topic.sceneName()),
      topic_(topic),
      card_(std::clamp(itemNo, 1, topic.cards)),
      isAutoPlay_(isAutoPlay) {
  addBackground(own("gatebg.png"));
  backButton_ = addSprite(topic.backButton, kBackButtonPlace);
  addList();
  addPanel();
  addButtons();

  // This greeting sounds even if auto-play has a script, which then begins once the greeting has
  // ended.
  playObjVoice(card_, topic.greeting);
  // The timer also runs while auto-play is off; autoPlayTick() then returns at once.
  schedule(kAutoPlayTickSeconds, [this] { autoPlayTick(); });
}

void CardBrowser::addList() {
  list_ = add(std::make_unique<ListView>(kListSize, kListMargin), percent(50, 13));
  const std::string pressedPicture = own("gate_listbg_light.png");
  const ListRow row{own("gate_listbg.png"), pressedPicture, topic_.itemScale};
  // Items go in by card number, so an item's index is its card less one. jumpToItem() and
  // selectedItemEvent() rely on that.
  for (int card = 1; card <= topic_.cards; ++card) {
    Layout* const item = addListRow(list_, row);
    const Vec2 place = item->size().percent(50, topic_.thumbnailY);
    item->addSprite(own("obj_", card, ".png"), place, {.scale = topic_.thumbnailScale});
  }
  list_->jumpToItem(card_ - 1);
  list_->onSelect([this](int index) { selectedItemEvent(index); });
}

void CardBrowser::addPanel() {
  const CardLayout& layout = topic_.layout;
  const CardLabelSizes& sizes = topic_.labelSizes;
  const auto addWord = [this](Vec2 place, float size) {
    return addLabel("", place, {.size = size, .color = topic_.labelColor}, {.scale = kLabelScale});
  };

  addSprite(own("gate_infobg.png"), layout.panel, {.scale = topic_.panelScale});
  picture_ = addSprite(own("obj_", card_, ".png"), layout.picture);
  if (layout.pinyin) pinyin_ = addWord(*layout.pinyin, sizes.phonetic);
  chinese_ = addWord(layout.chinese, sizes.chinese);
  phonetic_ = addWord(layout.phonetic, sizes.phonetic);
  english_ = addWord(layout.english, sizes.english);
  // The labels are still blank here. All of them must exist by now, as only pinyin_ is checked for
  // null.
  fillPanel();
}

void CardBrowser::addButtons() {
  const float x = topic_.layout.buttonsX;
  playButton_ = addSprite(playButtonPicture(), percent(x, 55), {.scale = kButtonScale});
  prevButton_ = addSprite(own("btn_prev.png"), percent(x, 72), {.scale = kButtonScale});
  nextButton_ = addSprite(own("btn_next.png"), percent(x, 38), {.scale = kButtonScale});
}

std::string CardBrowser::playButtonPicture() const {
  return own(isAutoPlay_ ? "btn_pause.png" : "btn_play.png");
}

void CardBrowser::touchBegan(const Touch& touch) {
  // The null check is for pinyin_, which some layouts lack. The first hit below wins, so the order
  // of the tests settles overlaps.
  const auto hits = [&touch](const Node* node) { return node && node->contains(touch.point); };
  if (hits(backButton_)) return keyback();
  if (hits(picture_)) return tapPicture();
  if (hits(chinese_)) return tapLabel(chinese_, CardClip::Chinese);
  if (hits(english_)) return tapLabel(english_, CardClip::English);
  if (hits(pinyin_)) return tapLabel(pinyin_, CardClip::Chinese);
  if (hits(phonetic_)) return tapLabel(phonetic_, CardClip::English);
  if (hits(nextButton_)) return tapPagingButton(nextButton_, getNextObjId(card_));
  if (hits(prevButton_)) return tapPagingButton(prevButton_, getPrevObjId(card_));
  if (hits(playButton_)) toggleAutoPlay();
}

void CardBrowser::keyback() {
  playClick();
  rememberItem(topic_.family, card_);
  replaceScene(catalogueScene(), Transition::FlipX);
}

void CardBrowser::tapPicture() {
  if (topic_.picturePulses) scaleOnce(picture_, topic_.pictureScale);
  playObjVoice(card_, topic_.pictureClip);
}

void CardBrowser::tapLabel(Label* label, CardClip clip) {
  // This covers the pinyin too, which asks for the same clip: without Chinese clips neither label
  // pulses or speaks.
  if (clip == CardClip::Chinese && !topic_.hasChineseClips) return;
  scaleOnce(label, kLabelScale);
  playObjVoice(card_, clip);
}

void CardBrowser::tapPagingButton(Sprite* button, int card) {
  playClick();
  scaleOnce(button, kButtonScale);
  turnTo(card);
}

void CardBrowser::toggleAutoPlay() {
  playClick();
  isAutoPlay_ = !isAutoPlay_;
  // The picture depends on the flag, so this must follow the flip: while auto-play is on, the
  // button shows "pause".
  playButton_->setTexture(playButtonPicture());
  if (isAutoPlay_) {
    beginNarration();
  } else {
    audio().stopMusic();
  }
}

// Family 522 has the script Chinese, English. Turning to card 7 is silent, the next tick speaks
// the Chinese, the first silent tick after it the English, and the first silent one after that
// turns to card 8. Without a script, the first silent tick after the greeting turns the card.
void CardBrowser::autoPlayTick() {
  if (!isAutoPlay_ || audio().isMusicPlaying()) return;
  if (autoPlayStep_ < topic_.autoPlayScript.size()) {
    playObjVoice(card_, topic_.autoPlayScript[autoPlayStep_++]);
  } else {
    turnTo(getNextObjId(card_));
  }
}

void CardBrowser::turnTo(int card) {
  showDialog(card);
  list_->jumpToItem(card - 1);
}

void CardBrowser::showDialog(int card) {
  card_ = card;
  fillPanel();
  beginNarration();
}

// Card 7 of family 522 gets the text named "game522_objcn_7" and the picture "game522_obj_7.png".
// It plays nothing, so the constructor can use it and greet the card itself.
void CardBrowser::fillPanel() {
  const auto text = [this](std::string_view stem) { return texts().get(own(stem, card_)); };
  picture_->setPicture(own("obj_", card_, ".png"));
  picture_->setScale(topic_.pictureScale);
  if (pinyin_) pinyin_->setText(concat('[', text("objpy_"), ']'));
  chinese_->setText(text("objcn_"));
  phonetic_->setText(concat('[', text("objyb_"), ']'));
  english_->setText(text("objen_"));
}

void CardBrowser::beginNarration() {
  // Without the reset, a card left halfway through its script would pass that position on to the
  // next card.
  autoPlayStep_ = 0;
  const bool scripted = isAutoPlay_ && !topic_.autoPlayScript.empty();
  if (!scripted) playObjVoice(card_, topic_.greeting);
}

void CardBrowser::playObjVoice(int card, CardClip clip) const {
  audio().playMusicOnce(own(fileStemOf(clip), card, ".mp3"));
}

}  // namespace park
