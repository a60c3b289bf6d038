#pragma once

// The lesson of one pinyin letter: the letter, a final's four tones, a word and a line to remember it by.
// Each speaks when tapped. The auto-play goes through them in turn and then on to the next letter, for ever.

#include <string>
#include <vector>

#include "writing/pinyin/lesson_player.h"
#include "writing/pinyin/pinyin_letter.h"
#include "writing/writing_screen.h"

namespace park {

class GameSence404 : public WritingScreen {
 public:
  static ScenePtr createScene(int type, int id, bool isAutoPlay);

  GameSence404(PinyinLetter letter, bool isAutoPlay);

 private:
  /// One step of the lesson.
  struct Step {
    Sprite* sprite;
    Scale scale;
    std::string clip;
  };

  void touchedAt(Vec2 point) override;
  void keyback() override;

  std::vector<Step> addSteps();
  void addControls();
  void tick();
  void tapStep(int stepNo);
  void togglePlay();
  /// Shows on the button what a tap on it will do, and cuts off the clip and the pulse.
  void autoPlayChanged();
  void allStopScaleBigToSmallRepeat();
  void turnTo(int id, Transition transition);

  PinyinLetter letter_;
  std::vector<Step> steps_;
  LessonPlayer player_;
  Sprite* playButton_;
  Sprite* prevButton_;
  Sprite* nextButton_;
};

}  // namespace park
