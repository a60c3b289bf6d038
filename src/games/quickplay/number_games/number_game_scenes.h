#pragma once

// The six number games, in which the child names, counts, adds and orders with balloons. `id` is the number
// of the hub's button, and picks the page to go back to.

#include <string_view>

#include "games/quickplay/quick_game.h"

namespace park {

QuickGameSetup numberGameSetup(std::string_view sceneName, int id, std::string_view background,
                               std::string_view backButton = "btn_fallback.png");

/// The numerals 0 to 9; each bounces and says its name when tapped.
struct GameSence580 {
  static ScenePtr createScene(int id);
};

/// How many balloons are there? The child picks one of three numerals, problem after problem.
struct GameSence580_2 {
  /// Only the first problem states the rule, with `isAskPlay`.
  static ScenePtr createScene(int id, bool isAskPlay);
};

/// The list of the 45 additions, scrolled to row `itemNo`.
struct GameSence580_3_gate {
  /// The only `id` that the list is opened with.
  static constexpr int kHubButton = 3;

  static ScenePtr createScene(int id, int itemNo);
};

/// Addition number `gate` builds itself up, spoken, written and shown in balloons.
struct GameSence580_3 {
  /// The addition last shown.
  static constexpr std::string_view kItemKey = "game580_3_itemNo";

  static ScenePtr createScene(int id, int gate);
};

/// Pop seven numbered balloons from the smallest up. There is no clock, and no way to lose.
struct GameSence580_4_1 {
  static ScenePtr createScene(int id);
};

/// Then eight from the largest down.
struct GameSence580_4_2 {
  static ScenePtr createScene(int id);
};

/// Tap each of two balloons exactly five times in ten seconds.
struct GameSence580_5 {
  static ScenePtr createScene(int id);
};

/// Judge sums true or false, and have ten points after a minute.
struct GameSence580_6 {
  static ScenePtr createScene(int id);
};

}  // namespace park
