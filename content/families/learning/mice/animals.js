// The cat and the mice. A `phase` runs from 0 to 1 through one cycle of steps.
import { canvas, circle, ellipse, icon, line, rect, times } from '../../../kit/draw.js';
import { INK } from '../../heroes.js';

const FUR = '#ffc02e';
const MOUSE_FUR = ['#c9cedb', '#98a0b5'];
const MOUSE_PINK = '#ffa9b8';
const PEN = { stroke: INK, strokeWidth: 2 };

const swing = (phase) => Math.sin(2 * Math.PI * phase);
const limb = (route, width) => [line(route, INK, width + 4), line(route, FUR, width)];

export const cycleOf = (count, draw) => times(count, (i) => draw(i / count));

/** It holds its paws up to the ball, which the game puts over its head. `pace` is 0 standing and 1 going left. */
export function cat(phase, pace) {
  const step = 13 * pace * swing(phase + 0.125);
  const wag = 4 * Math.cos(2 * Math.PI * phase);
  return canvas(
    120,
    140,
    limb(`M74 118Q104 122 ${104 + wag} 92`, 9),
    limb(`M50 116L${49 + step} 131h-4`, 12),
    limb(`M70 116L${71 - step} 131h${4 - 8 * pace}`, 12),
    limb('M46 94Q4 76 34 22', 11),
    limb('M74 94Q116 76 86 22', 11),
    ellipse(50, 50, FUR, PEN).at(60, 101),
    ellipse(28, 30, '#fff3d6').at(60 - 5 * pace, 106),
    icon('cat-face', 74)
      .outline(1.5, INK)
      .rotate(-9 * pace)
      .at(60 - 3 * pace, 58),
  );
}

const paw = () => ellipse(12, 7, MOUSE_PINK, PEN);
const ear = (size) => circle(size, MOUSE_FUR, PEN).with(circle(size * 0.55, MOUSE_PINK));
const tail = (route) => [line(route, INK, 5), line(route, MOUSE_PINK, 2.5)];

/** From the side, going left. */
export function walkingMouse(phase) {
  const step = 5 * swing(phase);
  return canvas(
    80,
    52,
    tail(`M60 38Q80 40 ${73 + step * 0.6} 14`),
    [28 + step, 52 - step].map((x) => paw().at(x, 47)),
    ellipse(46, 31, MOUSE_FUR, PEN).at(44, 32),
    ear(18).at(17, 12),
    ellipse(32, 25, MOUSE_FUR, PEN).at(20, 29),
    ear(22).at(33, 13),
    circle(8, 'pink', PEN).at(5, 31),
    circle(6, INK).with(circle(2, 'white').at(2, 2)).at(16, 26),
    rect(4, 5, 'white', { stroke: INK, strokeWidth: 1 }).at(12, 41),
  );
}

/** From behind, going up. */
export function climbingMouse(phase) {
  const step = 4 * swing(phase);
  const side = (way) => [paw().at(26 + 18 * way, 34 + step * way), paw().at(26 + 17 * way, 55 - step * way)];
  return canvas(
    52,
    76,
    tail(`M26 58Q${26 + 3 * step} 66 ${26 - 2 * step} 73`),
    [-1, 1].map(side),
    ellipse(32, 40, MOUSE_FUR, PEN).at(26, 42),
    circle(7, 'pink', PEN).at(26, 4),
    ellipse(25, 28, MOUSE_FUR, PEN).at(26, 19),
    [11, 41].map((x) => ear(19).at(x, 22)),
    [22, 30].map((x) => circle(4, INK).at(x, 12)),
  );
}
