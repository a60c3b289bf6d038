#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace park {

class Typeface;

struct TextLine {
  std::string text;
  float width = 0;
};

/// Breaks a text at its newlines and wherever it would pass `maxWidth` (0 for no limit). Latin words stay
/// whole where they can; Chinese breaks between any two characters, but not before closing punctuation.
std::vector<TextLine> layOutText(std::string_view text, Typeface& typeface, float fontSize, float maxWidth);

}  // namespace park
