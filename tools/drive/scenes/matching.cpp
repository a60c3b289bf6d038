/*
 * Lists the matching games. Galleries that differ only in their `GalleryStyle` go through one
 * template, which derives both scene names and both ranges from the style; the others are listed
 * one by one.
 */
#include "drive/scene_index.h"
#include "games/matching/animal_parts/animal_parts_scene.h"
#include "games/matching/bomb_quiz/bomb_menu_scene.h"
#include "games/matching/bomb_quiz/bomb_quiz_scene.h"
#include "games/matching/shadow_pieces/shadow_pieces_scene.h"
#include "games/matching/silhouettes/silhouette_scenes.h"

namespace park {
namespace {

/// A gallery with each of its pages, and its play scene with each picture.
template <const GalleryStyle& style>
void addGalleryFamily(SceneIndex& index) {
  // The page of the last picture is also the number of pages, so the range follows the style's
  // picture count. A family 411 is listed as `Game411GateSence`.
  index.add(concat("Game", style.family, "GateSence"), &GalleryScene<style>::createScene,
            {range(1, style.pageOf(style.pictures)), {1}});
  index.add(concat("GameSence", style.family), style.play, {range(1, style.pictures)});
}

}  // namespace

void addMatchingScenes(SceneIndex& index) {
  // The style is a template argument, so each call instantiates a `GalleryScene` class of its own.
  addGalleryFamily<kGallery411>(index);
  addGalleryFamily<kGallery512>(index);
  addGalleryFamily<kGallery515>(index);
  addGalleryFamily<kGallery551>(index);
  addGalleryFamily<kGallery552>(index);
  addGalleryFamily<kGallery570>(index);
  index.add("Game511GateSence", &Game511GateSence::createScene, {range(1, 25)});
  // 25 openings, (1, 0) to (25, 0); the bound is the same as in the gate scene above and has to
  // change with it.
  index.add("GameSence511", &GameSence511::createScene, {range(1, 25), {0}});
  index.add("Game516GateSence", &Game516GateSence::createScene, {{1}, {1}});
  index.add("GameSence516", &GameSence516::createScene, {range(1, QuizRun::kQuestions), {1}});
}

}  // namespace park
