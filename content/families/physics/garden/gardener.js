// The little gardener, and the three things that the child does for a plant.
import { canvas, circle, ellipse, grassTuft, icon, line, path, rect, row, times } from '../../../kit/draw.js';

const SKIN = '#ffd9b0';
const HAIR = '#5a3714';

/**
 * `facing` is 'down', 'left' or 'up'; `stride` is -1, 0 or 1. A frame is only 34 pixels, so he fills it, is
 * mostly head, and wears colours that neither lawn nor path has.
 */
function gardener(facing, stride) {
  const sideways = facing === 'left';
  const edge = { stroke: '#4a2410', strokeWidth: 1.2 };
  const boot = (side) =>
    rect(8, 6, '#68401d', { radius: 2.5, ...edge }).at(
      17 + side * (sideways ? 1 + 5 * stride : 4.5),
      31 + (sideways ? 0 : Math.min(0, 2 * side * stride)),
    );
  const hand = (side) =>
    circle(6, SKIN, edge).at(
      ...(sideways ? [17 - 5 * stride, 27] : [17 + side * 11, 26 - 1.5 * side * stride]),
    );
  const eyes = { down: [12, 22], left: [10], up: [] }[facing];
  return canvas(
    34,
    34,
    [-1, 1].map(boot),
    rect(sideways ? 15 : 19, 11, '#1c74e0', { radius: 4, ...edge }).at(17, 26),
    [-1, 1].map(hand),
    ellipse(25, 19, facing === 'up' ? HAIR : SKIN, edge).at(17, 15.5),
    sideways && ellipse(9, 13, HAIR).at(24.5, 15),
    eyes.map((x) => ellipse(3.4, 4.4, '#22242b').at(x, 16)),
    facing === 'down' && line('M14.5 20.5q2.5 2 5 0', '#ad2b20', 1.3),
    ellipse(33, 8, '#f4402f', edge).at(17, 8.5),
    path('M8 8Q8 0.8 17 0.8T26 8Z', '#ff6a52', edge),
    line('M9.5 7H24.5', 'white', 1.8),
  );
}

/** Three steps in each row; the rows face down, left, right and up. */
export function walkingSheet() {
  const steps = (facing) => [-1, 0, 1].map((stride) => gardener(facing, stride));
  const rows = [
    [0, steps('down')],
    [35, steps('left')],
    [69, steps('left').map((step) => step.flip())],
    [103, steps('up')],
  ];
  return canvas(
    102,
    137,
    rows.map(([y, frames]) => row(frames, { gap: 0 }).from(0, y)),
  );
}

export function wateringCan() {
  const edge = { stroke: '#17609f', strokeWidth: 2 };
  return canvas(
    70,
    46,
    line('M54 14Q72 12 64 30L54 36', '#17609f', 4),
    path('M26 38L7 15L11 11L28 26Z', '#5cb8f5', edge),
    ellipse(8, 16, '#ffd23f', edge).rotate(45).at(8, 12),
    rect(32, 36, ['#86d2ff', '#2e9be8'], { radius: 6, ...edge }).from(24, 8),
  );
}

export const weed = () => grassTuft(46, '#8a9a2b').outline(2, '#4a5514');

/** `hump` from 0 to 1 arches its back. */
export function worm(hump = 0) {
  const rings = times(4, (i) =>
    circle(11, '#ffb347', { stroke: '#b85508', strokeWidth: 1 }).at(
      38 - i * 7,
      14 - 6 * hump * Math.sin(((i + 0.5) * Math.PI) / 4),
    ),
  );
  const head = circle(15, '#ff7a3d', { stroke: '#b85508', strokeWidth: 1 });
  return canvas(
    44,
    20,
    rings,
    head.at(8, 12),
    circle(5, 'white').at(6, 10),
    circle(2.5, 'black').at(5.5, 10),
  );
}

/** Three frames of 94 x 100 side by side. */
function careSheet(drawFrame) {
  return row(
    times(3, (i) => canvas(94, 100, drawFrame(i)).rounded(0)),
    { gap: 0 },
  );
}

export const wateringSheet = () =>
  careSheet((i) => [
    wateringCan()
      .rotate(-15 - 14 * i)
      .at(56, 34),
    times(2 + 2 * i, (k) => icon('droplet', 12).at(20 - (k % 2) * 11 - k, 50 + k * 8)),
  ]);

export const weedingSheet = () =>
  careSheet((i) => [weed().at(47, 54 - 9 * i), icon('pinching-hand', 48).at(62, 38 - 7 * i)]);

export const catchingSheet = () =>
  careSheet((i) => [
    worm(i % 2).at(47 - 4 * i, 50 - 10 * i),
    icon('pinching-hand', 48).at(68 - 4 * i, 46 - 10 * i),
  ]);
