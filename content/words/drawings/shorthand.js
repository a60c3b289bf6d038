// Shorthand for the word table's own pictures. Each is a list of layers on a square of 128, in the flat
// colours of the Noto pictures that it stands beside.
import { canvas, ellipse, line, path, polar, rect } from '../../kit/draw.js';

export const square = (...layers) => canvas(128, 128, layers);

export const oval = (x, y, rx, ry, fill, degrees = 0) =>
  ellipse(2 * rx, 2 * ry, fill)
    .at(x, y)
    .turned(degrees, x, y);

export const dot = (x, y, radius, fill) => oval(x, y, radius, radius, fill);

export const slab = (x, y, width, height, radius, fill) => rect(width, height, fill, { radius }).from(x, y);

/** A filled outline whose corners are rounded by a rim. */
export const rimmed = (outline, fill, rim = fill, width = 5) => [
  line(outline, rim, width),
  path(outline, fill),
];

export const gleam = (route, width = 3) => line(route, 'white', width, { opacity: 0.6 });

export const turned = (degrees, ...layers) => square(layers).from(0, 0).turned(degrees, 64, 64);

export const placed = (x, y, scale, ...layers) => square(layers).scale(scale).from(x, y);

/** The layers, and their mirror image. */
export const pair = (...layers) => [layers, square(layers).flip()];

/** The outline through corners spread evenly round the middle, the first one at the top. */
export function ringOfCorners(radii) {
  const corners = radii.map((radius, i) => polar(64, 64, radius, (360 * i) / radii.length));
  return `M${corners.join('L')}Z`;
}

export const RED = '#f44336';
export const ORANGE = '#ff9100';
export const YELLOW = '#ffca28';
export const GREEN = '#6fbf3b';
export const BLUE = '#2f9bf0';
export const PURPLE = '#9c5fe0';
export const PINK = '#ff7fb0';
export const INK = '#2f2f2f';
export const WOOD = '#d99a55';
export const DARK_WOOD = '#a56a35';
export const STEEL = '#a9c3cf';
export const DARK_STEEL = '#6f93a3';
