// Ruled paper, and digits and letters as a pen writes them on it.
import { canvas, circle, cycle, lettering, line, polygon, rect, tone } from '../../kit/draw.js';
import { PEN_STROKES } from './pen_strokes.js';

export const PAPER = '#fffefa';

const STROKE_COLOURS = ['blue', 'orange', 'green'];
const PEN_WIDTH = 19;
const LETTER_GAP = 15;
const MODEL_PEN_WIDTH = 23;
const MODEL_LETTER_GAP = 34;
const BADGE_SIZE = 25;
const LINES_HEIGHT = 300;

/** The square of a Chinese copybook, with its cross and its diagonals. */
export function characterSquare(size) {
  const weight = size / 200;
  const guide = (from, to) => line([from, to], '#f3b5ac', weight, { dash: [4 * weight, 4 * weight] });
  return canvas(
    size,
    size,
    rect(size, size, PAPER),
    guide([0, size / 2], [size, size / 2]),
    guide([size / 2, 0], [size / 2, size]),
    guide([0, 0], [size, size]),
    guide([size, 0], [0, size]),
    rect(size, size, null, { stroke: '#ee8577', strokeWidth: 2 * weight }),
  ).rounded(0);
}

/** Paper with the four lines of an alphabet copybook, `linesHeight` from first to last. The base line is red. */
export function fourLines(width, height, linesHeight) {
  const top = (height - linesHeight) / 2;
  const rules = ['#9fd3b4', '#9fd3b4', '#f19a90', '#9fd3b4'].map((colour, i) =>
    rect(width, Math.max(2, width / 160), colour).at(width / 2, top + (i * linesHeight) / 3),
  );
  return rect(width, height, PAPER).with(rules);
}

/** The letters side by side on a strip as high as the four lines. `draw` makes the layers of one's strokes. */
function writeRow(text, penWidth, gap, draw) {
  let left = 0;
  const layers = [...String(text)].map((letter) => {
    const xs = PEN_STROKES[letter].flat().map(([x]) => x);
    const shift = left + penWidth / 2 - Math.min(...xs);
    left += Math.max(...xs) - Math.min(...xs) + penWidth + gap;
    return draw(PEN_STROKES[letter].map((points) => points.map(([x, y]) => [x + shift, y])));
  });
  return canvas(left - gap, LINES_HEIGHT, layers);
}

function inked(points, colour, width) {
  if (points.length === 1) return circle(width * 1.25, colour).at(...points[0]);
  const rounded = points.map((point) => point.map((value) => value.toFixed(1)));
  return line(rounded, colour, width);
}

/** Digits or letters in one colour, on a transparent strip as high as the four lines. */
export function handwriting(text, colour, penWidth = PEN_WIDTH) {
  const draw = (strokes) => strokes.map((points) => inked(points, colour, penWidth));
  return writeRow(text, penWidth, LETTER_GAP, draw);
}

const distance = ([x1, y1], [x2, y2]) => Math.hypot(x2 - x1, y2 - y1);

/** The same stroke as points one unit apart, so that an index is a distance along it. */
function evenlySpaced(points) {
  const spaced = [points[0]];
  for (const target of points) {
    while (distance(spaced.at(-1), target) >= 1) {
      const from = spaced.at(-1);
      const share = 1 / distance(from, target);
      spaced.push(from.map((value, axis) => value + (target[axis] - value) * share));
    }
  }
  return spaced;
}

/** A dashed line along a stroke, with an arrowhead shortly before its end. */
function arrowAlong(route) {
  if (route.length < BADGE_SIZE) return null;
  const [neck, tip] = [route.at(-17), route.at(-5)];
  const side = [(neck[1] - tip[1]) * 0.58, (tip[0] - neck[0]) * 0.58];
  const wings = [1, -1].map((sign) => neck.map((value, axis) => value + sign * side[axis]));
  const shaft = route.slice(0, -16).filter((_, i) => i % 3 === 0);
  return [line(shaft, 'white', 2.6, { dash: [5, 6] }), polygon([tip, ...wings], 'white')];
}

/** Where each stroke's number goes: at its start, or as near as earlier numbers leave room. */
function badgePlaces(routes) {
  const places = [];
  for (const route of routes) {
    const isFree = (point) => places.every((taken) => distance(taken, point) > BADGE_SIZE + 1);
    places.push(route.find(isFree) ?? route[0]);
  }
  return places;
}

function numberedStrokes(strokes) {
  const routes = strokes.map(evenlySpaced);
  const colourOf = (index) => cycle(STROKE_COLOURS, index);
  const badge = (index) => {
    const { dark } = tone(colourOf(index));
    const number = lettering(index + 1, { size: 19, colour: dark, weight: 0.06 });
    return circle(BADGE_SIZE, 'white', { stroke: dark, strokeWidth: 2 }).with(number);
  };
  // The first stroke lies on top, so that no later one hides its way.
  const bodies = strokes.map((points, i) => inked(points, colourOf(i), MODEL_PEN_WIDTH)).reverse();
  return [bodies, routes.map(arrowAlong), badgePlaces(routes).map((place, i) => badge(i).at(...place))];
}

/** Like `handwriting`, but each stroke has its own colour, its number and an arrow. */
export function strokeModel(text) {
  return writeRow(text, MODEL_PEN_WIDTH, MODEL_LETTER_GAP, numberedStrokes);
}

/** A strip of writing on four lines, both as large as the paper allows. */
export function onFourLines(strip, width, height) {
  const fitted = strip.fit(width * 0.92, height * 0.88);
  return fourLines(width, height, fitted.height).with(fitted);
}
