// The little gardener, and the three things that the child does for a plant.
import { canvas, circle, ellipse, grassTuft, icon, line, path, rect, row, times } from '../../../kit/draw.js';

const SKIN = '#ffd9b0';

/** `facing` is 'down', 'left' or 'up'; `stride` is -1, 0 or 1. */
function gardener(facing, stride) {
  const sideways = facing === 'left';
  const boot = (side) =>
    rect(6, 6, '#68401d', { radius: 2.5 }).at(
      17 + side * (sideways ? 1 + 4 * stride : 3.5),
      30.5 + (sideways ? 0 : Math.min(0, 2 * side * stride)),
    );
  const hand = (side) =>
    circle(5, SKIN, { stroke: '#b9743f', strokeWidth: 0.8 }).at(
      ...(sideways ? [17 - 4 * stride, 25] : [17 + side * 8.5, 24 - 1.5 * side * stride]),
    );
  const eyes = { down: [13.5, 20.5], left: [12], up: [] }[facing];
  return canvas(
    34,
    34,
    [-1, 1].map(boot),
    rect(sideways ? 11 : 14, 11, '#e8402f', { radius: 4, stroke: '#8f1d14', strokeWidth: 1 }).at(17, 24),
    [-1, 1].map(hand),
    ellipse(18, 15, facing === 'up' ? '#5a3714' : SKIN, { stroke: '#8a5528', strokeWidth: 1 }).at(17, 14),
    sideways && ellipse(7, 10, '#5a3714').at(22.5, 14),
    eyes.map((x) => ellipse(2.4, 3.2, '#22242b').at(x, 15)),
    facing === 'down' && line('M15 18q2 1.6 4 0', '#ad2b20', 1),
    ellipse(28, 7, '#ffd75e', { stroke: '#a8690a', strokeWidth: 1 }).at(17, 8.5),
    path('M10 8Q10 1 17 1Q24 1 24 8Z', '#ffe580', { stroke: '#a8690a', strokeWidth: 1 }),
    line('M10.5 7H23.5', '#2e9be8', 1.8),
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

export const weed = () => grassTuft(40, '#8a9a2b').outline(2, '#4a5514');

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
