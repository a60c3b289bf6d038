#pragma once

#include <string>
#include <utility>

#include "engine/platform.h"

namespace park {

/// Stands in for the host activity of a phone. It keeps the user's answer to the consent question in the file
/// "consent.txt" of the data folder.
class DesktopActivity : public HostBridge {
 public:
  explicit DesktopActivity(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

  Object callStatic(std::string_view name, std::string_view signature) override;
  bool call(Object object, std::string_view name, std::string_view signature, bool argument) override;

 private:
  std::string dataFolder_;
};

}  // namespace park
