// The boy and his bow. Left arm, bow and arrow point right and turn about the middle of their left edge.
import { canvas, circle, ellipse, line, path, polygon, rect } from '../../../kit/draw.js';
import { BOY, INK, PEN } from '../../heroes.js';

/** A sleeve as far as `cuff`, then a bare arm up to its hand. */
function arm(shoulder, cuff, hand) {
  return [
    line([shoulder, cuff, hand], INK, 16),
    line([cuff, hand], BOY.skin, 11),
    line([shoulder, cuff], BOY.shirt, 11),
    circle(18, BOY.skin, PEN).at(...hand),
  ];
}

function leg(hip, foot) {
  return [
    line([hip, foot], INK, 20),
    line([hip, foot], BOY.trousers, 15),
    rect(30, 16, BOY.shoes, { radius: 8, ...PEN }).at(foot[0] + 5, foot[1] + 3),
  ];
}

function quiver() {
  const feather = (x, colour) => ellipse(9, 22, colour, PEN).at(x, 12);
  const tube = rect(22, 50, ['#dca76c', 'brown'], { radius: 7, ...PEN });
  return canvas(26, 68, feather(8, 'pink'), feather(18, 'teal'), tube.on(13, 68)).rotate(-22);
}

/** Without arms. His shoulders are ten pixels above the picture's centre. */
export function body() {
  return canvas(
    120,
    180,
    quiver().at(30, 88),
    leg([50, 120], [41, 158]),
    leg([66, 120], [74, 158]),
    rect(42, 60, BOY.shirt, { radius: 16, ...PEN }).at(57, 98),
    rect(42, 9, 'brown', { radius: 3, ...PEN }).at(57, 119),
    canvas(100, 80, BOY.head(false)).from(2, 0),
  );
}

export const leftArm = () => canvas(70, 20, arm([8, 10], [28, 10], [60, 10]));

/** It holds the string, which is sixteen pixels right of the picture's centre. */
export const rightArm = () => canvas(64, 56, arm([22, 35], [18, 40], [46, 30]));

export function bow() {
  const limbs = 'M36 4Q33 14 44 26Q55 40 52 56Q55 72 44 86Q33 98 36 108';
  return canvas(
    62,
    112,
    line('M35 7L1 56L35 105', INK, 3),
    line('M35 7L1 56L35 105', 'white', 1.4),
    line(limbs, INK, 8),
    line(limbs, '#d98a3d', 4.5),
    circle(17, BOY.skin, PEN).at(52, 57),
  );
}

export function arrow() {
  const pen = { stroke: INK, strokeWidth: 4 };
  return canvas(
    220,
    40,
    rect(190, 13, '#ffe0a3', { radius: 6, ...pen }).at(100, 20),
    path('M40 20L28 3H66L80 20L66 37H28Z', 'pink', pen),
    polygon([[178, 3], [217, 20], [178, 37], [185, 20]], 'red', pen), // prettier-ignore
  );
}
