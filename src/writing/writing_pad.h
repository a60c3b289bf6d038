#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/render_texture.h"
#include "writing/pen.h"
#include "writing/records/sqlite_manager.h"
#include "writing/writing_screen.h"

namespace park {

struct PadStyle {
  std::string_view sceneName;
  std::string_view background;
  std::string_view backButton;
  /// The model lies in the middle of its frame.
  Piece modelFrame;
  Scale modelScale;
  Piece clearButton;
  Piece saveButton;
  /// Its box is the writing area.
  Piece padFrame;
  /// The text with which the titles of the saved pages begin.
  std::string_view recordNameKey;
};

/// Something to copy.
struct PadModel {
  std::string picture;
  /// Played as an effect when the model appears, if there is one.
  std::string voice;
  /// Shown in turn, for ever, if there are any.
  std::vector<std::string> strokeFrames;
};

struct WrittenPage {
  /// Which of the exercise's models was copied, counted from 1.
  int modelNo;
  std::string title;
  std::string path;
};

/// One visit to the pad: a page is written for each model.
struct PadExercise {
  std::vector<PadModel> models;
  std::function<void(SqliteManager&, const WrittenPage&)> record;
  /// The scene after the last page, or null to stay.
  std::function<ScenePtr()> onward;
  std::function<ScenePtr()> back;
};

/// The child sees a model on the left and copies it with a finger on the right. One button wipes the page.
/// The other saves it: the page hops, shrinks away in a puff, and the next model or the list of saved pages
/// follows.
class WritingPad : public WritingScreen {
 public:
  WritingPad(const PadStyle& style, PadExercise exercise);

 private:
  void touchedAt(Vec2) override { pen_.lift(); }
  void keyback() override;

  void changeFont();
  void write(const Touch& touch);
  void ink(const std::vector<Vec2>& dots);
  void enableButtons(bool enabled);
  void wipe();
  void saveImage();
  void writeImageRunAction(Sprite* picture);
  void changeToNext();

  PadExercise exercise_;
  std::string_view recordNameKey_;
  Pen pen_;
  /// The model that is being copied, counted from 1.
  int fontIndex_ = 1;
  bool canWrite_ = true;
  /// From a save until its page has shrunk away.
  bool isSaving_ = false;

  TexturePtr brush_ = texture("point_black.png");
  Sprite* demoSprite_;
  Button* clearButton_;
  Button* saveButton_;
  Sprite* padSprite_;
  RenderTexture* renderTexture_;
};

}  // namespace park
