#pragma once

// The child drags a picture onto its own silhouette, and hears its names. Each of the five families is a
// gallery, and a play scene behind every picture of it.

#include "common/choosers/gallery.h"
#include "games/matching/silhouettes/silhouette_drag.h"

namespace park {

extern const GalleryStyle kGallery411, kGallery515, kGallery551, kGallery552, kGallery570;
extern const SilhouetteStyle kSilhouettes411, kSilhouettes515, kSilhouettes551, kSilhouettes552,
    kSilhouettes570;

/// Animals and their calls.
struct Game411GateSence : GalleryScene<kGallery411> {};
struct GameSence411 : SilhouetteScene<kSilhouettes411> {};

/// Animals of land, sea and garden.
struct Game515GateSence : GalleryScene<kGallery515> {};
struct GameSence515 : SilhouetteScene<kSilhouettes515> {};

/// Food.
struct Game551GateSence : GalleryScene<kGallery551> {};
struct GameSence551 : SilhouetteScene<kSilhouettes551> {};

/// Ten clothes and ten toys.
struct Game552GateSence : GalleryScene<kGallery552> {};
struct GameSence552 : SilhouetteScene<kSilhouettes552> {};

/// Vehicles, instruments and household things, and their sounds.
struct Game570GateSence : GalleryScene<kGallery570> {};
struct GameSence570 : SilhouetteScene<kSilhouettes570> {};

}  // namespace park
