/*
 * Builds the strip of character cards and the scene of a single card. The number of a tapped row
 * opens its card, and leaving a card hands the number back to the strip. A card turns by replacing
 * itself with a new scene, so what has to outlast the turn, the id and the auto-play flag, travels
 * through createScene. A tick each second says the word the first time and, with auto-play, later
 * waits for the sound to end before it turns the card.
 */
#include "writing/characters/character_card_scene.h"

#include "common/choosers/bookmarks.h"
#include "common/choosers/list_gate.h"
#include "writing/characters/character_page_scenes.h"
#include "writing/records/sqlite_manager.h"

namespace park {
namespace {

constexpr Color kCaptionBrown{89, 73, 63};

// The number is put on the row at once, while the two pictures wait until the list reports the row
// in view. The callback may run after this function has returned, so it holds its own copies of
// the item pointer and the character.
void addCardRow(ListView* list, int id) {
  Layout* const item =
      addListRow(list, {"game301_gate_listbg.png", "game301_gate_listbg_light.png", {0.4f, 0.45f}});
  item->addLabel(int2str(id), item->size().percent(50, 94), {.size = 25});
  list->whenInView(item, [item, character = Character(id)] {
    item->addSprite(character.picture(), item->size().percent(50, 65), {.scale = 0.4f});
    item->addSprite(character.model(), item->size().percent(50, 25), {.scale = 0.5f});
  });
}

// Cards opened from the strip do not auto-play, hence the false passed on by open.
constexpr ListGateStyle kCardList{.sceneName = "Game301GateSence",
                                  .background = "game301_gatebg.png",
                                  .backButton = "btn_fallback.png",
                                  .backPlace = percent(92, 90),
                                  .rows = Character::kCount,
                                  .addRow = &addCardRow,
                                  .open = [](int id) { return GameSence301::createScene(id, false); },
                                  .backTransition = Transition::Fade};

/// A caption and, to the right of it, what the card says under that caption.
struct Fact {
  // captionKey is a whole text key, but keyPrefix needs the card number behind it: for card 7,
  // "game301_bs_" becomes "game301_bs_7".
  std::string_view captionKey;
  Vec2 captionPlace;
  std::string_view keyPrefix;
  Vec2 place;
};

constexpr Fact kFacts[] = {
    {"game301_bushou", percent(57, 31), "game301_bs_", percent(62, 31)},
    {"game301_bihua", percent(75, 31), "game301_bh_", percent(80, 31)},
    {"game301_zuci", percent(57, 23), "game301_ci_", percent(62, 23)},
};

}  // namespace

ScenePtr Game301GateSence::createScene(int itemNo) {
  audio().stopMusic();
  return createListGate(kCardList, itemNo);
}

ScenePtr GameSence301::createScene(int id, bool isAutoPlay) {
  return std::make_unique<GameSence301>(Character(id), isAutoPlay);
}

GameSence301::GameSence301(Character character, bool isAutoPlay)
    : WritingScreen("GameSence301", "game301_gamebg.png", {"btn_fallback2.png", percent(92, 90), 0.9f}),
      character_(character),
      isAutoPlay_(isAutoPlay) {
  // Taken from the Character, which has already clamped it to 1 to 48, so the text keys and the
  // remembered number below belong to a real card.
  const int id = character.id();
  rememberItem(301, id);
  withRecords(&SqliteManager::createTable_font_game301);

  addLabel(int2str(id), percent(15, 75), {.size = 15, .color = kBlack}, {.anchor = kLeftMiddle});
  Node* const picture = addPiece({character.picture(), percent(30, 45), 0.8f});
  Node* const strokes = addPiece({character.model(), percent(67, 50), 0.5f});
  strokes->run(repeatForever(animate(character.strokeFrames(), 0.6f)));
  Node* const pinyin = addLabel(texts().get(concat("game301_py_", id)), percent(67, 70),
                                {.size = 80, .color = kBlack}, {.scale = 0.5f});
  // Each node is kept with its scale at rest, because touchedAt has to hand that scale to the
  // bounce.
  for (Node* const node : {picture, strokes, pinyin}) speakers_.push_back({node, node->scale()});
  addFacts();

  prevButton_ = addPiece({"tumblekin_btn_prev.png", percent(5, 45), 0.9f});
  nextButton_ = addPiece({"tumblekin_btn_next.png", percent(95, 45), 0.9f});
  const auto pad = [id] { return GameSence301Write::createScene(id); };
  const auto savedPages = [id] { return GameSence301Record::createScene(id); };
  addWayButton({"game301_game_btn_write.png", percent(65, 10), 0.5f}, pad, Transition::Fade);
  addWayButton({"game301_game_btn_record.png", percent(35, 10), 0.5f}, savedPages, Transition::Fade);

  schedule(1, [this] { tick(); });
}

void GameSence301::addFacts() {
  for (const Fact& fact : kFacts) {
    addLabel(texts().get(fact.captionKey), fact.captionPlace, {.size = 35, .color = kCaptionBrown},
             {.scale = 0.5f});
    addLabel(texts().get(concat(fact.keyPrefix, character_.id())), fact.place, {.size = 30, .color = kBlack},
             {.scale = 0.5f, .anchor = kLeftMiddle});
  }
}

// The speakers are tried first and the first hit ends the search, so where one of them overlaps a
// page button, the tap says the word and does not turn the card.
void GameSence301::touchedAt(Vec2 point) {
  for (const auto& [node, scale] : speakers_) {
    if (!node->contains(point)) continue;
    scaleOnce(node, scale);
    return playWord();
  }
  if (nextButton_->contains(point)) {
    turnTo(character_.getNextId(), Transition::PageTurnForward);
  } else if (prevButton_->contains(point)) {
    turnTo(character_.getPrevId(), Transition::PageTurnBackward);
  }
}

void GameSence301::keyback() {
  leaveFor(Game301GateSence::createScene(character_.id()), Transition::Fade);
}

// Runs once a second. The first call says the word; later calls matter only with auto-play, and
// turn the card once the sound is over. A word of 2.5 seconds starts at second 1, ends at 3.5 and
// is followed by the turn at second 4. A tap that says the word again therefore puts off the turn.
void GameSence301::tick() {
  if (!hasTicked_) {
    hasTicked_ = true;
    playWord();
  } else if (isAutoPlay_ && !audio().isMusicPlaying()) {
    turnTo(character_.getNextId(), Transition::PageTurnForward);
  }
}

void GameSence301::playWord() {
  audio().playMusicOnce(character_.voice());
}

// The new scene starts with hasTicked_ false, so it says its own word after a second, and the flag
// passed on keeps auto-play going from card to card.
void GameSence301::turnTo(int id, Transition transition) {
  replaceScene(createScene(id, isAutoPlay_), transition);
}

}  // namespace park
