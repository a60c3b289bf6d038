#pragma once

#include <string>

namespace park {

struct DateUtils {
  /// Whole seconds since 1970, whatever the name suggests.
  static double getMillSecond();
  /// The local time to the minute and without leading zeros, as in "2024-5-2 9:5".
  static std::string getTimeStringByMills(double seconds);
};

}  // namespace park
