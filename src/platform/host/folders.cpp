/*
 * Locates the assets by the executable's real path and the data folder by the environment, then
 * proves the latter writable by creating a file in it.
 */
#include "platform/host/folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace park {

namespace fs = std::filesystem;

std::string findAssetsFolder() {
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
  if (!fs::is_directory(folder)) throw std::runtime_error("there is no assets folder at " + folder.string());
  return folder;
}

std::string defaultDataFolder() {
  const char* const dataHome = std::getenv("XDG_DATA_HOME");
  // A relative path is ignored, as the XDG specification asks, and HOME is used instead.
  if (dataHome && *dataHome == '/') return fs::path(dataHome) / "puzzle-park";
  const char* const home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("HOME is not set; name a data folder with --data");
  return fs::path(home) / ".local/share/puzzle-park";
}

std::string prepareDataFolder(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  const fs::path absolute = fs::canonical(folder, error);
  // Trying is the only sure test: permissions say nothing of read-only or special file systems.
  const fs::path probe = absolute / ".writable";
  // `error` must be tested first: after a failure `absolute` is empty, and the probe would land in
  // the working directory.
  if (error || !std::ofstream(probe)) throw std::runtime_error("cannot write to the data folder " + folder);
  fs::remove(probe, error);
  return absolute;
}

}  // namespace park
