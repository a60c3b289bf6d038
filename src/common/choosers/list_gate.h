#pragma once

#include <string>
#include <string_view>

#include "common/screen.h"
#include "engine/widgets/list_view.h"

namespace park {

/// A picture button in a list. Without a pressed picture it looks the same under the finger.
struct ListRow {
  std::string picture;
  /// Shown under the finger, if there is one.
  std::string_view pressedPicture;
  Scale scale;
};

/// Appends an item exactly as large as the row's scaled button. Captions can be added to it.
Layout* addListRow(ListView* list, const ListRow& row);

struct ListGateStyle {
  std::string_view sceneName;
  Music music;
  std::string_view background;
  std::string_view backButton;
  Vec2 backPlace = kBackButtonPlace;
  Size listSize{800, 380};
  Vec2 listPlace = percent(50, 40);
  float margin = 10;

  int rows;
  /// Adds one row, as a rule with `addListRow`. Rows count from 1.
  void (*addRow)(ListView* list, int row);
  /// The scene that a row opens, or null for a row that is locked.
  ScenePtr (*open)(int row);

  ScenePtr (*back)() = &catalogueScene;
  Transition backTransition = Transition::FlipX;
  /// Otherwise the back button acts when the finger is lifted.
  bool backActsOnPress = false;
};

/// A strip of picture buttons that scrolls sideways. The child taps one to open its scene, or the back button
/// to go up a level.
class ListGate : public Screen {
 public:
  /// Opens with row `itemNo` in the middle; a row that is not there leaves the list at its start.
  ListGate(const ListGateStyle& style, int itemNo);

 private:
  void selectedItemEvent(int row);
  void touchBegan(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void keyback() override;

  ListGateStyle style_;
  Sprite* backSprite_;
};

/// Opens with row `itemNo` in the middle, or the nearest row that there is.
ScenePtr createListGate(const ListGateStyle& style, int itemNo);

}  // namespace park
