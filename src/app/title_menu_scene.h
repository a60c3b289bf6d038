#pragma once

// The title menu. The child sees the title ripple among twinkling stars, and taps start. Around the edge are
// the music switch, exit, feedback and the consent dialog, which a parent must answer at the first start.

#include <array>

#include "common/screen.h"

namespace park {

class MenuSence : public Screen {
 public:
  static ScenePtr createScene() { return std::make_unique<MenuSence>(); }
  MenuSence();

 private:
  static constexpr int kTitleLetters = 7;

  enum class State { Menu, FirstDialog, SecondDialog, Ending };

  struct Dialog {
    Node* nodes;
    Sprite* accept;
    Sprite* decline;
  };

  void addTitleSprite();
  /// Swells one letter, counted from 1, and then the next.
  void titleMove(int letter);
  void addFirstDialog();
  void addSecondDialog();
  void accordAppUseTimeShowYszc();
  void setState(State state);

  void touchBegan(const Touch& touch) override;
  void touchMenu(Vec2 point);
  void touchFirstDialog(Vec2 point);
  void touchSecondDialog(Vec2 point);
  void keyback() override;

  void toggleMusic();
  void accept();
  void refuse();
  void doDelayExit();
  void openRequestedFamily();

  State state_ = State::Menu;
  /// True from the first-start question until it is accepted.
  bool consentPending_ = false;

  Sprite* soundSprite_;
  Sprite* exitSprite_;
  Sprite* startSprite_;
  Sprite* commentSprite_;
  Sprite* yszcShowSprite1_;
  Sprite* yszcShowSprite2_;
  std::array<Sprite*, kTitleLetters> titleSprites_{};
  Dialog firstDialog_{};
  Dialog secondDialog_{};
  Label* privacyLink_ = nullptr;
  Label* agreementLink_ = nullptr;
};

}  // namespace park
