#pragma once

#include <functional>
#include <string>

#include "common/choosers/list_gate.h"
#include "writing/writing_pad.h"

namespace park {

struct SavedListStyle {
  std::string_view sceneName;
  std::string_view query;
  std::string_view background;
  std::string_view backButton;
  std::string_view itemButton;
  std::string_view pressedItemButton;

  /// The pad on which the pages were written. An item shows its frames again, smaller.
  const PadStyle& pad;
  /// Left out, the model has no frame.
  std::optional<Scale> modelFrameScale;
  Scale modelScale;
  /// The picture of what a row's page is a copy of, or "" for none.
  std::string (*model)(const RecordRow& row);
  void (*speak)(const RecordRow& row);
};

/// Every page that the child has saved in one family, newest first, each under its date and its model. A tap
/// on one says what it is.
class SavedList : public WritingScreen {
 public:
  SavedList(const SavedListStyle& style, std::function<ScenePtr()> back);

 private:
  void keyback() override;

  std::vector<RecordRow> rows_;
  std::function<ScenePtr()> back_;
};

}  // namespace park
