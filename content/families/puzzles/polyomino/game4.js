// The polyomino puzzle, in a playroom.
import {
  canvas,
  darkGateIcon,
  lighten,
  line,
  lockedGateIcon,
  mix,
  panel,
  radial,
  range,
  rect,
  scenery,
  sparkle,
  titleBanner,
  tone,
} from '../../../kit/draw.js';
import { music } from '../../../kit/sound/index.js';
import { FINGER, RIGHT, arrow, hintCard } from '../hint_card.js';

// A block's picture is exactly its grid: the game finds the cells by dividing the picture's box.
const CELL = 84;

// In the game's order of shapes, each as it lies before any turn: [colour, rows from the top].
const SHAPES = {
  single: ['pink', '#'],
  domino: ['teal', '#/#'],
  corner: ['yellow', '##/#.'],
  smallT: ['green', '.#./###'],
  square: ['brown', '##/##'],
  l: ['blue', '##/#./#.'],
  s: ['red', '.##/.#./##.'],
  bigT: ['purple', '###/.#./.#.'],
};

const FIGURE_CELL = canvas(CELL, CELL, rect(80, 80, '#fffdf5', { radius: 10, stroke: '#e8c98f' }));
const GREY_CELL = canvas(CELL, CELL, rect(80, 80, '#66739a', { radius: 10 }));

export default function (assets) {
  assets.picture('game4_gatebg.png', gateBackground());
  // The newest open gate pulses at its full size.
  assets.picture('game4_gate_open.png', darkGateIcon('teal', { width: 96, height: 86 }), { shownAt: 1.1 });
  assets.picture('game4_gate_close.png', lockedGateIcon({ width: 96, height: 86 }));

  const tray = panel(208, 408, 'teal').opacity(0.92);
  assets.picture('game4_gamebg.png', scenery('pattern', { seed: 4, colour: 'teal' }).with(tray.at(688, 276)));
  assets.picture(
    'game4_blockbg.png',
    rect(920, 676, '#525e85', { radius: 22, stroke: 'white', strokeWidth: 6 }),
  );
  assets.picture('game4_block_nothing.png', FIGURE_CELL);
  assets.picture('game4_block_gary.png', GREY_CELL);
  Object.values(SHAPES).forEach((shape, i) => assets.picture(`game4_block_${i + 1}_1.png`, block(shape)));
  assets.picture('game4_msg_tishi.png', hint());

  assets.sound('bgmusic_game4_gate.mp3', music('puzzleBox', { lead: 'xylophone', style: 'stroll' }));
  assets.sound('bgmusic_game4.mp3', music('puzzleBox'));
}

/** A grid with `cell` wherever the pattern has a '#'. */
function cellsOf(pattern, cell) {
  const rows = pattern.split('/');
  const layers = rows.map((marks, y) =>
    [...marks].map((mark, x) => mark === '#' && cell.from(x * CELL, y * CELL)),
  );
  return canvas(rows[0].length * CELL, rows.length * CELL, layers);
}

/** Lit evenly from the front, so that it looks right however it is turned. */
function block([colour, pattern]) {
  const { light, main, dark } = tone(colour);
  const body = cellsOf(pattern, rect(CELL, CELL, main));
  const stud = rect(56, 56, radial([lighten(light, 0.3), light]), {
    radius: 16,
    stroke: mix(main, dark, 0.25),
    strokeWidth: 2,
  });
  return body.with(
    cellsOf(pattern, canvas(CELL, CELL, stud)),
    canvas(body.width, body.height, edgesOf(pattern, dark)).clip(body),
  );
}

/** The outline of a block, which tells it from a neighbour of the same colour. */
function edgesOf(pattern, colour) {
  const rows = pattern.split('/');
  const covered = (x, y) => rows[y]?.[x] === '#';
  const edges = [];
  for (const y of range(0, rows.length)) {
    for (const x of range(0, rows[0].length)) {
      if (covered(x, y) !== covered(x, y - 1)) edges.push(`M${x * CELL} ${y * CELL}h${CELL}`);
      if (covered(x, y) !== covered(x - 1, y)) edges.push(`M${x * CELL} ${y * CELL}v${CELL}`);
    }
  }
  return line(edges.join(''), colour, 10);
}

function gateBackground() {
  const toy = (shape, degrees) => block(shape).scale(0.3).outline(3).rotate(degrees);
  return scenery('room', { seed: 4 }).with(
    panel(640, 336, 'teal').at(400, 238),
    titleBanner('巧填方块', 'teal'),
    toy(SHAPES.smallT, -10).at(62, 430),
    toy(SHAPES.corner, 14).at(140, 440),
    toy(SHAPES.l, 80).at(660, 440),
    toy(SHAPES.s, 12).at(748, 420),
  );
}

function hint() {
  const small = (drawing) => drawing.scale(0.32);
  const sketch = (...layers) => rect(190, 150, '#66739a', { radius: 18 }).with(layers);
  const [corner, smallT] = [small(block(SHAPES.corner)), small(block(SHAPES.smallT))];
  const figure = small(cellsOf('##/##/##', FIGURE_CELL));
  const filled = figure.with(corner.from(0, 0), corner.rotate(180).at(figure.width, figure.height, [1, 1]));

  const drag = sketch(
    figure.at(44, 88),
    corner.at(146, 76),
    arrow([140, 38], [96, 0], [56, 34]),
    FINGER.at(152, 100),
  );
  const turn = sketch(
    smallT.at(52, 84),
    smallT.rotate(90).at(148, 92),
    arrow([62, 42], [96, 4], [128, 36]),
    sparkle(30).at(50, 96),
    FINGER.at(56, 120),
  );
  return hintCard('把白格子填满', 'teal', [
    [drag, '拖到白格子上'],
    [turn, '点一下，转个方向'],
    [sketch(filled.scale(1.3).at(78, 75), RIGHT.at(150, 75)), '正好填满就过关'],
  ]);
}
