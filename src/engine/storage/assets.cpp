/*
 * Finds assets in the built folder and reads them whole as bytes, noting each name that cannot be
 * opened so that it can be listed.
 */
#include "engine/storage/assets.h"

#include <fstream>
#include <sstream>

#include "engine/core/strings.h"

namespace park {

std::string Assets::path(std::string_view name) const {
  return name.starts_with('/') ? std::string(name) : concat(folder_, "/", name);
}

std::string Assets::read(std::string_view name) {
  const std::ifstream file(path(name), std::ios::binary);
  if (!file) noteMissing(name);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

}  // namespace park
