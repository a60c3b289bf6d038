/*
 * Clamps a letter's type and number into range and builds the names of its assets from them.
 */
#include "writing/pinyin/pinyin_letter.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace park {
namespace {

struct TypeRow {
  std::string_view code;
  int letterCount;
};

constexpr TypeRow kTypes[PinyinLetter::kTypeCount] = {{"ym", 24}, {"sm", 23}, {"zt", 16}};

}  // namespace

int PinyinLetter::letterCount(int typeId) {
  return typeId >= 1 && typeId <= kTypeCount ? kTypes[typeId - 1].letterCount : 0;
}

// typeId_ is declared first, so it is already clamped when the range of id_ is looked up: (9, 40)
// becomes type 3, letter 16.
PinyinLetter::PinyinLetter(int typeId, int id)
    : typeId_(std::clamp(typeId, 1, kTypeCount)), id_(std::clamp(id, 1, letterCount(typeId_))) {}

std::string PinyinLetter::asset(std::string_view ending) const {
  return concat("game404_", kTypes[typeId_ - 1].code, id_, ending);
}

}  // namespace park
