#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace park {

/// The folder of built assets, and a note of everything that was asked for and not found.
class Assets {
 public:
  explicit Assets(std::string folder) : folder_(std::move(folder)) {}

  /// An absolute path stands for itself.
  std::string path(std::string_view name) const;
  /// A file that cannot be read is noted and gives "".
  std::string read(std::string_view name);

  /// `name` is a file or a text key.
  void noteMissing(std::string_view name) { missing_.emplace(name); }
  const std::set<std::string>& missing() const { return missing_; }

 private:
  std::string folder_;
  std::set<std::string> missing_;
};

/// The running engine's assets.
Assets& assets();

}  // namespace park
