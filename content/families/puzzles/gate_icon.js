import { darken, gateIcon, rect } from '../../kit/draw.js';

/** An open gate with a dark middle, on which the game's thin white number stands out. */
export function darkGateIcon(colour, width, height = width) {
  const middle = rect(width * 0.66, height * 0.56, darken(colour, 0.5), { radius: height * 0.16 });
  return gateIcon(colour, { width, height }).with(middle.at(width / 2, height * 0.48));
}
