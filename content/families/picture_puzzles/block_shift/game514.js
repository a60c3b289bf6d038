// Blocks to push round in rows and columns.
import {
  canvas,
  circle,
  cloud,
  icon,
  lockedGateIcon,
  path,
  plate,
  polygon,
  rect,
  row,
  scenery,
  speechBubble,
  starPoints,
  symbol,
  textButton,
  titleBanner,
  tone,
} from '../../../kit/draw.js';
import { music } from '../../../kit/sound/index.js';

const BLOCK = 128;
const GATE = 116;

// The target board shows them at 19 pixels, so each kind has a bold shape as well as a colour.
const KINDS = [
  [
    'red',
    path('M64 100C40 84 24 70 24 52C24 28 54 22 64 44C74 22 104 28 104 52C104 70 88 84 64 100Z', 'white'),
  ],
  ['blue', polygon(starPoints(64, 67, 47, 21), 'white')],
  ['green', polygon([[64, 24], [104, 96], [24, 96]], 'white')], // prettier-ignore
  ['yellow', circle(68, '#8a5200')],
  ['purple', polygon([[64, 18], [100, 64], [64, 110], [28, 64]], 'white')], // prettier-ignore
  ['orange', symbol('plus', 92)],
  ['teal', rect(70, 70, null, { stroke: 'white', strokeWidth: 18, radius: 6 })],
  ['pink', path('M70 24A41 41 0 1 0 102 80A33 33 0 0 1 70 24Z', 'white')],
];

export default function (assets) {
  assets.picture('game514_block_0.png', canvas(BLOCK, BLOCK, rect(120, 120, '#f3e2bd', { radius: 22 })));
  KINDS.forEach((kind, i) => assets.picture(`game514_block_${i + 1}.png`, block(...kind)));
  const tray = rect(540, 540, '#fffaf0', { radius: 26, stroke: 'navy', strokeWidth: 8 });
  assets.picture('game514_blockbg.png', tray);
  for (const [way, degrees] of Object.entries({ up: 0, right: 90, down: 180, left: 270 })) {
    assets.picture(`game514_direction_${way}.png`, arrow().rotate(degrees));
  }
  assets.picture(
    'game514_tip_taret.png',
    textButton('摆成这样', 'orange', { width: 540, height: 132, sign: 'down' }),
  );

  const rule = speechBubble('点一个方块，再点箭头推一推', 400, 76, { tail: 0.06, size: 26 });
  const beach = scenery('beach', { seed: 'blocks', veil: 0.12 });
  assets.picture(
    'game514_gamebg.png',
    beach.with(rule.at(470, 52), cloud(130).at(236, 146), icon('parrot', 84).flip().at(240, 96)),
  );
  assets.picture('game514_gatebg.png', scenery('beach', { seed: 514 }).with(titleBanner('推推方块', 'red')));

  // The game writes the number above the middle, which leaves room for a row of blocks below it.
  const sample = row(
    KINDS.slice(0, 3).map((kind) => block(...kind).fit(21)),
    { gap: 4 },
  );
  assets.picture('game514_gate_open.png', plate(GATE, GATE, 'yellow').with(sample.at(GATE / 2, 85)));
  assets.picture('game514_gate_close.png', lockedGateIcon({ width: GATE }));

  assets.sound('bgmusic_game514_gate.mp3', music('rowBoat', { lead: 'steelDrum', style: 'island' }));
  assets.sound('bgmusic_game514.mp3', music('meadow', { lead: 'kalimba', tempo: 84 }));
}

function block(colour, emblem) {
  const { light, main, dark } = tone(colour);
  return rect(BLOCK, BLOCK, [light, main, main], { radius: 26, stroke: dark, strokeWidth: 7 }).with(emblem);
}

/** Pointing up. It is short so as to clear the cells, and wide so as to be easy to hit. */
function arrow() {
  const corners = [[75, 8], [140, 68], [10, 68]]; // prettier-ignore
  return canvas(
    150,
    76,
    polygon(corners, 'white', { stroke: 'white', strokeWidth: 16 }),
    polygon(corners, ['orange', 'red'], { stroke: 'red', strokeWidth: 2 }),
  );
}
