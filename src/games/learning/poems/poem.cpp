/*
 * Assembles a poem from numbered pieces in the text store. Title and author are joined into single
 * strings, while the verse stays as separate pieces, kLines rows of lineLength each, from which
 * line() rebuilds a row.
 */
#include "games/learning/poems/poem.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "engine/core/strings.h"
#include "engine/storage/texts.h"

namespace park {
namespace {

int pieceCount(std::string_view kind, int id) {
  // Poem 7 has its title count under "game401_t_7_num", but the pieces themselves are under "ti".
  return texts().getInt(concat("game401_", kind, "_", id, "_num"));
}

std::string piece(std::string_view kind, int id, int number) {
  return texts().get(concat("game401_", kind, "_", id, "_", number));
}

std::string joinedPieces(std::string_view kind, int id, int count) {
  std::string text;
  for (int number = 1; number <= count; ++number) text += piece(kind, id, number);
  return text;
}

}  // namespace

Poem::Poem(int poemId)
    : id(std::clamp(poemId, 1, kPoems)),
      title(joinedPieces("ti", id, pieceCount("t", id))),
      author(joinedPieces("au", id, pieceCount("a", id))),
      lineLength(std::max(0, pieceCount("c", id))) {
  for (int lineNo = 1; lineNo <= kLines; ++lineNo) {
    for (int column = 1; column <= lineLength; ++column) {
      characters.push_back(piece(concat("c", lineNo), id, column));
    }
  }
}

std::string Poem::line(int index) const {
  const auto first = characters.begin() + index * lineLength;
  return std::accumulate(first, first + lineLength, std::string());
}

}  // namespace park
