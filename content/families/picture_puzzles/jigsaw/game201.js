// Eight jigsaws of four shaped pieces.
import {
  VIEW,
  addArrowButtons,
  canvas,
  line,
  path,
  polygon,
  scenery,
  titleBanner,
} from '../../../kit/draw.js';
import { effect, music } from '../../../kit/sound/index.js';
import { addJigsawSounds, paled } from './screens.js';
import { compose } from '../pictures/compose.js';
import { SHAPED_JIGSAWS } from '../pictures/stories.js';
import { boardOutline, cutPieces } from './shaped_pieces.js';

// The game lays the middle of each piece's picture on its home, which is in per mille of the view with y upwards.
// The board, and the cores around which its pieces are cut, are in pixels of the view, with y downwards.
// prettier-ignore
const JIGSAWS = [
  {
    homes: [[300, 500], [376, 517], [315, 328], [382, 339]],
    board: { centre: [275, 280], size: [200, 214], squareness: 4.5 },
    cores: [[236, 226], [301, 238], [254, 343], [294, 307]],
  },
  {
    homes: [[300, 500], [329, 587], [320, 338], [353, 440]],
    board: { centre: [260, 258], size: [170, 240], squareness: 2.5 },
    cores: [[232, 232], [259, 190], [262, 350], [296, 273]],
  },
  {
    homes: [[300, 587], [302, 504], [300, 399], [318, 307]],
    board: { centre: [242, 264], size: [150, 240], squareness: 2.5 },
    cores: [[248, 190], [234, 232], [234, 296], [248, 337]],
  },
  {
    homes: [[251, 450], [296, 460], [385, 546], [378, 370]],
    board: { centre: [278, 263], size: [196, 166], squareness: 2 },
    cores: [[203, 260], [253, 251], [292, 212], [300, 318]],
  },
  {
    homes: [[300, 499], [348, 490], [303, 338], [356, 337]],
    board: { centre: [261, 282], size: [188, 208], squareness: 4.5 },
    cores: [[236, 224], [266, 253], [240, 344], [275, 312]],
  },
  {
    homes: [[300, 500], [365, 448], [308, 398], [289, 269]],
    board: { centre: [246, 288], size: [166, 210], squareness: 2 },
    cores: [[224, 232], [276, 267], [254, 289], [221, 363]],
  },
  {
    homes: [[234, 554], [370, 551], [300, 450], [306, 304]],
    board: { centre: [242, 251], size: [166, 208], squareness: 2 },
    cores: [[189, 206], [294, 210], [242, 264], [251, 322]],
  },
  {
    homes: [[314, 548], [280, 430], [347, 428], [360, 363]],
    board: { centre: [260, 266], size: [182, 182], squareness: 2 },
    cores: [[251, 217], [218, 272], [280, 267], [268, 300]],
  },
];

// The room that a loose piece has. It must also be larger than the buttons, or it would be lost on one.
const LARGEST_PIECE = [160, 144];
const SMALLEST_PIECE = 72;
const RIM = 3;

const inView = ([x, y]) => [(x * VIEW.width) / 1000, VIEW.height - (y * VIEW.height) / 1000];

export default function (assets) {
  SHAPED_JIGSAWS.forEach((story, i) => addJigsaw(assets, i + 1, story, JIGSAWS[i]));

  const wall = scenery('pattern', { seed: 201, colour: '#ffd98a' });
  assets.picture(
    'game201_gatebg.png',
    scenery('farm', { seed: 201, time: 'morning', horizon: 0.45, veil: 0.35 }).with(
      titleBanner('宝宝拼图', 'green'),
    ),
  );
  assets.picture('game201_gamebg.png', wall.with(titleBanner('宝宝拼图', 'green')));
  addArrowButtons(assets, 'game201_btn_*.png', ['prev', 'next'], 'green', 62);

  addJigsawSounds(assets, 'game201_ef_');
  assets.sound('game201_ef_get.mp3', effect('pick'));
  assets.sound('game201_ef_down.mp3', effect('drop'));
  assets.sound('bgmusic_game201_gate.mp3', music('cuckoo', { lead: 'musicBox', style: 'flow', tempo: 108 }));
  assets.sound('bgmusic_game201.mp3', music('twinkle', { lead: 'marimba', style: 'ripple' }));
}

/** The smallest [x, y, width, height] that has the home in its middle and holds the whole shape. */
function boxAround(home, shape, name) {
  const ink = canvas(
    VIEW.width,
    VIEW.height,
    path(shape, 'black', { stroke: 'black', strokeWidth: RIM }),
  ).pixels();
  const reach = [SMALLEST_PIECE / 2, SMALLEST_PIECE / 2];
  for (let y = 0; y < ink.height; y++) {
    for (let x = 0; x < ink.width; x++) {
      if (ink.data[(y * ink.width + x) * 4 + 3] === 0) continue;
      reach[0] = Math.max(reach[0], Math.abs(x + 0.5 - home[0]));
      reach[1] = Math.max(reach[1], Math.abs(y + 0.5 - home[1]));
    }
  }
  const size = reach.map((half) => 2 * Math.ceil(half));
  if (size.some((length, axis) => length > LARGEST_PIECE[axis])) {
    throw new Error(`${name} is too large: ${size.join(' x ')}`);
  }
  return [home[0] - size[0] / 2, home[1] - size[1] / 2, ...size];
}

function addJigsaw(assets, id, story, { homes, board, cores }) {
  const [width, height] = board.size;
  const picture = compose(story, { width, height, seed: `shaped ${id}`, rounded: true });
  const cutOut = (drawing, shape) => canvas(VIEW.width, VIEW.height, drawing.at(...board.centre)).clip(shape);

  const outline = boardOutline(board);
  const whole = cutOut(picture, polygon(outline, 'white')).with(
    polygon(outline, null, { stroke: 'white', strokeWidth: 6 }),
  );
  assets.picture(`game201_obj${id}.png`, whole.trim());

  cutPieces(outline, cores).forEach((shape, i) => {
    const name = `${id}_${i + 1}`;
    const box = boxAround(inView(homes[i]), shape, `piece ${name}`);
    const piece = (drawing, rim) =>
      cutOut(drawing, path(shape, 'white'))
        .with(line(shape, rim, RIM))
        .crop(...box);
    assets.picture(`game201_objmove_${name}.png`, piece(picture, 'white'));
    assets.picture(`game201_objbg_${name}.png`, piece(paled(picture), 'brown'));
    assets.text(`game201_home_${name}_x`, homes[i][0]);
    assets.text(`game201_home_${name}_y`, homes[i][1]);
  });
}
