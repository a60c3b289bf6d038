#pragma once

#include <string>
#include <string_view>

#include "common/screen.h"

namespace park {

/// One plant, close up. The child waters it, pulls the weed and catches the worm; it grows after each, and at
/// last shows its names. Every animation runs on the panel's own nodes, so removing the panel ends them all.
class CarePanel : public Node {
 public:
  explicit CarePanel(int plantId);

  bool isCloseButtonAt(Vec2 point) const { return closeButton_->contains(point); }
  /// A touch anywhere else.
  void touch(Vec2 point);

 private:
  enum class Step { Water, Grass, Worm };

  void ask(Step step);
  void addGrass();
  void addWorm();
  void infoRun();
  void objRunAnim();
  void objRunAnimCallback();
  Sprite* addWordCard(std::string_view language, Vec2 place);
  void say(std::string_view voice) const;
  std::string frameName(int frame) const;

  int plantId_;
  Step step_ = Step::Water;
  Sprite* plant_;
  Sprite* closeButton_;
  // Each of these is null while it is not shown.
  Sprite* careButton_ = nullptr;
  Sprite* pest_ = nullptr;
  Sprite* chineseCard_ = nullptr;
  Sprite* englishCard_ = nullptr;
};

}  // namespace park
