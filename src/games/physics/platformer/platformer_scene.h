#pragma once

// The platformer. The child walks a fox to the right with two buttons, jumps with a third and throws stars at
// enemies with a fourth. Gold gives points, a touch of an enemy costs a life, and the door wins the gate.

#include <memory>

#include "common/choosers/gate_grid.h"
#include "games/physics/frame/physics_screen.h"
#include "games/physics/platformer/platformer.h"

namespace park {

extern const GateGridStyle kPlatformerGrid;
struct Game104GateSence : GateGridScene<kPlatformerGrid> {};

class GameSence104 final : public PhysicsScreen, private Platformer::Listener {
 public:
  static ScenePtr createScene(int id) { return std::make_unique<GameSence104>(id); }

  explicit GameSence104(int id);

 private:
  void addControls(int lives);
  void loadTmxObjs(const TileMap& map);

  void playTouchBegan(const Touch& touch) override;
  void playTouchEnded(const Touch& touch) override;
  void answer(Sprite* button, std::string_view sound);
  void resultShown() override;

  void heroChanged() override;
  void heroLostLife() override;
  void heroGainedLife() override;
  void heroDied() override;
  void doorReached() override;
  void goldEaten() override;
  void pointsEarned(int points, Vec2 place) override;
  void enemyChanged(const Game104Enemy& enemy) override;
  void enemyDied(Vec2 place) override;
  void enemyFired(b2Body& bullet) override;
  void heroFired(b2Body& bullet) override;
  void bulletHit(Vec2 place) override;
  void bulletFell() override;

  /// Lets a picture rise from the hero, and updates the count.
  void updateLifeLabel(std::string_view picture);
  void playAddPointAnimam(Vec2 place, int points);
  void burst(Vec2 place, float scale);

  std::unique_ptr<Platformer> game_;
  Sprite* hero_ = nullptr;
  Label* lifeLabel_ = nullptr;
  Label* moneyLabel_ = nullptr;
  Sprite* leftButton_ = nullptr;
  Sprite* rightButton_ = nullptr;
  Sprite* jumpButton_ = nullptr;
  Sprite* fireButton_ = nullptr;
};

}  // namespace park
