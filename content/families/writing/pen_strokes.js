// How a pen writes each digit and letter: its strokes in order, each a list of points in writing direction.
// The four lines of the copybook lie at y = 0, 100, 200 (the base line) and 300; y runs down.

const ARC_STEP_DEGREES = 6;
const CURVE_STEPS = 24;

/** Straight lines through the given x, y pairs. */
function line(...coordinates) {
  const points = [];
  for (let i = 0; i < coordinates.length; i += 2) {
    points.push([coordinates[i], coordinates[i + 1]]);
  }
  return points;
}

/** Part of an ellipse. Angles are degrees, 0 to the right and 90 at the top; rising is anticlockwise. */
function arc(x, y, radiusX, radiusY, from, to) {
  const steps = Math.ceil(Math.abs(to - from) / ARC_STEP_DEGREES);
  return Array.from({ length: steps + 1 }, (_, step) => {
    const angle = ((from + ((to - from) * step) / steps) * Math.PI) / 180;
    return [x + radiusX * Math.cos(angle), y - radiusY * Math.sin(angle)];
  });
}

/** A cubic Bézier curve through its four control points, given as x, y pairs. */
function curve(...coordinates) {
  const controls = line(...coordinates);
  return Array.from({ length: CURVE_STEPS + 1 }, (_, step) => {
    const t = step / CURVE_STEPS;
    const weights = [(1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3];
    const blend = (axis) => weights.reduce((sum, weight, i) => sum + weight * controls[i][axis], 0);
    return [blend(0), blend(1)];
  });
}

/** One stroke made of several pieces, without lifting the pen. */
const joined = (...pieces) => pieces.flat();
const dot = (x, y) => [[x, y]];

// The centre of the pen stays this far inside the lines, so that the ink just touches them.
const TOP = 14;
const WAIST = 109;
const BASE = 191;
const TAIL = 280;

const leftBowl = arc(38, 150, 38, 41, 45, 335);
const rightBowl = arc(35, 150, 38, 41, 155, -155);
const arch = (x, width) => joined(arc(x + width / 2, 142, width / 2, 33, 170, 0), line(x + width, BASE));
const cup = joined(line(0, WAIST), arc(33, 158, 33, 33, 180, 350));
const stem = line(0, TOP, 0, BASE);
const capitalBowl = joined(line(0, TOP), arc(48, 62, 48, 48, 90, -90), line(0, 110));
const capitalRing = arc(76, 102.5, 76, 88.5, 90, 445);

export const PEN_STROKES = {
  0: [arc(54, 102.5, 54, 88.5, 90, 440)],
  1: [line(16, TOP, 0, BASE)],
  2: [joined(arc(50, 60, 47, 46, 165, -35), line(2, BASE, 104, BASE))],
  3: [joined(arc(48, 56, 45, 42, 155, -95), arc(48, 144.5, 51, 46.5, 95, -155))],
  4: [line(58, TOP, 0, 138, 122, 138), line(88, 52, 82, BASE)],
  5: [joined(line(18, TOP), arc(50, 136, 53, 55, 138, -150)), line(18, TOP, 98, TOP)],
  6: [joined(curve(80, TOP, 30, 26, 0, 80, 0, 140), arc(51, 140, 51, 51, 180, 505))],
  7: [line(0, TOP, 104, TOP, 38, BASE)],
  8: [
    joined(
      arc(52, 52, 43, 38, 30, 180),
      curve(9, 52, 9, 98, 102, 96, 102, 148),
      arc(52, 148, 50, 43, 0, -180),
      curve(2, 148, 2, 106, 70, 96, 90, 62),
    ),
  ],
  9: [joined(arc(50, 62, 50, 48, 20, 355), curve(100, 66, 98, 110, 84, 155, 62, BASE))],

  A: [line(66, TOP, 0, BASE), line(66, TOP, 132, BASE), line(24, 132, 108, 132)],
  B: [
    stem,
    joined(
      line(0, TOP),
      arc(48, 56, 43, 42, 90, -90),
      line(22, 98),
      arc(54, 144.5, 47, 46.5, 90, -90),
      line(0, BASE),
    ),
  ],
  C: [arc(76, 102.5, 76, 88.5, 45, 315)],
  D: [stem, joined(line(0, TOP), arc(40, 102.5, 80, 88.5, 90, -90), line(0, BASE))],
  E: [line(0, TOP, 0, BASE, 98, BASE), line(0, TOP, 96, TOP), line(0, 101, 84, 101)],
  F: [stem, line(0, TOP, 96, TOP), line(0, 101, 84, 101)],
  G: [arc(76, 102.5, 76, 88.5, 45, 318), line(78, 116, 134, 116, 134, BASE)],
  H: [stem, line(112, TOP, 112, BASE), line(0, 101, 112, 101)],
  I: [line(36, TOP, 36, BASE), line(0, TOP, 72, TOP), line(0, BASE, 72, BASE)],
  J: [joined(line(80, TOP), arc(40, 149, 40, 42, 0, -175))],
  K: [stem, line(100, TOP, 6, 108, 106, BASE)],
  L: [line(0, TOP, 0, BASE, 96, BASE)],
  M: [stem, line(0, TOP, 72, 176, 144, TOP, 144, BASE)],
  N: [stem, line(0, TOP, 116, BASE, 116, TOP)],
  O: [capitalRing],
  P: [stem, capitalBowl],
  Q: [capitalRing, line(92, 138, 150, 196)],
  R: [stem, capitalBowl, line(40, 110, 102, BASE)],
  S: [joined(arc(54, 57, 48, 43, 30, 255), arc(52, 146, 52, 45, 80, -155))],
  T: [line(0, TOP, 124, TOP), line(62, TOP, 62, BASE)],
  U: [joined(line(0, TOP), arc(57, 134, 57, 57, 180, 360), line(114, TOP))],
  V: [line(0, TOP, 64, BASE, 128, TOP)],
  W: [line(0, TOP, 42, BASE, 86, 26, 130, BASE, 172, TOP)],
  X: [line(0, TOP, 116, BASE), line(116, TOP, 0, BASE)],
  Y: [line(0, TOP, 60, 106), line(120, TOP, 60, 106, 60, BASE)],
  Z: [line(2, TOP, 112, TOP, 0, BASE, 116, BASE)],

  a: [leftBowl, joined(line(75, WAIST), arc(91, 173, 16, 18, 180, 275))],
  b: [stem, rightBowl],
  c: [arc(40, 150, 40, 41, 45, 315)],
  d: [leftBowl, line(75, TOP, 75, BASE)],
  e: [joined(line(4, 148), arc(39, 150, 39, 41, 3, 320))],
  f: [joined(arc(54, 46, 27, 32, 50, 180), line(27, BASE)), line(0, WAIST, 64, WAIST)],
  g: [leftBowl, joined(line(75, WAIST), arc(39, 244, 36, 36, 0, -155))],
  h: [stem, arch(0, 66)],
  i: [line(0, WAIST, 0, BASE), dot(0, 64)],
  j: [joined(line(42, WAIST), arc(16, 250, 26, 30, 0, -130)), dot(42, 64)],
  k: [stem, line(60, WAIST, 6, 150, 66, BASE)],
  l: [stem],
  m: [line(0, WAIST, 0, BASE), arch(0, 56), arch(56, 56)],
  n: [line(0, WAIST, 0, BASE), arch(0, 66)],
  o: [arc(40, 150, 40, 41, 110, 460)],
  p: [line(0, WAIST, 0, TAIL), rightBowl],
  q: [leftBowl, line(75, WAIST, 75, TAIL)],
  r: [line(0, WAIST, 0, BASE), arc(40, 152, 40, 43, 175, 65)],
  s: [joined(arc(32, 129, 29, 20, 25, 255), arc(31, 170.5, 31, 20.5, 80, -160))],
  t: [joined(line(25, 52), arc(48, 167, 23, 24, 180, 310)), line(0, WAIST, 60, WAIST)],
  u: [cup, line(66, WAIST, 66, BASE)],
  ü: [cup, line(66, WAIST, 66, BASE), dot(12, 66), dot(54, 66)],
  v: [line(0, WAIST, 37, BASE, 74, WAIST)],
  w: [line(0, WAIST, 28, BASE, 57, 114, 86, BASE, 114, WAIST)],
  x: [line(0, WAIST, 70, BASE), line(70, WAIST, 0, BASE)],
  y: [line(0, WAIST, 40, BASE), line(76, WAIST, 4, TAIL)],
  z: [line(2, WAIST, 68, WAIST, 0, BASE, 70, BASE)],
};
