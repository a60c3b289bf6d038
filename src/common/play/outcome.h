#pragma once

namespace park {

enum class Outcome { Playing, Won, Lost };

}  // namespace park
