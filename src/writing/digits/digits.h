/*
 * Names the picture and sound files of the digits and creates the two tables in which a visit and
 * its pages are stored.
 */
#pragma once

#include <string>

#include "engine/core/strings.h"
#include "writing/records/sqlite_manager.h"

namespace park {

inline constexpr int kDigitCount = 10;

inline std::string digitModel(int digit) {
  return concat("game10_bh_", digit, ".png");
}

inline std::string digitVoice(int digit) {
  return concat("game10_n", digit, ".mp3");
}

inline void createDigitTables(SqliteManager& records) {
  records.createTable_record();
  records.createTable_font();
}

}  // namespace park
