#pragma once

#include <string>

namespace park {

// These throw std::runtime_error with one line for the user.

/// The folder "assets" beside the running executable.
std::string findAssetsFolder();

/// Ours within the user's XDG data folder.
std::string defaultDataFolder();

/// Creates the folder if need be, makes sure that it can be written, and gives its absolute path.
std::string prepareDataFolder(const std::string& folder);

/// The bundled font within an assets folder.
inline std::string fontPath(const std::string& assetsFolder) {
  return assetsFolder + "/fonts/huawenyuanti.ttf";
}

}  // namespace park
