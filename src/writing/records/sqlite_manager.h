#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/database.h"

namespace park {

/// From column name to the column's value as text.
using RecordRow = Database::Row;

/// A column that the row lacks reads as "".
std::string textOf(const RecordRow& row, const std::string& column);
/// A column that holds no number reads as 0.
int numberOf(const RecordRow& row, const std::string& column);

/// The database of what the child has written: "user_record.db3" in the data folder. Rows are only ever
/// added, so the highest id is the newest. Each operation says whether it succeeded.
class SqliteManager {
 public:
  /// A file that is no database any more is set aside, and the records start afresh.
  bool openOrCreateSqliteDatebase();
  void closeDataBase() { db_.close(); }

  // Each of these fails, and changes nothing, when its table exists.
  bool createTable_record();
  bool createTable_font();
  bool createTable_font_game301();
  bool createTable_font_game404();
  bool createTable_font_game501();

  /// One pass of the digit pad.
  bool insertRecord(std::string_view recordName);
  /// The id of the record that this manager has just inserted, or -1.
  int getRecordLastId();
  /// One digit of a record; `fontIndex` counts from 1.
  bool insertFont(int recordId, int fontIndex, std::string_view filePath);
  bool insertTable_font_game301(int fontIndex, std::string_view fontTitle, std::string_view filePath);
  bool insertTable_font_game404(int fontType, int fontIndex, std::string_view fontTitle,
                                std::string_view filePath);
  bool insertTable_font_game501(int fontIndex, std::string_view fontTitle, std::string_view filePath);

  /// The rows of a SELECT, with `values` bound to its question marks. An error ends the rows early.
  std::vector<RecordRow> searchData(std::string_view sql, std::initializer_list<Database::Value> values = {});

  /// SQLite's code for the last open, creation, insertion or question for an id.
  int lastResult() const { return lastResult_; }

 private:
  bool execute(std::string_view sql, std::initializer_list<Database::Value> values = {});

  Database db_;
  int lastResult_ = 0;
};

/// Opens the database, does the work and closes it again. If it cannot be opened, nothing is done.
void withRecords(const std::function<void(SqliteManager&)>& work);

/// One search on a connection of its own.
std::vector<RecordRow> readRecords(std::string_view sql, std::initializer_list<Database::Value> values = {});

}  // namespace park
