#pragma once

// One card of a topic on a panel, above a strip of all its thumbnails. The child taps the picture or a word
// to hear it, steps through the cards, or lets auto-play read them out one after another.

#include <cstddef>
#include <string>

#include "common/choosers/paging.h"
#include "common/screen.h"
#include "engine/widgets/list_view.h"
#include "games/wordcards/card_topics.h"

namespace park {

class CardBrowser : public Screen {
 public:
  /// Cards count from 1; `itemNo` is clamped to them.
  CardBrowser(const CardTopic& topic, int itemNo, bool isAutoPlay);

 private:
  void addList();
  void addPanel();
  void addButtons();

  void touchBegan(const Touch& touch) override;
  void keyback() override;
  void tapPicture();
  void tapLabel(Label* label, CardClip clip);
  void tapPagingButton(Sprite* button, int card);
  void selectedItemEvent(int index) { showDialog(index + 1); }
  void toggleAutoPlay();
  void autoPlayTick();

  /// Changes the card and brings its thumbnail to the middle.
  void turnTo(int card);
  /// Changes the card and leaves the list where it is.
  void showDialog(int card);
  void fillPanel();
  /// Greets the card, unless auto-play has a script for it, which then starts again.
  void beginNarration();
  /// Clips go on the music channel, whose silence tells auto-play that one has ended.
  void playObjVoice(int card, CardClip clip) const;

  int getNextObjId(int card) const { return wrappedStep(card, 1, topic_.cards); }
  int getPrevObjId(int card) const { return wrappedStep(card, -1, topic_.cards); }
  /// "game<family>_" followed by the parts: the name of one of this topic's files or texts.
  std::string own(const auto&... parts) const { return concat("game", topic_.family, '_', parts...); }
  std::string playButtonPicture() const;

  const CardTopic& topic_;
  int card_;
  bool isAutoPlay_;
  /// How many clips of the topic's script have been spoken for this card.
  std::size_t autoPlayStep_ = 0;

  ListView* list_ = nullptr;
  Sprite* picture_ = nullptr;
  /// Null where the layout has no pinyin.
  Label* pinyin_ = nullptr;
  Label* chinese_ = nullptr;
  Label* phonetic_ = nullptr;
  Label* english_ = nullptr;
  Sprite* backButton_ = nullptr;
  Sprite* playButton_ = nullptr;
  Sprite* prevButton_ = nullptr;
  Sprite* nextButton_ = nullptr;
};

/// The way into one family's browser.
template <int family>
struct CardGate {
  static ScenePtr createScene(int itemNo, bool isAutoPlay) {
    return std::make_unique<CardBrowser>(cardTopic(family), itemNo, isAutoPlay);
  }
};

using Game521GateSence = CardGate<521>;
using Game522GateSence = CardGate<522>;
using Game523GateSence = CardGate<523>;
using Game524GateSence = CardGate<524>;
using Game525GateSence = CardGate<525>;
using Game526GateSence = CardGate<526>;
using Game527GateSence = CardGate<527>;
using Game528GateSence = CardGate<528>;
using Game529GateSence = CardGate<529>;
using Game530GateSence = CardGate<530>;
using Game531GateSence = CardGate<531>;
using Game532GateSence = CardGate<532>;
using Game533GateSence = CardGate<533>;
using Game534GateSence = CardGate<534>;

}  // namespace park
