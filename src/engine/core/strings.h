#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace park {

namespace detail {
inline void append(std::string& text, std::string_view part) {
  text += part;
}
inline void append(std::string& text, char part) {
  text += part;
}
void append(std::string& text, std::integral auto part) {
  text += std::to_string(part);
}
}  // namespace detail

/// Joins texts and whole numbers: concat("gate", 3, ".png") is "gate3.png".
std::string concat(const auto&... parts) {
  std::string text;
  (detail::append(text, parts), ...);
  return text;
}

/// Nothing unless the whole text is one decimal number that fits.
std::optional<int> parseInt(std::string_view text);

/// Malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// Writes each of the `reserved` characters as "%XX" and leaves every other byte as it is.
std::string percentEncode(std::string_view text, std::string_view reserved);

/// The pieces between the separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace park
