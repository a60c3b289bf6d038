/*
 * Asks the texture cache for the shared pictures and counts them as they arrive. Each finished
 * picture calls loadingCallBack, which updates the percentage, and the last one replaces this
 * scene with the title menu.
 */
#include "app/loading_scene.h"

#include "app/title_menu_scene.h"
#include "engine/graphics/texture_cache.h"
#include "engine/scene/director.h"

namespace park {
namespace {

/// The pictures that stay in the cache for as long as the app runs.
std::vector<std::string> sharedPictures() {
  std::vector<std::string> pictures;
  // clang-format off
  for (const char* name : {
      "btn_exit", "btn_fallback", "btn_main", "btn_next", "btn_prev", "btn_retry", "btn_sound_close",
      "btn_sound_open", "btn_start", "btn_start1",
      "ball", "ball_selected", "game_gate", "game_time", "game_top", "gatebg", "menubg", "progess", "progessbg",
      "resultbg", "resultbg_fail", "resultbg_finish", "resultbg_success", "sunshine",
      "yszc_bg", "yszc_btn_cancel", "yszc_btn_ok", "yszc_showbtn1", "yszc_showbtn2", "yszc_blackbg",
      "yszc_btn_back", "yszc_btn_second_exit", "yszc_btn_second_ok"}) {
    pictures.push_back(concat(name, ".png"));
  }
  // clang-format on
  for (int n = 1; n <= 3; ++n) pictures.push_back(concat("bigboom_", n, ".png"));
  for (int n = 1; n <= 4; ++n) {
    pictures.push_back(concat("fog_", n, ".png"));
    pictures.push_back(concat("star_ani", n, ".png"));
  }
  for (int n = 1; n <= 7; ++n) pictures.push_back(concat("title_", n, ".png"));
  return pictures;
}

}  // namespace

LoadingSence::LoadingSence() : Scene("LoadingSence") {
  addSprite("menubg.png", kViewCentre, {.z = -1});
  addLabel(texts().get("loading"), percent(50, 55), {.size = 30});
  percentLabel_ = addLabel("0%", percent(50, 45), {.size = 30});

  for (const std::string& picture : sharedPictures()) {
    textures().preload(picture, guarded([this] { loadingCallBack(); }));
    // loadingCallBack divides by this total and compares with it, so it relies on being called
    // after the loop and not from within preload.
    ++totalCount_;
  }
  // Effects are not counted, so the menu does not wait for them.
  for (const char* effect : {"ef_btn.mp3", "ef_clock.mp3", "ef_gamebtn.mp3", "ef_wrong.mp3"}) {
    audio().preloadEffect(effect);
  }
}

void LoadingSence::loadingCallBack() {
  ++loadedCount_;
  // Integer division rounds down: with 51 pictures, 25 show 49% and 50 show 98%, so 100% appears
  // only with the last one.
  percentLabel_->setText(concat(loadedCount_ * 100 / totalCount_, "%"));
  if (loadedCount_ == totalCount_) director().replaceScene(MenuSence::createScene());
}

}  // namespace park
