#pragma once

#include <string>
#include <string_view>

#include "common/choosers/paging.h"

namespace park {

/// The values are stored in the records.
enum class PinyinType { Final = 1, Initial = 2, WholeSyllable = 3 };

/// A final, an initial or a whole syllable, by its type and its number within the type.
class PinyinLetter {
 public:
  static constexpr int kTypeCount = 3;

  /// 0 for a number that is no type.
  static int letterCount(int typeId);

  /// Numbers outside their ranges mean the nearest type and letter.
  PinyinLetter(int typeId, int id);

  PinyinType type() const { return static_cast<PinyinType>(typeId_); }
  int typeId() const { return typeId_; }
  int id() const { return id_; }
  int getNextId() const { return wrappedStep(id_, 1, letterCount(typeId_)); }
  int getPrevId() const { return wrappedStep(id_, -1, letterCount(typeId_)); }

  /// The name of one of the letter's assets: "_ci.png" gives "game404_ym3_ci.png" for the third final.
  std::string asset(std::string_view ending) const;
  std::string picture() const { return asset(".jpg"); }
  std::string voice() const { return asset("_1.mp3"); }

 private:
  int typeId_;
  int id_;
};

}  // namespace park
