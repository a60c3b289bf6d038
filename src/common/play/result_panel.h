#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/node.h"

namespace park {

enum class GateResult {
  Success,
  /// The family's last gate is won.
  Finish,
  Fail,
};

constexpr GateResult gateResult(bool won, bool lastGate) {
  if (!won) return GateResult::Fail;
  return lastGate ? GateResult::Finish : GateResult::Success;
}

enum class ResultChoice { Main, Retry, Next };

/// A picture or sound whose name is empty is left out.
struct ResultPanelStyle {
  struct Look {
    std::string_view picture;
    std::string_view sound;
  };
  struct Button {
    std::string_view picture;
    Vec2 place;
  };

  std::string_view backdrop = "resultbg.png";
  Look success{"resultbg_success.png", "result_success.mp3"};
  Look finish{"resultbg_finish.png", "result_success.mp3"};
  Look fail{"resultbg_fail.png", "result_fail.mp3"};
  Vec2 picturePlace = percent(50, 45);
  float pictureScale = 0.6f;

  Button main{"btn_main.png", percent(38, 33)};
  Button retry{"btn_retry.png", percent(50, 33)};
  Button next{"btn_start.png", percent(62, 33)};
  float buttonScale = 1;
};

/// The end of a gate: a picture of how it went, with buttons for the gate list, for the same gate and, after
/// a success, for the next one. It plays its sound as it is made.
///
/// Its places are those of the view, so it belongs at the origin of a node that does not scroll. It takes no
/// touches itself: its scene asks `choiceAt`.
class ResultPanel : public Node {
 public:
  explicit ResultPanel(GateResult result, const ResultPanelStyle& style = {});

  std::optional<ResultChoice> choiceAt(Vec2 viewPoint) const;

 private:
  Sprite* resultMainSprite_ = nullptr;
  Sprite* resultRetrySprite_ = nullptr;
  Sprite* resultNextSprite_ = nullptr;
};

}  // namespace park
