/*
 * Runs a picture scene and describes the list that leads to it. The layout table gives each object
 * a place, and a running number ties its sprite, its hidden name tag and their clips to file
 * names. A touch goes to the first object or visible tag it hits; tapping an object moves the one
 * visible tag to it.
 */
#include "games/learning/picture_scenes/picture_scene.h"

#include <algorithm>

#include "common/choosers/bookmarks.h"
#include "common/choosers/list_gate.h"
#include "games/learning/picture_scenes/scene_layouts.h"

namespace park {
namespace {

/// The name tags of this scene have no clips of their own.
constexpr int kSceneWithSharedClips = 6;

void addSceneRow(ListView* list, int row) {
  addListRow(list, {.picture = concat("game403_gate_listbg_", row, ".png"), .scale = {0.5f, 0.6f}});
}

constexpr ListGateStyle kSceneList{.sceneName = "Game403GateSence",
                                   .music = {"bgmusic_game403_gate.mp3"},
                                   .background = "game403_gatebg.png",
                                   .backButton = "btn_fallback.png",
                                   .rows = kPictureScenes,
                                   .addRow = &addSceneRow,
                                   .open = [](int row) { return GameSence403::createScene(row, true); }};

}  // namespace

ScenePtr Game403GateSence::createScene(int itemId) {
  return createListGate(kSceneList, itemId);
}

ScenePtr GameSence403::createScene(int id, bool /*changeBgMusic*/) {
  return std::make_unique<GameSence403>(id);
}

// The clamped id picks the layout and goes into every file name, so it is settled before anything
// is loaded.
GameSence403::GameSence403(int id) : Screen("GameSence403"), id_(std::clamp(id, 1, kPictureScenes)) {
  audio().stopMusic();
  rememberItem(403, id_);
  addBackground(concat("game403_gamebg", id_, ".png"));
  backButton_ = addSprite("btn_fallback.png", kBackButtonPlace, {.z = 3});
  addGameObjs();
}

void GameSence403::addGameObjs() {
  // Objects take the odd numbers and their tags the even ones: the third object is 5 and its tag
  // 6.
  int number = 1;
  for (const NamedObjectPlace& place : pictureSceneLayout(id_)) {
    Sprite* const sprite = addSprite(fileName(number, ".png"), place.object.inView(), {.scale = place.scale});
    Sprite* const nameTag =
        addSprite(fileName(number + 1, ".png"), place.nameTag.inView(), {.visible = false});
    objects_.push_back({sprite, place.scale, nameTag, number});
    number += 2;
  }
}

void GameSence403::touchBegan(const Touch& touch) {
  if (backButton_->contains(touch.point)) return keyback();
  for (const NamedObject& object : objects_) {
    if (object.sprite->contains(touch.point)) return tapObject(object);
    // Hidden tags still have a place, so they must be passed over. An earlier object's visible tag
    // wins over a later object that it overlaps.
    if (object.nameTag->isVisible() && object.nameTag->contains(touch.point)) return tapNameTag(object);
  }
}

void GameSence403::tapObject(const NamedObject& object) {
  scaleOnce(object.sprite, object.scale);
  // Compares addresses, so `object` has to be the element of objects_ itself and not a copy. With
  // a copy every tag would be hidden.
  for (const NamedObject& other : objects_) other.nameTag->setVisible(&other == &object);
  say(object.number);
}

void GameSence403::tapNameTag(const NamedObject& object) {
  scaleOnce(object.nameTag, 1);
  // The third object's tag says clip 6, but in the scene with shared clips it says clip 5, the
  // same as the object.
  say(id_ == kSceneWithSharedClips ? object.number : object.number + 1);
}

void GameSence403::say(int number) const {
  interruptIfWanted(fileName(number, ".mp3"));
}

std::string GameSence403::fileName(int number, std::string_view extension) const {
  // Number 5 of scene 2 with ".mp3" gives "game403_game2_5.mp3".
  return concat("game403_game", id_, "_", number, extension);
}

void GameSence403::keyback() {
  // Silences a name still being spoken. It comes before the click, which it would otherwise cut
  // off too.
  audio().stopAllEffects();
  playClick();
  replaceScene(Game403GateSence::createScene(id_), Transition::FadeDown);
}

}  // namespace park
