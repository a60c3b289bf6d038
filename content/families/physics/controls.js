// The counters, buttons and results of the side-scrolling games.
import { addArrowButtons, addResultButtons, canvas, resultPicture, roundButton } from '../../kit/draw.js';

/** The width and height of a counter plate, which the games show at 0.45. */
export const COUNTER = [250, 80];

/** The left, right and jump buttons of a family. */
export function addWalkingButtons(assets, family, size) {
  addArrowButtons(assets, `game${family}_gamebtn_*.png`, ['left', 'right'], 'blue', size);
  assets.picture(`game${family}_gamebtn_jump.png`, roundButton('up', 'orange', size));
}

/** The result pictures and buttons of a family that has its own. `instead` holds, by outcome, what differs. */
export function addResultPanel(assets, family, outcomes, instead = {}) {
  for (const outcome of outcomes) {
    // Raised, because these families' buttons sit higher than the usual ones.
    const panel = resultPicture(outcome, instead[outcome]).scale(0.66);
    assets.picture(
      `game${family}_game_${outcome}.png`,
      canvas(panel.width, panel.height + 40, panel.from(0, 0)),
    );
  }
  addResultButtons(assets, `game${family}_`, 92);
}
