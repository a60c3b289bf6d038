/*
 * Runs the title menu and the consent question in front of it. One state decides which dialog is
 * visible and which function receives a touch, so the menu is dead while a dialog is open. The
 * constructor reads the stored opening count; at zero it opens the first dialog, where declining
 * leads to the second, and declining there ends the app. Accepting in either returns to the menu.
 * A family requested in the options is opened only when no first consent is outstanding.
 */
#include "app/title_menu_scene.h"

#include <limits>

#include "app/consent.h"
#include "app/families.h"
#include "app/feedback_scene.h"
#include "app/game_application.h"
#include "common/choosers/paging.h"

namespace park {
namespace {

constexpr Music kMenuMusic{"bgmusic_menu.mp3", 0.5f};
constexpr std::string_view kUseCountKey = "appUseTime_new";
constexpr Color kLinkBlue{0, 0, 255};

const char* soundPicture() {
  return GameUtil::isSoundOpen ? "btn_sound_open.png" : "btn_sound_close.png";
}

Label* addDialogText(Node* dialog, std::string_view key, Vec2 position, const TextStyle& style) {
  return dialog->addLabel(texts().get(key), position, style, {.scale = 0.5f});
}

}  // namespace

MenuSence::MenuSence() : Screen("MenuSence") {
  startMusic(kMenuMusic);
  addBackground("menubg.png");
  soundSprite_ = addSprite(soundPicture(), percent(6, 90), {.z = 2});
  exitSprite_ = addSprite("btn_exit.png", percent(94, 90), {.z = 2});
  startSprite_ = addSprite("btn_start1.png", percent(50, 22), {.scale = 0.7f, .z = 2});
  addTitleSprite();
  commentSprite_ = addSprite("comment_showbtn.png", percent(95, 50), {.scale = 0.3f});
  yszcShowSprite1_ = addSprite("yszc_showbtn1.png", percent(5, 50), {.scale = 0.3f});
  yszcShowSprite2_ = addSprite("yszc_showbtn2.png", percent(5, 40), {.scale = 0.3f});
  for (Sprite* button : {startSprite_, commentSprite_, yszcShowSprite1_, yszcShowSprite2_}) {
    scaleBigToSmallRepeat(button);
  }
  addFirstDialog();
  addSecondDialog();
  // Must follow both dialogs, since setState uses their nodes.
  accordAppUseTimeShowYszc();

  schedule(0.25f, [this] {
    const Vec2 place{range_random(10, 90), range_random(20, 80)};
    runAnimOnce(this, percent(place.x, place.y),
                {.prefix = "star_ani", .count = 4, .secondsPerFrame = 0.2f, .scale = 0.95f});
  });
  // Queued as an action, so that the scene is not replaced while its constructor is still running.
  // When consent is pending, accept() makes this call instead.
  if (!consentPending_) run(call([this] { openRequestedFamily(); }));
}

void MenuSence::addTitleSprite() {
  for (int n = 1; n <= kTitleLetters; ++n) {
    // The letters stand at 11, 24 and so on up to 89 percent, which centres the fourth at 50.
    titleSprites_[n - 1] = addSprite(concat("title_", n, ".png"), percent(static_cast<float>(13 * n - 2), 70),
                                     {.scale = 0.5f, .z = 3});
  }
  titleMove(1);
}

void MenuSence::titleMove(int letter) {
  // The step wraps, so letter 7 is followed by letter 1 and the ripple goes on for as long as the
  // scene runs.
  const int next = wrappedStep(letter, 1, kTitleLetters);
  titleSprites_[letter - 1]->run(
      sequence({thereAndBack(scaleBy(0.5f, 1.2f)), call([this, next] { titleMove(next); })}));
}

void MenuSence::addFirstDialog() {
  Node* const dialog = addGroup({.z = 5, .visible = false});
  dialog->addSprite("yszc_blackbg.png", kViewCentre);
  dialog->addSprite("yszc_bg.png", percent(51, 42), {.scale = {0.46f, 0.7f}});
  addDialogText(dialog, "yszc_yyxy_title", percent(50, 69), {.size = 60, .color = kBlack});
  addDialogText(dialog, "yszc_yyxy_content", percent(50, 33),
                {.size = 38, .color = kBlack, .box = {690, 500}});
  // This line of text is made of four labels side by side, so that the two blue ones can be tapped
  // on their own. Moving one means moving its neighbours.
  addDialogText(dialog, "yszc_yyxy_dianjichakan", percent(34, 28), {.size = 38, .color = kBlack});
  privacyLink_ = addDialogText(dialog, "yszc_title", percent(45, 28), {.size = 38, .color = kLinkBlue});
  addDialogText(dialog, "yszc_yyxy_ji", percent(53, 28), {.size = 38, .color = kBlack});
  agreementLink_ = addDialogText(dialog, "yhxy_title", percent(61, 28), {.size = 38, .color = kLinkBlue});
  firstDialog_ = {.nodes = dialog,
                  .accept = dialog->addSprite("yszc_btn_ok.png", percent(63, 11), {.scale = 0.5f}),
                  .decline = dialog->addSprite("yszc_btn_cancel.png", percent(37, 11), {.scale = 0.5f})};
}

void MenuSence::addSecondDialog() {
  Node* const dialog = addGroup({.z = 5, .visible = false});
  dialog->addSprite("yszc_blackbg.png", kViewCentre);
  dialog->addSprite("yszc_bg.png", percent(51, 39), {.scale = {0.46f, 0.4f}});
  addDialogText(dialog, "second_yszc_yhxy_title", percent(50, 53), {.size = 60, .color = kBlack});
  addDialogText(dialog, "second_yszc_yyxy_content", percent(50, 35),
                {.size = 38, .color = kBlack, .box = {710, 200}});
  secondDialog_ = {
      .nodes = dialog,
      .accept = dialog->addSprite("yszc_btn_second_ok.png", percent(63, 25), {.scale = 0.5f}),
      .decline = dialog->addSprite("yszc_btn_second_exit.png", percent(37, 25), {.scale = 0.5f})};
}

void MenuSence::accordAppUseTimeShowYszc() {
  // The upper limit is one below the largest int, so that openings + 1 cannot overflow, and a
  // negative number reads as 0, a first opening. Every construction of the menu counts, including
  // a return from the feedback page: a stored 3 becomes 4.
  const int openings = settings().getClamped(kUseCountKey, 0, std::numeric_limits<int>::max() - 1);
  consentPending_ = openings == 0;
  // The first opening counts only once it is accepted, so that no way of quitting skips the question.
  settings().setInt(kUseCountKey, consentPending_ ? 0 : openings + 1);
  if (consentPending_) setState(State::FirstDialog);
}

// Visibility is derived from the state alone, so at most one dialog shows, and none in Menu or
// Ending.
void MenuSence::setState(State state) {
  state_ = state;
  firstDialog_.nodes->setVisible(state == State::FirstDialog);
  secondDialog_.nodes->setVisible(state == State::SecondDialog);
}

void MenuSence::touchBegan(const Touch& touch) {
  switch (state_) {
    case State::Menu:
      return touchMenu(touch.point);
    case State::FirstDialog:
      return touchFirstDialog(touch.point);
    case State::SecondDialog:
      return touchSecondDialog(touch.point);
    case State::Ending:
      return;
  }
}

void MenuSence::touchMenu(Vec2 point) {
  if (soundSprite_->contains(point)) {
    playClick();
    toggleMusic();
  } else if (exitSprite_->contains(point)) {
    keyback();
  } else if (yszcShowSprite1_->contains(point) || yszcShowSprite2_->contains(point)) {
    playClick();
    // Opened from here, consentPending_ is normally false, so accepting just closes the dialog and
    // reports to the host. Declining twice still ends the app.
    setState(State::FirstDialog);
  } else if (commentSprite_->contains(point)) {
    playClick();
    replaceScene(CommentSence::createScene(), Transition::Fade);
  } else if (startSprite_->contains(point)) {
    audio().stopAllEffects();
    playClick();
    replaceScene(catalogueScene(), Transition::Fade);
  }
}

void MenuSence::touchFirstDialog(Vec2 point) {
  if (firstDialog_.accept->contains(point)) {
    playClick();
    accept();
  } else if (firstDialog_.decline->contains(point)) {
    playClick();
    setState(State::SecondDialog);
  } else if (privacyLink_->contains(point)) {
    playClick();
    // The state does not change, so the question is still open when the user returns from the
    // browser.
    openConsentPage(kPrivacyPolicyPath);
  } else if (agreementLink_->contains(point)) {
    playClick();
    openConsentPage(kUserAgreementPath);
  }
}

void MenuSence::touchSecondDialog(Vec2 point) {
  if (secondDialog_.accept->contains(point)) {
    playClick();
    accept();
  } else if (secondDialog_.decline->contains(point)) {
    playClick();
    refuse();
  }
}

void MenuSence::keyback() {
  director().end();
}

void MenuSence::toggleMusic() {
  // The flag flips before soundPicture is called below, because the picture is chosen from it.
  GameUtil::isSoundOpen = !GameUtil::isSoundOpen;
  audio().stopMusic();
  startMusic(kMenuMusic);
  soundSprite_->setTexture(soundPicture());
}

void MenuSence::accept() {
  setState(State::Menu);
  callAndroid(true);
  // Only the first acceptance writes 1. When the dialog was reopened from the menu, the flag is
  // already false and a count of, say, 12 is kept.
  if (std::exchange(consentPending_, false)) settings().setInt(kUseCountKey, 1);
  openRequestedFamily();
}

void MenuSence::refuse() {
  // Set first, so that taps during the short delay before the end do nothing.
  setState(State::Ending);
  callAndroid(false);
  // Resetting the count makes the next opening ask again, even if consent had been given earlier.
  settings().setInt(kUseCountKey, 0);
  doDelayExit();
}

void MenuSence::doDelayExit() {
  // Long enough for the click to be heard.
  run(after(0.2f, [] { director().end(); }));
}

void MenuSence::openRequestedFamily() {
  // The exchange empties the option, so the request is used up once; otherwise each return to the
  // menu would open the family again. An unknown number is used up too, and the menu stays.
  const std::optional<int> number = std::exchange(GameApplication::options().openFamily, std::nullopt);
  if (const Family* family = number ? findFamily(*number) : nullptr) {
    replaceScene(family->firstScene(), Transition::Fade);
  }
}

}  // namespace park
