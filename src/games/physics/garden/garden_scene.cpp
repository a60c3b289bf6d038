/*
 * Shows the garden and turns touches into walking. The constructor loads the map, builds the world
 * with showInfo() as its callback, and then adds the buttons and the sprites. A touch goes first
 * to the back button, then to an open panel, and to the direction buttons only when there is no
 * panel. Leaving stores the hero's position, which the constructor reads again on the next visit.
 */
#include "games/physics/garden/garden_scene.h"

#include <utility>

#include "engine/tilemap/tile_map_node.h"
#include "games/physics/frame/level_pictures.h"

namespace park {
namespace {

using Direction = Garden::Direction;

constexpr int kControlsZ = 3;
constexpr float kButtonScale = 0.75f;

constexpr std::string_view kHeroXKey = "game402_hero_x";
constexpr std::string_view kHeroYKey = "game402_hero_y";

struct Way {
  std::string_view button;
  Vec2 buttonPlace;
  /// Where the steps that face this way are in the hero's sheet.
  float sheetTop;
};

const std::map<Direction, Way> kWays{
    {Direction::Left, {"game402_game_btn_left.png", percent(10, 10), 35}},
    {Direction::Right, {"game402_game_btn_right.png", percent(25, 10), 69}},
    {Direction::Up, {"game402_game_btn_up.png", percent(90, 35), 103}},
    {Direction::Down, {"game402_game_btn_down.png", percent(90, 10), 0}},
};

}  // namespace

GameSence402::GameSence402()
    : Screen("GameSence402"),
      backSprite_(addSprite("btn_fallback4.png", percent(7, 90), {.scale = 0.9f, .z = kControlsZ})) {
  startMusic({"bgmusic_game402.mp3"});

  const TileMap map = TileMap::load("game402_gate.tmx");
  const ObjectGroup* const plants = map.objectGroup("objs");
  // The garden, the hero and the button map stay empty here. The touch handlers allow for that:
  // buttonAt() finds nothing, and touchMoved() tests the garden first.
  if (!plants) return;
  const Vec2 start{settings().getInt(kHeroXKey, 190), settings().getInt(kHeroYKey, 150)};
  garden_ = std::make_unique<Garden>(*plants, start, [this](int plantId) { showInfo(plantId); });
  addDirectionButtons();
  showGarden(map);
  audio().playEffect("game402_welcome.mp3");
}

void GameSence402::addDirectionButtons() {
  for (const auto& [direction, way] : kWays) {
    buttons_[direction] = addSprite(way.button, way.buttonPlace, {.scale = kButtonScale, .z = kControlsZ});
  }
}

void GameSence402::showGarden(const TileMap& map) {
  PhysicsFrame* const frame = add(std::make_unique<PhysicsFrame>(*garden_, Garden::kTickSeconds));
  frame->add(std::make_unique<TileMapNode>(map), {}, {.z = -1});
  for (const Garden::Plant& plant : garden_->plants()) {
    const std::string picture = concat("game402_", plant.name, ".png");
    scaleBigToSmallRepeat(frame->addSpriteFor(*plant.body, picture, {.scale = 0.4f, .z = 1}));
  }
  hero_ = frame->addSpriteFor(garden_->hero(), "game402_heroanim.png", {.z = 2});
  runHeroAnim(Direction::Down);
  frame->follow(garden_->hero(), Garden::kSize);
}

void GameSence402::runHeroAnim(Direction direction) {
  // For Right this is the square of 34 by 34 at (0, 69), the first of three steps in that row of
  // the sheet.
  const Rect firstStep{0, kWays.at(direction).sheetTop, Garden::kHeroSize.width, Garden::kHeroSize.height};
  // Without this, the loop of the former direction would go on and change the picture as well.
  hero_->stopAllActions();
  hero_->setTextureRect(firstStep);
  hero_->run(repeatForever(animateStrip(firstStep, 3, 0.25f)));
}

std::optional<Direction> GameSence402::buttonAt(Vec2 point) const {
  for (const auto& [direction, button] : buttons_) {
    if (button->contains(point)) return direction;
  }
  return std::nullopt;
}

void GameSence402::showInfo(int plantId) {
  // A second panel would overwrite the pointer to the first, which closeInfo() could then no
  // longer remove.
  if (panel_) return;
  playClick();
  garden_->stand();
  panel_ = add(std::make_unique<CarePanel>(plantId), {}, {.z = kControlsZ});
}

void GameSence402::closeInfo() {
  audio().stopAllEffects();
  playClick();
  // The pointer is cleared along with the removal, so that touches reach the buttons again and the
  // next plant can open its panel.
  std::exchange(panel_, nullptr)->removeFromParent();
}

void GameSence402::touchBegan(const Touch& touch) {
  if (backSprite_->contains(touch.point)) return keyback();
  if (panel_) return panel_->isCloseButtonAt(touch.point) ? closeInfo() : panel_->touch(touch.point);

  if (const std::optional<Direction> direction = buttonAt(touch.point)) {
    playClick();
    scaleOnce(buttons_.at(*direction), kButtonScale);
    garden_->walk(*direction);
    runHeroAnim(*direction);
  }
}

void GameSence402::touchMoved(const Touch& touch) {
  // Sliding off the button stops the hero, and so does sliding onto another one: the direction
  // there differs, and only a new touch starts a walk.
  if (garden_ && buttonAt(touch.point) != garden_->direction()) garden_->stand();
}

void GameSence402::touchEnded(const Touch& touch) {
  // A finger lifted elsewhere has already stopped the hero in touchMoved().
  if (buttonAt(touch.point)) garden_->stand();
}

void GameSence402::keyback() {
  // Without a playable map there is no hero, and the stored position stays as it was.
  if (hero_) {
    settings().setInt(kHeroXKey, static_cast<int>(hero_->position().x));
    settings().setInt(kHeroYKey, static_cast<int>(hero_->position().y));
  }
  audio().stopAllEffects();
  playClick();
  replaceScene(catalogueScene(), Transition::FlipX);
}

}  // namespace park
