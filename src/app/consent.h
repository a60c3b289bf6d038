#pragma once

#include <string_view>

namespace park {

inline constexpr std::string_view kPrivacyPolicyPath = "/html/yszc/yszc_fernwoodplay.html";
inline constexpr std::string_view kUserAgreementPath = "/html/yhxy/yhxy_fernwoodplay.html";

/// Shows a page in the browser: from the web host if there is one, else the copy among the assets.
void openConsentPage(std::string_view path);

/// Reports the user's answer to the host activity. A host without the two methods hears nothing.
void callAndroid(bool agreed);

}  // namespace park
