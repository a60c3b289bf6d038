#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace park {

class Database;

/// Values by key that last from one run to the next. A write is on disk when the call returns; if the disk
/// refuses it, the value still holds for this run.
class Settings {
 public:
  /// A damaged file is set aside, and the settings start empty.
  explicit Settings(const std::string& path);
  ~Settings();

  /// A stored value that is not a number counts as absent.
  int getInt(std::string_view key, int fallback = 0) const;
  /// For numbers that pick a page, an item or a gate. An absent one is `low`.
  int getClamped(std::string_view key, int low, int high) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;

  void setInt(std::string_view key, int value);
  void setString(std::string_view key, std::string_view value);

  const std::map<std::string, std::string, std::less<>>& all() const { return values_; }

 private:
  int load(const std::string& path);

  std::unique_ptr<Database> database_;
  std::map<std::string, std::string, std::less<>> values_;
};

/// The running engine's settings.
Settings& settings();

}  // namespace park
