/*
 * Sets up five picture-matching families, each as a pair of constants: a gallery to choose a
 * picture from, and the silhouette style of the play scene behind it. The gallery's play entry
 * points at the scene's createScene, and the scene's style names the gallery again. In every
 * family the places on a page times the dots equal the pictures. Each gallery stands above the
 * style that uses it, because objects in one file are initialised from top to bottom. Fields left
 * out keep the defaults of their struct.
 */
#include "games/matching/silhouettes/silhouette_scenes.h"

namespace park {

// Four columns by two rows give 8 places a page, so 40 pictures fill 5 pages, one for each dot.
const GalleryStyle kGallery411{.family = 411,
                               .pictures = 40,
                               .places = grid({13, 38, 63, 88}, {60, 30}),
                               .dots = grid({42, 46, 50, 54, 58}, {10}),
                               .currentDot = "ball_selected.png",
                               .previousButton = "tumblekin_btn_prev4.png",
                               .nextButton = "tumblekin_btn_next4.png",
                               .backButton = "btn_fallback.png",
                               .play = &GameSence411::createScene};

const SilhouetteStyle kSilhouettes411{.gallery = kGallery411, .hasCalls = true};

const GalleryStyle kGallery515{.family = 515,
                               .pictures = 32,
                               .places = grid({13, 38, 63, 88}, {55, 30}),
                               .dots = grid({44, 48, 52, 56}, {10}),
                               .play = &GameSence515::createScene};

const SilhouetteStyle kSilhouettes515{.gallery = kGallery515};

// The lower row has three pictures set between the columns of the upper four, so the places are
// written out and not made by grid: 7 a page, 28 on 4 pages.
const GalleryStyle kGallery551{.family = 551,
                               .pictures = 28,
                               .places = {percent(13, 55), percent(38, 55), percent(63, 55), percent(88, 55),
                                          percent(25, 30), percent(50, 30), percent(75, 30)},
                               .dots = grid({44, 48, 52, 56}, {10}),
                               .currentDot = "ball_selected3.png",
                               .previousButton = "tumblekin_btn_prev2.png",
                               .nextButton = "tumblekin_btn_next2.png",
                               .backButton = "btn_fallback3.png",
                               .play = &GameSence551::createScene};

// The same buttons as in the gallery, named again because the play scene has its own fields for
// them.
const SilhouetteStyle kSilhouettes551{.gallery = kGallery551,
                                      .backButton = "btn_fallback3.png",
                                      .previousButton = "tumblekin_btn_prev2.png",
                                      .nextButton = "tumblekin_btn_next2.png"};

const GalleryStyle kGallery552{.family = 552,
                               .pictures = 20,
                               .places = grid({10, 30, 50, 70, 90}, {55, 30}),
                               .dots = grid({47, 53}, {10}),
                               .currentDot = "ball_selected.png",
                               .previousButton = "tumblekin_btn_prev4.png",
                               .nextButton = "tumblekin_btn_next4.png",
                               .backButton = "btn_fallback.png",
                               .play = &GameSence552::createScene};

const SilhouetteStyle kSilhouettes552{.gallery = kGallery552, .groups = 2, .picturePulses = false};

const GalleryStyle kGallery570{.family = 570,
                               .pictures = 48,
                               .places = grid({13, 38, 63, 88}, {60, 30}),
                               .dots = grid({40, 44, 48, 52, 56, 60}, {10}),
                               .play = &GameSence570::createScene};

const SilhouetteStyle kSilhouettes570{.gallery = kGallery570,
                                      .backButton = "btn_fallback3.png",
                                      .previousButton = "tumblekin_btn_prev2.png",
                                      .nextButton = "tumblekin_btn_next2.png",
                                      .hasCalls = true};

}  // namespace park
