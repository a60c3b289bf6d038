#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "games/picture_puzzles/jigsaw/jigsaw.h"

namespace park {

struct GridJigsawStyle {
  /// The columns and rows in which the loose pieces of one count lie.
  struct Slots {
    std::vector<float> x;
    std::vector<float> y;

    int side() const { return static_cast<int>(x.size()); }
  };

  JigsawStyle jigsaw;
  /// Of "game<N>_obj_<id>" and of its guide, "game<N>_objbg_<id>".
  std::string_view extension;
  /// Behind the guide and the finished picture, if there is one.
  std::string_view frame;
  /// From the fewest pieces to the most.
  std::vector<Slots> slots;
};

/// A jigsaw of equal squares, which lie shuffled to the right of the guide.
class GridJigsaw : public Jigsaw {
 public:
  /// A count of pieces that the style has no slots for becomes its smallest.
  GridJigsaw(const GridJigsawStyle& style, int id, int pieces, bool changeBgMusic);

 private:
  void initObjData(const Sprite& guide, const GridJigsawStyle::Slots& slots);
  Node* addFinishedPicture(Vec2 place) override;
  std::string pictureNamed(std::string_view kind) const;

  const GridJigsawStyle& style_;
};

}  // namespace park
