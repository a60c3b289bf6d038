#pragma once

#include <map>
#include <string>
#include <string_view>

namespace park {

class Assets;

/// The dictionary of every text that the user sees. A key that is not there is noted and gives "" or 0.
class Texts {
 public:
  explicit Texts(Assets& assets) : assets_(assets) {}

  /// Reads an XML property list of strings and integers.
  void load(std::string_view file);

  std::string get(std::string_view key) const;
  int getInt(std::string_view key) const;

 private:
  Assets& assets_;
  std::map<std::string, std::string, std::less<>> values_;
};

/// The running engine's dictionary.
Texts& texts();

}  // namespace park
