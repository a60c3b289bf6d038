/*
 * Keeps the written pages in an SQLite database, with one method for each statement that fills it.
 * Creations and insertions run through execute, which notes SQLite's code in lastResult_ and turns
 * it into a bool. Values are bound to question marks and not pasted into the SQL, so quotes in a
 * title do no harm. withRecords puts opening and closing around a piece of work, and readRecords
 * builds on it for a single search.
 */
#include "writing/records/sqlite_manager.h"

#include "engine/core/strings.h"
#include "engine/engine.h"

namespace park {
namespace {

constexpr int kSuccess = 0;

}  // namespace

std::string textOf(const RecordRow& row, const std::string& column) {
  const auto found = row.find(column);
  return found != row.end() ? found->second : "";
}

int numberOf(const RecordRow& row, const std::string& column) {
  return parseInt(textOf(row, column)).value_or(0);
}

// The probe asks for sqlite_master because every SQLite database has it, even a new and empty one.
// Its code is only tested for damage and not kept, so the result is that of the last opening. An
// error that does not count as damage leaves the file in place.
bool SqliteManager::openOrCreateSqliteDatebase() {
  const std::string path = concat(engine().dataFolder(), "/user_record.db3");
  lastResult_ = db_.open(path);
  // Opening reads nothing, so damage only shows with the first statement.
  if (Database::isDamage(db_.execute("select count(*) from sqlite_master"))) {
    // The connection has to let go of the file before it is set aside. The fresh database has no
    // tables, so they must be created again.
    db_.close();
    setAside(path);
    lastResult_ = db_.open(path);
  }
  return lastResult_ == kSuccess;
}

bool SqliteManager::createTable_record() {
  // There is no "if not exists", so false may only mean that the table is already there.
  return execute("create table t_record(id integer primary key autoincrement,record_name text)");
}

bool SqliteManager::createTable_font() {
  return execute(
      "create table t_font(id integer primary key autoincrement,"
      "record_id integer,font_index integer,file_path text)");
}

bool SqliteManager::createTable_font_game301() {
  return execute(
      "create table t_font_game301(id integer primary key autoincrement,"
      "font_index integer,font_title text,file_path text)");
}

bool SqliteManager::createTable_font_game404() {
  return execute(
      "create table t_font_game404(id integer primary key autoincrement,"
      "font_type integer,font_index integer,font_title text,file_path text)");
}

bool SqliteManager::createTable_font_game501() {
  return execute(
      "create table t_font_game501(id integer primary key autoincrement,"
      "font_index integer,font_title text,file_path text)");
}

bool SqliteManager::insertRecord(std::string_view recordName) {
  // NULL lets SQLite choose the id, and autoincrement keeps it from reusing old ones, so a higher
  // id is a later row.
  return execute("insert into t_record values(NULL,?)", {recordName});
}

int SqliteManager::getRecordLastId() {
  int id = -1;
  // SQLite keeps this id for each connection and for its latest insertion into whichever table, so
  // ask before inserting anything else. The query gives the same number once for each row of
  // t_record, and the callback overwrites it; an empty table gives no row and leaves -1.
  lastResult_ = db_.execute("select last_insert_rowid() from t_record", {},
                            [&id](const RecordRow& row) { id = parseInt(row.begin()->second).value_or(-1); });
  return lastResult_ == kSuccess ? id : -1;
}

bool SqliteManager::insertFont(int recordId, int fontIndex, std::string_view filePath) {
  return execute("insert into t_font values(NULL,?,?,?)", {recordId, fontIndex, filePath});
}

bool SqliteManager::insertTable_font_game301(int fontIndex, std::string_view fontTitle,
                                             std::string_view filePath) {
  return execute("insert into t_font_game301 values(NULL,?,?,?)", {fontIndex, fontTitle, filePath});
}

bool SqliteManager::insertTable_font_game404(int fontType, int fontIndex, std::string_view fontTitle,
                                             std::string_view filePath) {
  // No columns are named, so the values must stand in the order of the table's creation statement.
  return execute("insert into t_font_game404 values(NULL,?,?,?,?)",
                 {fontType, fontIndex, fontTitle, filePath});
}

bool SqliteManager::insertTable_font_game501(int fontIndex, std::string_view fontTitle,
                                             std::string_view filePath) {
  return execute("insert into t_font_game501 values(NULL,?,?,?)", {fontIndex, fontTitle, filePath});
}

std::vector<RecordRow> SqliteManager::searchData(std::string_view sql,
                                                 std::initializer_list<Database::Value> values) {
  std::vector<RecordRow> rows;
  // The code is dropped here, so lastResult() still tells of an earlier operation.
  db_.execute(sql, values, [&rows](const RecordRow& row) { rows.push_back(row); });
  return rows;
}

bool SqliteManager::execute(std::string_view sql, std::initializer_list<Database::Value> values) {
  lastResult_ = db_.execute(sql, values);
  return lastResult_ == kSuccess;
}

// The work is done before this returns, so it may capture the caller's locals by reference, as
// readRecords does.
void withRecords(const std::function<void(SqliteManager&)>& work) {
  SqliteManager records;
  if (!records.openOrCreateSqliteDatebase()) return;
  work(records);
  records.closeDataBase();
}

// A database that does not open gives an empty list, just as a search without matches does.
std::vector<RecordRow> readRecords(std::string_view sql, std::initializer_list<Database::Value> values) {
  std::vector<RecordRow> rows;
  withRecords([&](SqliteManager& records) { rows = records.searchData(sql, values); });
  return rows;
}

}  // namespace park
