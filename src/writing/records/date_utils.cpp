/*
 * Reads the calendar clock and writes a time out as text for people to read.
 */
#include "writing/records/date_utils.h"

#include <ctime>

#include "engine/core/strings.h"
#include "engine/engine.h"

namespace park {

double DateUtils::getMillSecond() {
  return static_cast<double>(engine().calendarTime());
}

std::string DateUtils::getTimeStringByMills(double seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&time, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 4 become 2024-5.
  return concat(local.tm_year + 1900, '-', local.tm_mon + 1, '-', local.tm_mday, ' ', local.tm_hour, ':',
                local.tm_min);
}

}  // namespace park
