/*
 * Builds the end-of-gate panel in one pass and tells which button lies under a point. The
 * constructor picks the look by result, plays its sound if it names one, adds the sprites and
 * keeps pointers to the buttons. choiceAt reads those pointers and changes nothing, so acting on a
 * choice is left to the caller.
 */
#include "common/result_panel.h"

#include "engine/audio.h"
#include "engine/graphics/sprite.h"

namespace park {
namespace {

const ResultPanelStyle::Look& lookOf(GateResult result, const ResultPanelStyle& style) {
  if (result == GateResult::Fail) return style.fail;
  return result == GateResult::Finish ? style.finish : style.success;
}

}  // namespace

ResultPanel::ResultPanel(GateResult result, const ResultPanelStyle& style) {
  const auto& [picture, sound] = lookOf(result, style);
  if (!sound.empty()) audio().playEffect(sound);
  if (!style.backdrop.empty()) addSprite(style.backdrop, kViewCentre);
  if (!picture.empty()) addSprite(picture, style.picturePlace, {.scale = style.pictureScale});

  const auto addButton = [&](const ResultPanelStyle::Button& button) {
    return addSprite(button.picture, button.place, {.scale = style.buttonScale});
  };
  main_ = addButton(style.main);
  retry_ = addButton(style.retry);
  if (result == GateResult::Success) next_ = addButton(style.next);
}

std::optional<ResultChoice> ResultPanel::choiceAt(Vec2 viewPoint) const {
  if (main_->contains(viewPoint)) return ResultChoice::Main;
  if (retry_->contains(viewPoint)) return ResultChoice::Retry;
  // Null after Finish and Fail, so this check must come before contains.
  if (next_ && next_->contains(viewPoint)) return ResultChoice::Next;
  return std::nullopt;
}

}  // namespace park
