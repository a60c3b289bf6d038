// Remove the blocks.
import {
  gateIcon,
  lettering,
  lockedGateIcon,
  panel,
  pointingFinger,
  scenery,
  sparkleFrames,
  symbol,
  titleBanner,
} from '../../../kit/draw.js';
import { music } from '../../../kit/sound/index.js';
import { tileMap } from '../../../kit/tilemap.js';
import { UNIT, levels } from './levels.js';
import { ground, hamster, home, piecePicture } from './pictures.js';

/** The type of an upright box; a tilt is taken off it. */
const UPRIGHT = 180;

export default function (assets) {
  addGateList(assets);
  assets.sound('bgmusic_game102.mp3', music('seaside', { lead: 'kalimba', style: 'flow', tempo: 100 }));
  assets.picture('game102_gamebg.png', scenery('autumn', { seed: 1020, horizon: 0.8, veil: 0.5 }));
  assets.picture('game102_msg_tishi.png', hint());
  assets.picture('game102_staticbox_20x0.5.png', ground());
  assets.picture('game102_hero_1.png', hamster({ awake: false }));
  assets.picture('game102_hero_2.png', hamster({ awake: true }));
  assets.picture('game102_home.png', home());
  assets.frames('game102_tili', sparkleFrames(260, { count: 7, colour: 'pink' }));

  const pieces = levels.flat().filter(({ kind }) => kind !== 'hero' && kind !== 'home');
  for (const [name, piece] of new Map(pieces.map((piece) => [piece.name, piece]))) {
    assets.picture(`game102_${name}.png`, piecePicture(piece));
  }
  levels.forEach((level, i) => assets.file(`game102_gate${i + 1}.tmx`, levelMap(level)));
}

function levelMap(pieces) {
  const objs = pieces.map(({ name, x, y, width, height, tilt }) => {
    return { name, type: UPRIGHT - tilt, x: x - width / 2, y: y - height / 2, width, height };
  });
  return tileMap({ tileWidth: UNIT, columns: 20, rows: 12, objects: { objs } });
}

/** The game shows it at 0.3 of its size. */
function hint() {
  const sweet = (kind) => piecePicture({ kind, width: 80, height: 40 }).fit(48);
  return panel(300, 120)
    .with(
      sweet('delbox').at(44, 36),
      sweet('cake').at(96, 36),
      pointingFinger(30).at(70, 49),
      lettering('点掉果冻和蛋糕', { size: 21 }).at(206, 36),
      hamster({ awake: true }).fit(34).at(38, 84),
      symbol('forward', 18, 'orange').at(69, 84),
      home().fit(38).at(102, 84),
      lettering('送仓鼠回家', { size: 24, colour: '#d9480f' }).at(206, 84),
    )
    .scale(1 / 0.3);
}

function addGateList(assets) {
  const background = scenery('autumn', { seed: 102, horizon: 0.72 }).with(
    titleBanner('拆方块', 'blue'),
    hamster({ awake: true }).rotate(-15).at(208, 50),
    home().fit(62).at(592, 50),
  );
  const size = { width: 92, height: 82 };
  assets.sound('bgmusic_game102_gate.mp3', music('seaside', { lead: 'clarinet', style: 'stroll' }));
  assets.picture('game102_gatebg.png', background);
  // The newest open gate pulses at its full size.
  assets.picture('game102_gate_open.png', gateIcon('green', size), { shownAt: 1.1 });
  assets.picture('game102_gate_close.png', lockedGateIcon(size));
}
