// The icons of a grid of gates.
import { times } from '../lists.js';
import { darken } from './colour.js';
import { icon } from './icons.js';
import { row } from './layout.js';
import { rect, star } from './shapes.js';
import { labelled, plate } from './widgets.js';

/** An open gate's icon: blank, since the game writes the number on it. */
export function gateIcon(colour, { width, height = width }) {
  return plate(width, height, colour);
}

/** An open gate with a dark middle, on which the game's thin white number stands out. */
export function darkGateIcon(colour, { width, height = width }) {
  const middle = rect(width * 0.66, height * 0.56, darken(colour, 0.5), { radius: height * 0.16 });
  return gateIcon(colour, { width, height }).with(middle.at(width / 2, height * 0.48));
}

/** An open gate with the stars won there. The game writes a black number above them. */
export function starredGateIcon(stars, { width, height }) {
  const earned = times(3, (i) => star(height * 0.27, i < stars ? 'yellow' : 'grey'));
  const face = gateIcon(stars > 0 ? '#9fdd5f' : 'yellow', { width, height });
  return face.with(row(earned, { gap: 2 }).at(width / 2, height * 0.74));
}

export function lockedGateIcon({ width, height = width }) {
  return labelled(icon('locked', Math.min(width, height) * 0.5), width, height, 'grey');
}
