// The animals of the head-matching game, each cut into a jigsaw piece with its head and the rest.
import { canvas, lettering, line, path } from '../../../kit/draw.js';
import { word } from '../../../words/index.js';

// Where the head is, as [left, top, right, bottom], with the animal centred in a square of 200.
const HEADS = {
  cat: [6, -4, 126, 104],
  panda: [22, -4, 146, 104],
  cow: [-4, 10, 94, 94],
  rooster: [6, -4, 104, 96],
  giraffe: [16, -4, 90, 54],
  rabbit: [18, 56, 132, 142],
  tiger: [-4, 24, 88, 108],
  duck: [6, -4, 118, 76],
  zebra: [-2, -4, 92, 84],
  turtle: [-4, 52, 84, 138],
  monkey: [-2, 10, 140, 118],
  horse: [-4, 6, 98, 100],
  penguin: [28, -4, 140, 72],
  sheep: [0, 48, 128, 126],
  fox: [-4, 6, 108, 118],
  frog: [32, -4, 168, 102],
  camel: [-4, 0, 94, 76],
  lion: [-4, 0, 118, 130],
  squirrel: [-4, 10, 90, 112],
  kangaroo: [-4, 16, 78, 90],
  flamingo: [24, -4, 100, 50],
  mouse: [-4, -2, 134, 110],
  deer: [30, -4, 128, 90],
  pig: [-4, 28, 126, 142],
  dinosaur: [0, -4, 76, 56],
};

const SQUARE = 200;
const MARGIN = 10;
const CANVAS_SIZE = 340;
const HEAD_SIZE = [146, 134];
// The game shows a body at 0.8 of its picture's size and a head at its own, so a head drawn this much larger
// than the animal's square is as large as the gap that it fills, where the option slots have room for it.
const SHOWN_BODY = 0.8;
// The head and the gap that it fills are one jigsaw piece: one fill, one white rim, one orange edge.
const PIECE_FILL = ['#fff6cf', '#ffe08a'];
const PIECE_EDGE = 'orange';
const PIECE_RIM = 5;

/** The outline of a jigsaw piece over a box, with a knob on the right and one below. */
function pieceOutline([left, top, right, bottom]) {
  const unit = Math.min(right - left, bottom - top) / 10;
  const corner = (x, y) => `a${unit * 1.6} ${unit * 1.6} 0 0 1 ${x * unit * 1.6} ${y * unit * 1.6}`;
  const knob = (x, y) => `a${unit * 1.15} ${unit * 1.15} 0 1 1 ${x * unit * 1.8} ${y * unit * 1.8}`;
  const [inset, neck] = [unit * 1.6, unit * 0.9];
  return [
    `M${left + inset} ${top}H${right - inset}${corner(1, 1)}`,
    `V${(top + bottom) / 2 - neck}${knob(0, 1)}V${bottom - inset}${corner(-1, 1)}`,
    `H${(left + right) / 2 + neck}${knob(-1, 0)}H${left + inset}${corner(-1, -1)}`,
    `V${top + inset}${corner(1, -1)}Z`,
  ].join('');
}

function cutUp(id, headBox) {
  const entry = word(id);
  const box = headBox.map((edge) => edge + MARGIN);
  const [left, top, right, bottom] = box;
  const outline = pieceOutline(box);
  const side = SQUARE + 2 * MARGIN;
  const whole = canvas(side, side, entry.picture(SQUARE).outline(2.5));

  const question = lettering('?', { size: (bottom - top) * 0.62, outline: PIECE_EDGE });
  const body = whole.with(
    path(outline, PIECE_FILL, { stroke: 'white', strokeWidth: PIECE_RIM }),
    line(outline, PIECE_EDGE, 2, { dash: [5, 5] }),
    question.at((left + right) / 2, (top + bottom) / 2),
  );
  const head = canvas(
    side,
    side,
    path(outline, PIECE_FILL, { stroke: 'white', strokeWidth: PIECE_RIM }),
    whole.clip(path(outline, 'white')),
    line(outline, PIECE_EDGE, 2),
  ).trim();
  return {
    word: entry,
    full: whole.fit(CANVAS_SIZE),
    body: body.fit(CANVAS_SIZE),
    head: head.scale((CANVAS_SIZE / side) * SHOWN_BODY).within(...HEAD_SIZE),
  };
}

/** Each is { word, full, body, head }; `full` and `body` share one canvas. */
export const ANIMALS = Object.entries(HEADS).map(([id, headBox]) => cutUp(id, headBox));
