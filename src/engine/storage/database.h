#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace park {

/// An SQLite file. Nothing throws: every call gives SQLite's result code, 0 for success.
class Database {
 public:
  using Value = std::variant<std::int64_t, std::string_view>;
  /// From column name to text; NULL is "".
  using Row = std::map<std::string, std::string>;

  /// Creates the file if need be. After a failure the database is closed and every statement fails.
  int open(const std::string& path);
  void close() { connection_.reset(); }

  /// Runs one statement with `values` bound to its question marks, and hands each result row to `onRow`.
  int execute(std::string_view sql, std::initializer_list<Value> values = {},
              const std::function<void(const Row&)>& onRow = {});

  /// Reads the whole file, and gives a code of damage if any of it is unsound.
  int checkIntegrity();

  /// Whether a result code says that the file is not, or no longer, a database.
  static bool isDamage(int result);

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
  };

  std::unique_ptr<sqlite3, Closer> connection_;
};

/// Renames a damaged file to "<path>.damaged", or to a numbered name if that is taken.
void setAside(const std::string& path);

}  // namespace park
