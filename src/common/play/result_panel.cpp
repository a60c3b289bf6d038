/*
 * Turns the result of a gate into one look, plays that look's sound, then adds backdrop, picture
 * and buttons as sprites. The button pointers kept by the constructor are what choiceAt later
 * tests a point against, in a fixed order, so main wins where buttons overlap.
 */
#include "common/play/result_panel.h"

#include "common/game_util.h"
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
  playIfAny(sound);
  if (!style.backdrop.empty()) addSprite(style.backdrop, kViewCentre);
  if (!picture.empty()) addSprite(picture, style.picturePlace, {.scale = style.pictureScale});

  const auto addButton = [&](const ResultPanelStyle::Button& button) {
    return addSprite(button.picture, button.place, {.scale = style.buttonScale});
  };
  resultMainSprite_ = addButton(style.main);
  resultRetrySprite_ = addButton(style.retry);
  // After Finish or Fail the pointer stays null, so choiceAt has to check it and cannot return
  // Next.
  if (result == GateResult::Success) resultNextSprite_ = addButton(style.next);
}

std::optional<ResultChoice> ResultPanel::choiceAt(Vec2 viewPoint) const {
  if (resultMainSprite_->contains(viewPoint)) return ResultChoice::Main;
  if (resultRetrySprite_->contains(viewPoint)) return ResultChoice::Retry;
  if (resultNextSprite_ && resultNextSprite_->contains(viewPoint)) return ResultChoice::Next;
  return std::nullopt;
}

}  // namespace park
