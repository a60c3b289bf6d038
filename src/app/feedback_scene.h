#pragma once

// The feedback page. A parent types a comment and commits it, and is thanked once the server has it.

#include "common/screen.h"

namespace park {

class Button;
class EditBox;

class CommentSence : public Screen {
 public:
  static ScenePtr createScene() { return std::make_unique<CommentSence>(); }
  CommentSence();

 private:
  void initDialog();
  void commitRequest();
  void onHttpRequestCompleted(bool succeeded);
  void setEditable(bool editable);

  void touchBegan(const Touch& touch) override;
  void keyback() override;

  Sprite* backSprite_;
  EditBox* commentBox_;
  Button* commitButton_;
  Label* failureLabel_;
  Node* thanksPanel_ = nullptr;
};

}  // namespace park
