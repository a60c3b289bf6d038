/*
 * Opens the consent pages in a browser and passes the user's answer to the host activity.
 */
#include "app/consent.h"

#include "app/game_application.h"
#include "engine/core/strings.h"

namespace park {

void openConsentPage(std::string_view path) {
  const std::string& host = GameApplication::options().webHost;
  // substr(1) drops the leading slash, so path must not be empty. The escapes keep a '#' or '?' in
  // a file name from being read as a fragment or query.
  platform().shell.openUrl(host.empty() ? "file://" + percentEncode(assets().path(path.substr(1)), "%#? ")
                                        : concat(host, path));
}

void callAndroid(bool agreed) {
  HostBridge& bridge = platform().bridge;
  if (const HostBridge::Object activity = bridge.callStatic("rtnActivity", "()Ljava/lang/Object;")) {
    bridge.call(activity, "isUserAgreeYszc", "(Z)V", agreed);
  }
}

}  // namespace park
