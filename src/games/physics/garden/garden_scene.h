#pragma once

// The child walks a little gardener through a large garden with four buttons. Walking into a plant opens a
// panel in which to care for it. The next visit starts where this one ends.

#include <map>
#include <memory>
#include <optional>

#include "common/screen.h"
#include "games/physics/frame/physics_frame.h"
#include "games/physics/garden/care_panel.h"
#include "games/physics/garden/garden.h"

namespace park {

class GameSence402 : public Screen {
 public:
  /// There is one garden, whatever the id.
  static ScenePtr createScene(int /*id*/) { return std::make_unique<GameSence402>(); }

  GameSence402();

 private:
  void addDirectionButtons();
  void showGarden(const TileMap& map);
  void runHeroAnim(Garden::Direction direction);
  std::optional<Garden::Direction> buttonAt(Vec2 point) const;
  void showInfo(int plantId);
  void closeInfo();

  void touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void keyback() override;

  /// Null if the map cannot be played; the scene then only offers the way back.
  std::unique_ptr<Garden> garden_;
  Sprite* hero_ = nullptr;
  Sprite* backSprite_;
  std::map<Garden::Direction, Sprite*> buttons_;
  /// Null while it is closed.
  CarePanel* panel_ = nullptr;
};

}  // namespace park
