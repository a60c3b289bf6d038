#pragma once

// A picture scene. The child taps an animal or a thing, which bounces, shows its name tag and says its name.

#include <string>
#include <vector>

#include "common/screen.h"
#include "engine/scene/scene.h"

namespace park {

/// The list of picture scenes. The child scrolls along six cards and taps one to explore it.
struct Game403GateSence {
  static ScenePtr createScene(int itemId);
};

class GameSence403 : public Screen {
 public:
  /// The scene is always without music, whatever `changeBgMusic` says.
  static ScenePtr createScene(int id, bool changeBgMusic);

  explicit GameSence403(int id);

 private:
  struct NamedObject {
    Sprite* sprite;
    float scale;
    Sprite* nameTag;
    /// Of the object's picture and clip. Its name tag has the next one.
    int number;
  };

  void addGameObjs();

  void touchBegan(const Touch& touch) override;
  void keyback() override;

  void tapObject(const NamedObject& object);
  void tapNameTag(const NamedObject& object);
  void say(int number) const;
  std::string fileName(int number, std::string_view extension) const;

  int id_;
  Sprite* backButton_;
  std::vector<NamedObject> objects_;
};

}  // namespace park
