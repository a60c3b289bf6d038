// What the gate grids draw alike.
import { gateIcon, lettering, panel, row, star, times, titleBanner } from '../../kit/draw.js';

/** An open gate with the stars won there. The game writes a black number above them. */
export function starredGateIcon(stars, { width, height }) {
  const earned = times(3, (i) => star(height * 0.27, i < stars ? 'yellow' : 'grey'));
  const icon = gateIcon(stars > 0 ? '#9fdd5f' : 'yellow', { width, height });
  return icon.with(row(earned, { gap: 2 }).at(width / 2, height * 0.74));
}

/** A scenery with the game's name at the top and, if there is one, its rule at the bottom. */
export function gridBackground(scenery, title, colour, rule) {
  const text = rule && lettering(rule, { size: 26 });
  return scenery.with(
    titleBanner(title, colour),
    rule &&
      panel(text.width + 56, 60, colour, { radius: 30 })
        .with(text)
        .at(400, 416),
  );
}
