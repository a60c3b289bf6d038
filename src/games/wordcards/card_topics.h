#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace park {

/// What a card can say. `Call` is the sound that its animal or instrument makes.
enum class CardClip { English, Chinese, Call };

/// Where a browser's parts are.
struct CardLayout {
  Vec2 panel;
  Vec2 picture;
  Vec2 chinese;
  Vec2 phonetic;
  Vec2 english;
  std::optional<Vec2> pinyin;
  /// Of the column of buttons, in percent of the view.
  float buttonsX;
};

/// The picture at the left, and the three labels one above the other at its right.
inline constexpr CardLayout kPlainCardLayout{.panel = percent(55, 55),
                                             .picture = percent(37, 55),
                                             .chinese = percent(70, 68),
                                             .phonetic = percent(70, 53),
                                             .english = percent(70, 43),
                                             .buttonsX = 8};

/// Font sizes. Pinyin is as large as the phonetic text.
struct CardLabelSizes {
  float chinese = 90;
  float phonetic = 80;
  float english = 100;
};

/// All that sets one word-card browser apart from the others.
struct CardTopic {
  int family;
  int cards;
  std::string_view backButton;
  float itemScale;
  Scale panelScale;
  float pictureScale = 0.7f;
  float thumbnailScale = 0.26f;
  /// In percent of the list item's height.
  float thumbnailY = 50;
  Color labelColor = kWhite;
  CardLabelSizes labelSizes;
  CardLayout layout = kPlainCardLayout;

  bool hasChineseClips = false;
  bool picturePulses = true;
  CardClip pictureClip = CardClip::English;
  /// Spoken as a card appears.
  CardClip greeting = CardClip::English;
  /// What auto-play says of each card in place of the greeting, one clip a tick. Empty keeps the greeting.
  std::vector<CardClip> autoPlayScript;

  std::string sceneName() const;
};

std::span<const CardTopic> cardTopics();
/// The topic of a family from 521 to 534.
const CardTopic& cardTopic(int family);

}  // namespace park
