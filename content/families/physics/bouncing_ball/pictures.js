// The ball and its blocks, drawn at twice the size at which they are shown.
import {
  canvas,
  circle,
  ellipse,
  line,
  path,
  polygon,
  radial,
  rect,
  starPoints,
  symbol,
  times,
  tone,
} from '../../../kit/draw.js';

const CELL = 64;

function block(colour, width = CELL) {
  const { light, main, dark } = tone(colour);
  return rect(width, CELL, [light, main], { radius: 9, stroke: dark, strokeWidth: 3 });
}

export function turf() {
  const grass = 'M1.5 9Q1.5 1.5 9 1.5H55Q62.5 1.5 62.5 9V23Q55 33 47 23Q40 33 32 23Q24 33 17 23Q9 33 1.5 23Z';
  return block('#b5793f').with(
    ellipse(12, 8, '#8f5a2b').at(18, 43),
    ellipse(9, 6, '#e0b078').at(46, 41),
    ellipse(8, 6, '#8f5a2b').at(38, 53),
    path(grass, ['#b4f06e', '#54b72f'], { stroke: '#2d7a1c', strokeWidth: 3 }),
  );
}

export function stone() {
  const joints = 'M3 32H61M32 3V32M17 32V61M47 32V61';
  return block('#a39a94').with(
    line(joints, '#7a6f6c', 2.5),
    line('M9 9H25M39 9H55M24 39H40', 'white', 3, { opacity: 0.4 }),
  );
}

export function crate() {
  const edge = '#96540f';
  return block('#f5b040').with(
    rect(44, 44, '#d98a26', { radius: 3, stroke: edge, strokeWidth: 2.5 }),
    line('M15 15L49 49M49 15L15 49', edge, 12),
    line('M15 15L49 49M49 15L15 49', '#ffd27a', 7),
  );
}

export function spring() {
  const coil = 'M18 52L46 46L18 39L46 32L18 25L46 19';
  const pad = (height) => rect(CELL, height, ['#ffaed2', '#f23f8f'], { radius: 8, stroke: '#9c1f59' });
  return canvas(
    CELL,
    CELL,
    line(coil, '#3d4763', 9),
    line(coil, '#eef3fb', 4),
    pad(13).on(32, CELL),
    pad(21).from(0, 0),
    line('M11 7H40', 'white', 3, { opacity: 0.7 }),
  );
}

export function thorns() {
  return canvas(
    CELL,
    CELL,
    polygon(starPoints(32, 32, 31, 18, 12), '#f3e6ff', { stroke: '#3b1a66', strokeWidth: 2.5 }),
    circle(42, ['#9a5be0', '#55269a'], { stroke: '#3b1a66', strokeWidth: 2.5 }),
    [25, 39].map((x) => [circle(10, 'white').at(x, 31), circle(5, 'black').at(x, 32)]),
    line('M19 23L29 27M45 23L35 27M26 43Q32 38 38 43', '#25103f', 3),
  );
}

/** `sign` is 'back' or 'forward'. */
export function arrow(sign) {
  return block('#1c86e0').with(symbol(sign, 48));
}

/** `cells` long, with a porthole in each cell. */
export function ferry(cells) {
  const width = cells * CELL;
  const portholes = times(cells, (i) =>
    circle(20, '#e8fffb', { stroke: '#0d746f' }).at((i + 0.5) * CELL, 41),
  );
  return rect(width, CELL, ['#4fdcc9', '#14a094'], { radius: 20, stroke: '#0d746f' }).with(
    rect(width, 22, ['#fff3b0', '#ffc93c'], { radius: 9, stroke: '#b9740a' }).from(0, 0),
    portholes,
  );
}

/** `phase` runs from 0 to 1 through the flicker. */
export function fire(phase) {
  const flame = (x, halfWidth, height, lag, fill) => {
    const wave = Math.sin((phase + lag) * 2 * Math.PI);
    const [left, right, tip] = [x - halfWidth, x + halfWidth, CELL - height * (0.88 + 0.12 * wave)];
    const flanks = `Q${left - 4} 38 ${x + 4 * wave} ${tip}Q${right + 4} 38 ${right} 58`;
    return path(`M${left} 58${flanks}Q${x} 68 ${left} 58Z`, fill);
  };
  return canvas(
    CELL,
    CELL,
    flame(13, 11, 52, 0.33, ['#ff5a2b', '#d9261c']),
    flame(51, 11, 52, 0.66, ['#ff5a2b', '#d9261c']),
    flame(32, 16, 64, 0, ['#ff7a21', '#e8351f']),
    [14, 50].map((x) => flame(x, 5, 30, x / 40, '#ffc93c')),
    flame(32, 8, 42, 0.2, ['#ffd23f', '#fff6b0']),
  );
}

/** It is shown at a quarter of its size, so it has a strong colour and few, large features. */
export function hero() {
  const skin = radial(['#ff6a4d', '#f01408'], { x: 0.35, y: 0.28, radius: 0.65 });
  return circle(CELL, skin, { stroke: '#6b0a04', strokeWidth: 4 }).with(
    [21, 43].map((x) => [
      ellipse(19, 22, 'white').at(x, 27),
      ellipse(12, 14, 'black').at(x, 28),
      circle(4, 'white').at(x - 2, 25),
    ]),
    path('M22 44H42Q40 55 32 55T22 44Z', '#5c0d07'),
  );
}
