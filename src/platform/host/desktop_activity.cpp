/*
 * Answers two host calls, matched by exact name and signature: one hands out this object, the
 * other takes it back with the user's answer, replacing the previous one.
 */
#include "platform/host/desktop_activity.h"

#include <fstream>

namespace park {

HostBridge::Object DesktopActivity::callStatic(std::string_view name, std::string_view signature) {
  return name == "rtnActivity" && signature == "()Ljava/lang/Object;" ? this : nullptr;
}

bool DesktopActivity::call(Object object, std::string_view name, std::string_view signature, bool argument) {
  if (object != this || name != "isUserAgreeYszc" || signature != "(Z)V") return false;
  std::ofstream(dataFolder_ + "/consent.txt") << (argument ? "agreed" : "refused") << '\n';
  return true;
}

}  // namespace park
