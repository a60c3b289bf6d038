/*
 * Holds one table of game families and looks them up by number. The catalogue asks for the family
 * behind a tapped row, and the title menu for the one named in the options; both then call its
 * firstScene to get the scene to show. No scene is built until that call. Where a family opens is
 * decided inside its entry: at an item or page from the bookmarks, at the page that pageOfNextGate
 * gives for a grid, or at a fixed place. A new family needs its entry here and the header that
 * declares its scene.
 */
#include "app/families.h"

#include <algorithm>

#include "common/choosers/bookmarks.h"
#include "games/learning/archery/archery_scene.h"
#include "games/learning/colour_runner/colour_runner_scene.h"
#include "games/learning/conveyor_quiz/conveyor_quiz_scene.h"
#include "games/learning/hook_catch/hook_catch_scene.h"
#include "games/learning/instruments/instrument_scenes.h"
#include "games/learning/memory_quiz/memory_quiz_scene.h"
#include "games/learning/mice/mice_scene.h"
#include "games/learning/picture_scenes/picture_scene.h"
#include "games/learning/poems/poem_quiz_scene.h"
#include "games/matching/animal_parts/animal_parts_scene.h"
#include "games/matching/bomb_quiz/bomb_menu_scene.h"
#include "games/matching/shadow_pieces/shadow_pieces_scene.h"
#include "games/matching/silhouettes/silhouette_scenes.h"
#include "games/physics/big_fish/big_fish_scene.h"
#include "games/physics/bouncing_ball/bouncing_ball_scene.h"
#include "games/physics/garden/garden_scene.h"
#include "games/physics/orchard/orchard_scene.h"
#include "games/physics/platformer/platformer_scene.h"
#include "games/physics/remove_blocks/remove_blocks_scene.h"
#include "games/physics/runner/runner_scene.h"
#include "games/picture_puzzles/block_shift/block_shift_scene.h"
#include "games/picture_puzzles/jigsaw/card_jigsaw_scene.h"
#include "games/picture_puzzles/jigsaw/framed_jigsaw_scene.h"
#include "games/picture_puzzles/jigsaw/shaped_jigsaw_scene.h"
#include "games/picture_puzzles/tile_swap/tile_swap_scene.h"
#include "games/puzzles/card_memory/card_memory_scene.h"
#include "games/puzzles/line_loop/line_loop_scene.h"
#include "games/puzzles/polyomino/polyomino_scene.h"
#include "games/puzzles/ring_towers/ring_towers_scene.h"
#include "games/quickplay/challenges/challenge_hub_scene.h"
#include "games/quickplay/memory_pairs/memory_pairs_scene.h"
#include "games/quickplay/number_games/number_hub_scene.h"
#include "games/quickplay/picture_cards/picture_cards_scene.h"
#include "games/wordcards/card_browser_scene.h"
#include "writing/characters/character_card_scene.h"
#include "writing/digits/digit_hub_scene.h"
#include "writing/letters/letter_table_scene.h"
#include "writing/pinyin/pinyin_table_scenes.h"

