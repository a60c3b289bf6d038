#pragma once

#include <span>

#include "common/vq_point.h"

namespace park {

inline constexpr int kPictureScenes = 6;

struct NamedObjectPlace {
  VQPoint object;
  float scale;
  VQPoint nameTag;
};

/// Where the objects of a scene (from 1) stand, in the order of their pictures.
std::span<const NamedObjectPlace> pictureSceneLayout(int scene);

}  // namespace park
