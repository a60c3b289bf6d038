/*
 * Runs SQL on one SQLite connection and reports SQLite's own result codes, with a finished
 * statement counted as SQLITE_OK. A statement is prepared, bound, stepped and finalized within a
 * single call to `execute`. The integrity check is built on that call, and `setAside` moves a file
 * out of the way by renaming it.
 */
#include "engine/storage/database.h"

#include <filesystem>

#include <sqlite3.h>

#include "engine/core/strings.h"

namespace park {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

int bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value))
    return sqlite3_bind_int64(statement, index, *number);
  const auto text = std::get<std::string_view>(value);
  // SQLite would bind a null pointer as NULL, hence the literal for empty text. It does not copy
  // the text, which must outlive the statement.
  return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                           SQLITE_STATIC);
}

Database::Row currentRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // NULL reads as empty text.
    row.emplace(sqlite3_column_name(statement, column), text ? text : "");
  }
  return row;
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const {
  sqlite3_close(connection);
}

int Database::open(const std::string& path) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(path.c_str(), &connection);
  // SQLite usually hands out a connection even when opening fails, so it is owned before the
  // result is looked at.
  connection_.reset(connection);
  if (result != SQLITE_OK) close();
  return result;
}

int Database::execute(std::string_view sql, std::initializer_list<Value> values,
                      const std::function<void(const Row&)>& onRow) {
  if (!connection_) return SQLITE_CANTOPEN;

  sqlite3_stmt* prepared = nullptr;
  int result =
      sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr);
  const Statement statement(prepared, &sqlite3_finalize);
  int index = 0;
  for (const Value& value : values) {
    // Parameters count from 1, and the first failure ends the binding.
    if (result == SQLITE_OK) result = bind(prepared, ++index, value);
  }
  if (result != SQLITE_OK) return result;

  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
    if (onRow) onRow(currentRow(prepared));
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

int Database::checkIntegrity() {
  bool sound = true;
  const int result =
      execute("PRAGMA integrity_check(1)", {}, [&](const Row& row) { sound = row.begin()->second == "ok"; });
  return sound ? result : SQLITE_CORRUPT;
}

bool Database::isDamage(int result) {
  return result == SQLITE_CORRUPT || result == SQLITE_NOTADB;
}

void setAside(const std::string& path) {
  std::error_code ignored;
  std::string target = path + ".damaged";
  // Earlier copies are kept: the names run .damaged, .damaged2, .damaged3. If the rename fails,
  // the file stays where it is.
  for (int n = 2; std::filesystem::exists(target, ignored); ++n) target = concat(path, ".damaged", n);
  std::filesystem::rename(path, target, ignored);
}

}  // namespace park
