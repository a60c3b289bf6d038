/*
 * Converts between text forms: integers, UTF-8 and code points, percent escapes and separated
 * pieces. Decoding peels one character at a time off the front of a view and carries on after
 * malformed input, while parseInt rejects the whole text on any error.
 */
#include "engine/core/strings.h"

#include <bit>
#include <charconv>

namespace park {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the sequence length: 0 for ASCII, 2 to 4 for a lead byte, 1 for a
  // stray continuation byte.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is not consumed, so it gets its own turn as the start of the next
    // character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character <= 0x10FFFF ? character : kReplacement;
}

}  // namespace

std::optional<int> parseInt(std::string_view text) {
  int value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "12a" is caught by the end check and
  // an empty text by the error.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += takeCharacter(text);
  return characters;
}

std::string encodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t character : text) {
    if (character < 0x80) {
      bytes += static_cast<char>(character);
      continue;
    }
    const int trailing = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The shifted 0xFF80 supplies the length marker once cut to a byte: U+00E9 has one trailing
    // byte, giving 0xC0 | 0x03 = 0xC3, then 0xA9.
    bytes += static_cast<char>(0xFF80 >> trailing | character >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
  return bytes;
}

std::string percentEncode(std::string_view text, std::string_view reserved) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string encoded;
  for (const char byte : text) {
    if (reserved.find(byte) == std::string_view::npos) {
      encoded += byte;
    } else {
      // Masking after the shift drops the sign bits of a negative char.
      encoded += {'%', kHex[byte >> 4 & 0xF], kHex[byte & 0xF]};
    }
  }
  return encoded;
}

std::vector<std::string> split(std::string_view text, char separator) {
  // Starting with one piece makes an empty text yield one empty string, and "a," yield "a" and "".
  std::vector<std::string> pieces(1);
  for (const char character : text) {
    if (character == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += character;
    }
  }
  return pieces;
}

}  // namespace park
