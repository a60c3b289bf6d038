// What tells the child how to play and how the game stands.
import { NAVY_FILL, tone } from './colour.js';
import { icon } from './icons.js';
import { lettering } from './lettering.js';
import { rect } from './shapes.js';
import { VIEW, roundButton } from './widgets.js';

export const tickMark = (size) => roundButton('tick', 'green', size);
export const crossMark = (size) => roundButton('close', 'red', size);

export function pointingFinger(size) {
  return icon('backhand-index-pointing-up-light-skin-tone', size).outline(2, 'ink');
}

/** A line of instruction on a pale strip, placed across the middle of a background. */
export function hintStrip(text, y) {
  const words = lettering(text, { size: 24 });
  const strip = rect(words.width + 44, 40, 'white', { radius: 20, opacity: 0.88 });
  return strip.with(words).at(VIEW.width / 2, y);
}

/** Placed under a gallery's page dots, to keep them apart from flowers and road markings. */
export function pageDotStrip(width, colour) {
  const strip = rect(width, 34, tone(colour).dark, { radius: 17, stroke: 'white', strokeWidth: 2 });
  return strip.at(VIEW.width / 2, 432);
}

/** A dark pill with its emblem on the left; the game writes a white number right of the centre. */
export function counterPlate(emblem, width, height) {
  const unit = height / 58;
  const face = rect(width, height, NAVY_FILL, { radius: height / 2, stroke: 'white', strokeWidth: 4 * unit });
  return face.with(emblem.fit(38 * unit).at(33 * unit, height / 2));
}

/** The counter of the gate that is being played. */
export function gateCounter(width, height) {
  return counterPlate(icon('triangular-flag').tint('yellow', 0.25), width, height);
}
