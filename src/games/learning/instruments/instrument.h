#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/screen.h"

namespace park {

struct InstrumentStyle {
  struct Piece {
    std::string picture;
    Vec2 place;
    Placement placement;
  };

  /// Tunes to play along, which two buttons page through in a ring.
  struct Sheets {
    /// Sheet n is "<prefix><n>.png".
    std::string_view prefix;
    Vec2 place;
    Vec2 previousButton;
    Vec2 nextButton;
  };

  enum class Playing {
    /// A part sounds as a finger moves onto it, or as a finger that never moved is lifted.
    TapOrGlide,
    /// A part sounds as a finger comes down on it.
    Strike,
  };

  std::string_view sceneName;
  std::string_view background;
  std::string_view backButton = "btn_fallback.png";
  std::optional<Sheets> sheets;
  /// What the parts lie on.
  std::optional<Piece> body;
  /// The keys, bars, strings or drums. Part k, from 1, sounds "<soundPrefix><k>.mp3".
  std::vector<Piece> parts;
  std::string_view soundPrefix;
  Playing playing = Playing::TapOrGlide;
};

/// An instrument to play freely, with any number of fingers: a part flashes and sounds when it is touched.
/// There is no task and no end; the back button leads to the chooser.
class Instrument : public Screen {
 public:
  /// The style must outlive the scene. `id` is the instrument's number in the chooser.
  Instrument(const InstrumentStyle& style, int id);

 private:
  /// What one finger has done since it came down.
  struct Stroke {
    bool moved = false;
    const Sprite* lastSounded = nullptr;
  };

  void addSheets(const InstrumentStyle::Sheets& sheets);
  Sprite* addObjSprite(const InstrumentStyle::Piece& piece);
  std::string sheetPicture() const;
  std::string soundOf(std::size_t index) const;

  void touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void keyback() override;
  /// `step` is -1 for the previous sheet and 1 for the next.
  void turnSheet(Sprite* button, int step);
  /// Sounds the first part at the point, `passedOver` aside, and returns it if there is one.
  const Sprite* playPartAt(Vec2 point, const Sprite* passedOver = nullptr);

  const InstrumentStyle& style_;
  int id_;
  Sprite* backButton_ = nullptr;
  std::vector<Sprite*> parts_;
  /// By finger.
  std::map<int, Stroke> strokes_;

  int sheetNumber_ = 1;
  Sprite* sheet_ = nullptr;
  Sprite* previousButton_ = nullptr;
  Sprite* nextButton_ = nullptr;
};

}  // namespace park
