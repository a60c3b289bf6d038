#pragma once

// The child copies the ten digits with a finger, and looks through the records of earlier visits.

#include "writing/writing_screen.h"

namespace park {

/// The pad on which the child writes 0 to 9, one page each. The pages of one visit make a record.
struct GameSence10Write {
  static ScenePtr createScene();
};

/// The records by their dates, newest first. A tap opens one.
class GameSence10Record : public WritingScreen {
 public:
  static ScenePtr createScene();

  GameSence10Record();

 private:
  void keyback() override;
};

/// The digits of one record in the order of writing, each beside its model. A tap says the digit.
class GameSence10RecordDetail : public WritingScreen {
 public:
  static ScenePtr createScene(int recordId);

  explicit GameSence10RecordDetail(int recordId);

 private:
  void keyback() override;
};

}  // namespace park
