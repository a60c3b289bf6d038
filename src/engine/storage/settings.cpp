/*
 * Keeps text values by key in memory and mirrors them in one table of an SQLite file. Construction
 * reads the whole table into the map. After that, reads use the map alone, while a write changes
 * the map first and then the file. Numbers go through the same text path and are parsed again at
 * each read.
 */
#include "engine/storage/settings.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/storage/database.h"

namespace park {

Settings::Settings(const std::string& path) : database_(std::make_unique<Database>()) {
  // Any other failure, such as a file that cannot be opened, leaves the file where it is, and the
  // values then live in memory alone.
  if (!Database::isDamage(load(path))) return;
  // The connection must be gone before the file is renamed under it.
  database_->close();
  // Damage can show up halfway through the SELECT, when some rows are already in the map.
  values_.clear();
  setAside(path);
  load(path);
}

// Defined here because the unique_ptr needs the complete Database to delete it, and the header
// only declares that class.
Settings::~Settings() = default;

int Settings::load(const std::string& path) {
  if (const int result = database_->open(path)) return result;
  // Damage that reading does not meet would otherwise fail every write, run after run.
  if (const int result = database_->checkIntegrity(); Database::isDamage(result)) return result;
  // With a write-ahead log a write survives a kill without the frame having to wait for the disk.
  database_->execute("PRAGMA journal_mode = WAL");
  database_->execute("PRAGMA synchronous = NORMAL");
  if (const int result =
          database_->execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT)")) {
    return result;
  }
  // SQLite promises a result column's name only when AS gives it, and the lookups by name rely on
  // it.
  return database_->execute("SELECT key AS key, value AS value FROM settings", {},
                            [this](const Database::Row& row) { values_[row.at("key")] = row.at("value"); });
}

int Settings::getInt(std::string_view key, int fallback) const {
  return parseInt(getString(key)).value_or(fallback);
}

// `low` must not be above `high`, or std::clamp is undefined.
int Settings::getClamped(std::string_view key, int low, int high) const {
  return std::clamp(getInt(key, low), low, high);
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  return found != values_.end() ? found->second : std::string(fallback);
}

void Settings::setInt(std::string_view key, int value) {
  setString(key, std::to_string(value));
}

void Settings::setString(std::string_view key, std::string_view value) {
  values_[std::string(key)] = value;
  database_->execute("INSERT OR REPLACE INTO settings VALUES (?, ?)", {key, value});
}

}  // namespace park
