/*
 * Shows a text box and posts its content to the comment server. The box and the commit button are
 * locked while a request is under way. A failure unlocks them and shows the failure label, and a
 * success shows the thanks panel, from which the only way on is back to the title menu.
 */
#include "app/feedback_scene.h"

#include "app/game_application.h"
#include "app/title_menu_scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"

namespace park {

CommentSence::CommentSence() : Screen("CommentSence") {
  audio().stopMusic();
  addBackground("comment_bg.png");
  backSprite_ = addSprite("btn_fallback4.png", kBackButtonPlace);
  addSprite("comment_title.png", percent(50, 72), {.scale = 0.5f});

  const EditBoxStyle box{.size = {528, 228},
                         .background = "comment_editbox_bg.png",
                         .placeholder = texts().get("please_input"),
                         .placeholderColor = {166, 166, 166},
                         .maxLength = 500};
  commentBox_ = add(std::make_unique<EditBox>(box), percent(50, 40));
  // The lambda reads commitButton_ when the text changes, not now, so the button may be created
  // just below. An empty text cannot be committed.
  commentBox_->onChange([this] { commitButton_->setEnabled(!commentBox_->text().empty()); });

  commitButton_ = add(std::make_unique<Button>("comment_btn_commit.png", "", kPicturesOnly), percent(35, 10),
                      {.scale = 0.75f});
  commitButton_->setEnabled(false);
  commitButton_->onClick([this] { commitRequest(); });
  auto* const cancel = add(std::make_unique<Button>("comment_btn_cancel.png", "", kPicturesOnly),
                           percent(65, 10), {.scale = 0.75f});
  cancel->onClick([this] {
    // The thanks panel covers this button without disabling it, so the handler itself has to
    // ignore clicks then.
    if (!thanksPanel_->isVisible()) keyback();
  });

  failureLabel_ = addLabel(texts().get("comment_failed"), percent(45, 88),
                           {.size = 26, .color = {190, 30, 30}}, {.visible = false});
  initDialog();
}

void CommentSence::initDialog() {
  thanksPanel_ = addGroup({.visible = false});
  thanksPanel_->addSprite("resultbg.png", kViewCentre);
  thanksPanel_->addSprite("comment_dialog_bg.png", percent(50, 42), {.scale = 0.9f});
  thanksPanel_
      ->add(std::make_unique<Button>("comment_btn_back.png", "", kPicturesOnly), percent(50, 22),
            {.scale = 0.9f})
      ->onClick([this] { keyback(); });
}

void CommentSence::commitRequest() {
  playClick();
  setEditable(false);
  failureLabel_->setVisible(false);

  const std::string& host = GameApplication::options().commentHost;
  // Without a host the failure path runs at once, and the text stays in the box.
  if (host.empty()) return onHttpRequestCompleted(false);
  // "packge" is the server's spelling.
  const std::string body =
      "packge=com.corvane.qel_brambleton&comment=" + percentEncode(commentBox_->text(), "&+%");
  // In the body, '&', '+' and '%' are escaped because form decoding would read them as a
  // separator, a space and an escape.
  platform().http.post(host + "/app/addComment.php", body,
                       guarded([this](bool succeeded) { onHttpRequestCompleted(succeeded); }));
}

void CommentSence::onHttpRequestCompleted(bool succeeded) {
  // The box and button stay locked here, so the same comment cannot be sent twice.
  if (succeeded) return thanksPanel_->setVisible(true);
  playRefusal();
  failureLabel_->setVisible(true);
  setEditable(true);
}

void CommentSence::setEditable(bool editable) {
  commentBox_->setEnabled(editable);
  commitButton_->setEnabled(editable);
}

void CommentSence::touchBegan(const Touch& touch) {
  if (!thanksPanel_->isVisible() && backSprite_->contains(touch.point)) keyback();
}

void CommentSence::keyback() {
  playClick();
  replaceScene(MenuSence::createScene(), Transition::Fade);
}

}  // namespace park
