// The bouncing ball.
import {
  canvas,
  circle,
  cloud,
  gateIcon,
  icon,
  lettering,
  line,
  lockedGateIcon,
  mountain,
  panel,
  pointingFinger,
  range,
  rect,
  roundButton,
  row,
  scenery,
  sparkleFrames,
  star,
  symbol,
  times,
  titleBanner,
} from '../../../kit/draw.js';
import { music } from '../../../kit/sound/index.js';
import { TILE, TILESET, TILE_NUMBERS, levelMaps } from './levels.js';
import { arrow, crate, ferry, fire, hero, spring, stone, thorns, turf } from './pictures.js';

/** Each thing by its symbol in the level grids: its picture's name and its drawing. */
const THINGS = {
  '#': ['r_road', turf()],
  '%': ['r_stone', stone()],
  B: ['r_box', crate()],
  J: ['r_jump', spring()],
  '^': ['r_ci', thorns()],
  '<': ['r_goleft', arrow('back')],
  '>': ['r_goright', arrow('forward')],
  '*': ['star', star(64).boxed(64)],
  o: ['hero', hero()],
};

export default function (assets) {
  addGateList(assets);
  assets.sound('bgmusic_game101.mp3', music('bubbles'));
  assets.picture('game101_gamebg.png', sky().with(steeringSigns()));
  assets.picture('game101_msg_tishi.png', hint());
  for (const [name, drawing] of Object.values(THINGS)) assets.picture(`game101_${name}.png`, drawing);
  for (const n of range(1, 3)) assets.picture(`game101_move_road${n}.png`, ferry(n + 1));
  assets.frames(
    'game101_fire_',
    times(9, (i) => fire(i / 9)),
  );
  assets.frames('game101_heal', sparkleFrames(150, { count: 10 }));

  assets.picture(TILESET, editorTiles());
  levelMaps().forEach((map, i) => assets.file(`game101_gate${i + 1}.tmx`, map));
}

/** The game draws every block as a sprite; this sheet only lets a map editor show the levels. */
function editorTiles() {
  const drawingOf = (symbol) => (symbol === 'F' ? fire(0) : THINGS[symbol][1]);
  const tiles = Object.entries(TILE_NUMBERS).map(([symbol, number]) =>
    drawingOf(symbol)
      .fit(TILE)
      .from((number - 1) * TILE, 0),
  );
  return canvas(TILE_NUMBERS.F * TILE, TILE, tiles);
}

/** High above the clouds, and pale, so that nothing in it is taken for a block or for the ground. */
function sky() {
  const peaks = [
    [90, 380, 210],
    [700, 420, 250],
    [400, 460, 170],
  ].map(([x, width, height]) => mountain(width, height, '#b5d2f2').opacity(0.75).on(x, 480));
  const drifting = [
    [230, 90, 130],
    [560, 60, 100],
    [520, 190, 110],
    [270, 230, 90],
  ].map(([x, y, width], shape) => cloud(width, { shape }).opacity(0.6).at(x, y));
  const bank = times(6, (i) =>
    cloud(230, { shape: i })
      .opacity(0.85)
      .on(i * 160, 500 + (i % 2) * 14),
  );
  return rect(800, 480, ['#7cc8ff', '#c9ecff', '#fff3dc']).with(peaks, drifting, bank).rounded(0);
}

/** Shows, behind every level, that each half of the view steers the ball its way. */
function steeringSigns() {
  const sign = (direction) =>
    circle(116, 'white', { opacity: 0.55 }).with(
      symbol(direction, 64, '#5aa9ea').at(58, 50),
      icon('backhand-index-pointing-up', 40).silhouette('white').outline(2, '#5aa9ea').at(62, 90),
    );
  return [
    line('M400 20V460', 'white', 5, { dash: [1, 16], opacity: 0.7 }),
    sign('back').opacity(0.7).at(96, 170),
    sign('forward').opacity(0.7).at(704, 170),
  ];
}

function hint() {
  const side = (x, sign, words) => [
    roundButton(sign, 'blue', 62).at(x, 50),
    pointingFinger(44).at(x + 24, 76),
    lettering(words, { size: 22 }).at(x, 118),
  ];
  return panel(460, 150).with(
    side(85, 'back', '按住左边'),
    side(375, 'forward', '按住右边'),
    row([hero().fit(40), star(40), star(40)], { gap: 6 }).at(230, 54),
    lettering('摘下所有星星', { size: 24, colour: '#d9480f' }).at(230, 108),
  );
}

function addGateList(assets) {
  const background = scenery('desert', { seed: 1012, horizon: 0.74 }).with(
    titleBanner('弹跳小球', 'red'),
    hero().fit(52).rotate(-15).at(194, 48),
  );
  const size = { width: 112, height: 104 };
  const ornament = row([star(17), hero().fit(21), star(17)], { gap: 3 });
  assets.sound('bgmusic_game101_gate.mp3', music('bubbles', { lead: 'musicBox', style: 'flow', tempo: 92 }));
  assets.picture('game101_gatebg.png', background);
  assets.picture('game101_gate_open.png', gateIcon('yellow', size).with(ornament.at(56, 75)));
  assets.picture('game101_gate_close.png', lockedGateIcon(size));
}