namespace park {

// The table is a static local, built on the first call and kept until the program ends. It is
// const, so its entries do not move and a pointer from findFamily stays valid. Each lambda
// captures nothing and reads its bookmark when it is called; had the value of lastPage(580) been
// stored in the table instead, family 580 would reopen at the same page for the rest of the run.
// Entries with a bookmark write their number twice, as in 580 and lastPage(580), and the two must
// agree, because the bookmark's settings key is made from that number.
const std::vector<Family>& families() {
  // clang-format off
  static const std::vector<Family> table{
      // Quick-play challenges
      {580, "Number games", [] { return Game580GateSence::createScene(lastPage(580), true); }},
      {581, "Picture cards", [] { return Game581GateSence::createScene(lastItem(581)); }},
      {582, "Balloon challenges", [] { return Game582GateSence::createScene(lastPage(582), true); }},
      {583, "Memory pairs", [] { return Game583GateSence::createScene(lastItem(583)); }},

      // Level puzzles
      {1, "Line loop", [] { return Game1GateSence::createScene(1, true); }},
      {2, "Card memory", [] { return Game2GateSence::createScene(1, true); }},
      {3, "Ring towers", [] { return Game3GateSence::createScene(1, true); }},
      {4, "Polyomino fill", [] { return Game4GateSence::createScene(pageOfNextGate(kPolyominoGrid), true); }},

      // Physics games
      {101, "Bouncing ball", [] { return Game101GateSence::createScene(pageOfNextGate(kBouncingBallGrid), true); }},
      {102, "Remove the blocks", [] { return Game102GateSence::createScene(1, true); }},
      {103, "Big eats small", [] { return Game103GateSence::createScene(1, true); }},
      {104, "Platformer", [] { return Game104GateSence::createScene(1, true); }},
      {402, "Garden walk", [] { return GameSence402::createScene(1); }},
      {406, "Runner", [] { return Game406GateSence::createScene(lastItem(406)); }},
      {410, "Fruit platformer", [] { return Game410GateSence::createScene(lastItem(410)); }},

      // Picture puzzles
      {201, "Jigsaws of shaped pieces", [] { return Game201GateSence::createScene(lastPage(201), true); }},
      {405, "Jigsaw cards", [] { return Game405GateSence::createScene(lastPage(405), true); }},
      {510, "Framed jigsaws", [] { return Game510GateSence::createScene(lastPage(510), true); }},
      {513, "Tile swap", [] { return Game513GateSence::createScene(1, true); }},
      {514, "Block shifting", [] { return Game514GateSence::createScene(1, true); }},

      // Matching
      {411, "Silhouettes: animal calls", [] { return Game411GateSence::createScene(lastPage(411), true); }},
      {511, "Animal heads and names", [] { return Game511GateSence::createScene(lastItem(511)); }},
      {512, "Shadow pieces", [] { return Game512GateSence::createScene(lastPage(512), true); }},
      {515, "Silhouettes: animals", [] { return Game515GateSence::createScene(lastPage(515), true); }},
      {516, "Bomb quiz", [] { return Game516GateSence::createScene(1, true); }},
      {551, "Silhouettes: food", [] { return Game551GateSence::createScene(lastPage(551), true); }},
      {552, "Silhouettes: clothes and toys", [] { return Game552GateSence::createScene(lastPage(552), true); }},
      {570, "Silhouettes: sounds of things", [] { return Game570GateSence::createScene(lastPage(570), true); }},

      // Writing
      {10, "Writing digits", [] { return GameSence10::createScene(); }},
      {301, "Character cards", [] { return Game301GateSence::createScene(lastItem(301)); }},
      {404, "Pinyin", [] { return Game404GateSence::createScene(1); }},
      {501, "Writing letters", [] { return GameSence501Table::createScene(lastItem(501)); }},

      // Learning games
      {302, "Archery", [] { return Game302GateSence::createScene(1, true); }},
      {303, "Hook catch", [] { return Game303GateSence::createScene(1, true); }},
      {304, "Picture-memory quiz", [] { return Game304GateSence::createScene(pageOfNextGate(kMemoryQuizGrid), true); }},
      {305, "Instruments", [] { return Game305GateSence::createScene(1); }},
      {306, "Colour runner", [] { return GameSence306::createScene(1); }},
      {401, "Classical poems", [] { return Game401GateSence::createScene(lastItem(401)); }},
      {403, "Picture scenes", [] { return Game403GateSence::createScene(lastItem(403)); }},
      {407, "Cat and mice", [] { return Game407GateSence::createScene(pageOfNextGate(kMiceGrid), true); }},
      {408, "Conveyor-belt quiz", [] { return Game408GateSence::createScene(1, true); }},

      // Word cards
      {521, "Word cards: fruit and vegetables", [] { return Game521GateSence::createScene(1, false); }},
      {522, "Word cards: animal calls", [] { return Game522GateSence::createScene(1, false); }},
      {523, "Word cards: vehicles", [] { return Game523GateSence::createScene(1, false); }},
      {524, "Word cards: instruments", [] { return Game524GateSence::createScene(1, false); }},
      {525, "Word cards: food", [] { return Game525GateSence::createScene(1, false); }},
      {526, "Word cards: numbers", [] { return Game526GateSence::createScene(1, false); }},
      {527, "Word cards: shapes", [] { return Game527GateSence::createScene(1, false); }},
      {528, "Word cards: clothes", [] { return Game528GateSence::createScene(1, false); }},
      {529, "Word cards: the body", [] { return Game529GateSence::createScene(1, false); }},
      {530, "Word cards: toys and sports", [] { return Game530GateSence::createScene(1, false); }},
      {531, "Word cards: at home", [] { return Game531GateSence::createScene(1, false); }},
      {532, "Word cards: animals", [] { return Game532GateSence::createScene(1, false); }},
      {533, "Word cards: school things", [] { return Game533GateSence::createScene(1, false); }},
      {534, "Word cards: nature", [] { return Game534GateSence::createScene(1, false); }},
  };
  // clang-format on
  return table;
}

// Returns a pointer into the shared table, which the caller must not delete. The numbers have
// gaps, so finding nothing is an ordinary result: 4 gives the polyomino entry, 5 gives null. The
// title menu tests for null and stays where it is, while the catalogue uses the result at once,
// because its row numbers are fixed in the code.
const Family* findFamily(int number) {
  // Entries are grouped by kind and not sorted by number (580 stands before 1), so the search has
  // to be linear; a binary search would miss some. If a number were entered twice, the first entry
  // would win and the second could not be reached from here.
  const auto found = std::ranges::find(families(), number, &Family::number);
  // The end iterator must not be dereferenced, so it becomes null here. For a hit, &* turns the
  // iterator into a plain pointer to the entry.
  return found != families().end() ? &*found : nullptr;
}

}  // namespace park
