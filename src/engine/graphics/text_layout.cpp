/*
 * Splits text into paragraphs at newlines and wraps each to a width, measuring in ems so that the
 * font size enters only at the start and the end. Each pass cuts one line off the front of what
 * remains.
 */
#include "engine/graphics/text_layout.h"

#include "engine/core/strings.h"
#include "engine/platform.h"

namespace park {
namespace {

bool isIdeographic(char32_t character) {
  // Covers the CJK blocks and everything above them, where a line may break without a space.
  return character >= 0x2E80;
}

bool mayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kClosing = U"，。、！？：；）》”’,.!?:;) ";
  constexpr std::u32string_view kOpening = U"（《“‘(";
  // Closing marks may not start a line, nor opening ones end it. A space counts as closing, so it
  // stays with the word before.
  if (kClosing.find(after) != kClosing.npos || kOpening.find(before) != kOpening.npos) return false;
  return before == U' ' || isIdeographic(before) || isIdeographic(after);
}

/// How many characters from the start of a paragraph go on one line; at least one, if there is one.
std::size_t lineLength(std::u32string_view paragraph, Typeface& typeface, float maxEms) {
  constexpr float kRoundingSlack = 0.001f;
  float ems = 0;
  std::size_t lastBreak = 0;
  for (std::size_t i = 0; i < paragraph.size(); ++i) {
    if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i])) lastBreak = i;
    ems += typeface.advance(paragraph[i]);
    // Spaces may hang over the edge. With advances of 1 and room for 4, "ab cd" overflows at "d"
    // and breaks after the space. Without a break point, the word itself is cut.
    if (i > 0 && paragraph[i] != U' ' && ems > maxEms + kRoundingSlack) return lastBreak > 0 ? lastBreak : i;
  }
  return paragraph.size();
}

}  // namespace

std::vector<TextLine> layOutText(std::string_view text, Typeface& typeface, float fontSize, float maxWidth) {
  std::vector<TextLine> lines;
  for (const std::string& paragraph : split(text, '\n')) {
    const std::u32string characters = decodeUtf8(paragraph);
    std::u32string_view rest = characters;
    // Runs at least once, so an empty paragraph still yields an empty line.
    do {
      const auto line = maxWidth > 0 ? rest.substr(0, lineLength(rest, typeface, maxWidth / fontSize)) : rest;
      float ems = 0;
      for (const char32_t character : line) ems += typeface.advance(character);
      lines.push_back({encodeUtf8(line), ems * fontSize});
      rest.remove_prefix(line.size());
    } while (!rest.empty());
  }
  return lines;
}

}  // namespace park
