/*
 * Lists the writing scenes for digits, characters, pinyin and letters. Most take the number of an
 * item and are opened for all of them, with the count read from the item's class. Pinyin is listed
 * type by type, because the number of letters depends on the type.
 */
#include "drive/scene_index.h"
#include "writing/characters/character_card_scene.h"
#include "writing/characters/character_page_scenes.h"
#include "writing/digits/digit_hub_scene.h"
#include "writing/digits/digit_page_scenes.h"
#include "writing/letters/letter_page_scenes.h"
#include "writing/letters/letter_table_scene.h"
#include "writing/pinyin/pinyin_lesson_scene.h"
#include "writing/pinyin/pinyin_page_scenes.h"
#include "writing/pinyin/pinyin_table_scenes.h"

namespace park {

void addWritingScenes(SceneIndex& index) {
  index.add("GameSence10", &GameSence10::createScene);
  index.add("GameSence10Write", &GameSence10Write::createScene);
  index.add("GameSence10Record", &GameSence10Record::createScene);
  index.add("GameSence10RecordDetail", &GameSence10RecordDetail::createScene, {{1}});

  // Shared by the three scenes below, so that they cover the same characters.
  const Values characters = range(1, Character::kCount);
  index.add("Game301GateSence", &Game301GateSence::createScene, {characters});
  index.add("GameSence301", &GameSence301::createScene, {characters, {0}});
  index.add("GameSence301Write", &GameSence301Write::createScene, {characters});
  // The record scenes are opened with fixed arguments, not once for each item.
  index.add("GameSence301Record", &GameSence301Record::createScene, {{1}});

  index.add("Game404GateSence", &Game404GateSence::createScene, {{1}});
  index.add("GameSence404Table", &GameSence404Table::createScene, {range(1, PinyinLetter::kTypeCount)});
  // Values given in one call are combined freely, which would pair every type with the same ids.
  // Adding the same names once per type gives each type its own range instead, and the index
  // gathers the openings under one class. With 2 letters in type 1 and 3 in type 2, `GameSence404`
  // would get 2 + 3 = 5 openings.
  for (const int type : range(1, PinyinLetter::kTypeCount)) {
    const Values ids = range(1, PinyinLetter::letterCount(type));
    index.add("GameSence404", &GameSence404::createScene, {{type}, ids, {1}});
    index.add("GameSence404Write", &GameSence404Write::createScene, {{type}, ids});
  }
  index.add("GameSence404Record", &GameSence404Record::createScene, {{1}, {1}});

  // One opening for each letter, in the table as well as in the writing scene.
  const Values letters = range(1, Letter::kCount);
  index.add("GameSence501Table", &GameSence501Table::createScene, {letters});
  index.add("GameSence501Write", &GameSence501Write::createScene, {letters});
  index.add("GameSence501Record", &GameSence501Record::createScene, {{1}});
}

}  // namespace park
