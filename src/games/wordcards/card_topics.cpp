/*
 * Holds the fourteen word-card topics in one table, from which a browser takes its scales,
 * colours, layout and clips. An entry may leave out any member that has a default in CardTopic,
 * and must name the others in the order in which CardTopic declares them. The entries have to run
 * by family number without gaps, because cardTopic() computes its index from the number. The card
 * count is also the highest card number that the browser asks files and texts for.
 */
#include "games/wordcards/card_topics.h"

#include "engine/core/strings.h"

namespace park {
namespace {

// A colour for label text, like the one below. A topic that names none, such as Food, gets the
// white that CardTopic sets.
constexpr Color kBrown{130, 80, 30};
constexpr Color kOffWhite{247, 249, 252};

/// The picture in the middle, with the Chinese at its left and the English at its right.
constexpr CardLayout kPinyinCardLayout{.panel = percent(50, 55),
                                       .picture = percent(51, 55),
                                       .chinese = percent(27, 50),
                                       .phonetic = percent(77, 60),
                                       .english = percent(77, 50),
                                       .pinyin = percent(27, 60),
                                       .buttonsX = 6};

// The cards themselves are listed in content/families/wordcards/topics.js.
// clang-format off
const std::vector<CardTopic> kTopics{
    // Fruit and vegetables
    {.family = 521, .cards = 32, .backButton = "btn_fallback4.png", .itemScale = 0.7f, .panelScale = {0.65f, 0.45f},
     .labelColor = kBrown, .labelSizes = {100, 80, 100}, .hasChineseClips = true},
    // Animal calls
    {.family = 522, .cards = 40, .backButton = "btn_fallback.png", .itemScale = 0.7f, .panelScale = {0.78f, 0.48f},
     .labelColor = kBrown, .labelSizes = {100, 70, 100}, .layout = kPinyinCardLayout, .hasChineseClips = true,
     .pictureClip = CardClip::Call, .greeting = CardClip::Chinese,
     .autoPlayScript = {CardClip::Chinese, CardClip::English}},
    // Vehicles
    {.family = 523, .cards = 27, .backButton = "btn_fallback3.png", .itemScale = 0.8f, .panelScale = {0.55f, 0.38f},
     .labelColor = kOffWhite, .labelSizes = {80, 60, 80}, .hasChineseClips = true},
    // Instruments
    {.family = 524, .cards = 16, .backButton = "btn_fallback.png", .itemScale = 0.8f, .panelScale = {0.8f, 0.58f},
     .labelColor = kBlack, .labelSizes = {80, 60, 80}, .hasChineseClips = true, .pictureClip = CardClip::Call},
    // Food
    {.family = 525, .cards = 29, .backButton = "btn_fallback2.png", .itemScale = 0.3f, .panelScale = {0.48f, 0.31f},
     .hasChineseClips = true},
    // Numbers
    {.family = 526, .cards = 10, .backButton = "btn_fallback4.png", .itemScale = 0.6f, .panelScale = {0.8f, 0.45f},
     .pictureScale = 0.9f, .thumbnailScale = 0.5f, .thumbnailY = 45, .hasChineseClips = true},
    // Shapes
    {.family = 527, .cards = 9, .backButton = "btn_fallback.png", .itemScale = 0.3f, .panelScale = {0.8f, 0.45f},
     .pictureScale = 0.56f, .labelColor = kBlack, .hasChineseClips = true, .picturePulses = false},
    // Clothes
    {.family = 528, .cards = 19, .backButton = "btn_fallback3.png", .itemScale = 0.66f, .panelScale = {0.48f, 0.31f},
     .pictureScale = 0.8f},
    // The body
    {.family = 529, .cards = 13, .backButton = "btn_fallback.png", .itemScale = 0.75f, .panelScale = {0.75f, 0.4f}},
    // Toys and sports
    {.family = 530, .cards = 25, .backButton = "btn_fallback4.png", .itemScale = 0.85f, .panelScale = {0.48f, 0.32f}},
    // At home
    {.family = 531, .cards = 42, .backButton = "btn_fallback4.png", .itemScale = 0.6f, .panelScale = {0.82f, 0.46f}},
    // More animals
    {.family = 532, .cards = 41, .backButton = "btn_fallback.png", .itemScale = 0.75f, .panelScale = {0.75f, 0.4f}},
    // School things
    {.family = 533, .cards = 17, .backButton = "btn_fallback3.png", .itemScale = 0.75f, .panelScale = {0.47f, 0.32f}},
    // Nature
    {.family = 534, .cards = 31, .backButton = "btn_fallback4.png", .itemScale = 0.95f, .panelScale = {0.98f, 0.6f},
     .thumbnailScale = 0.23f, .labelColor = kBlack, .labelSizes = {90, 70, 90}},
};
// clang-format on

}  // namespace

// Family 521 gives "Game521GateSence", spelt like its alias in card_browser_scene.h.
std::string CardTopic::sceneName() const {
  return concat("Game", family, "GateSence");
}

// A view and not a copy. It stays valid because the table is const and lives until the program
// ends.
std::span<const CardTopic> cardTopics() {
  return kTopics;
}

// Family 524 gives 524 - 521 = 3, the fourth entry. A number above 534 makes at() throw
// std::out_of_range, and so does one below 521, since the negative index turns into a huge
// unsigned one. The reference points into the table itself, so a browser can keep it.
const CardTopic& cardTopic(int family) {
  return kTopics.at(family - kTopics.front().family);
}

}  // namespace park
