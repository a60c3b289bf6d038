// The fruit platformer: a boy climbs through ten orchards and learns the names of thirty fruits.
import {
  BRIGHT,
  canvas,
  card,
  circle,
  cycle,
  fence,
  gateCounter,
  grounded,
  labelled,
  lettering,
  mix,
  panel,
  range,
  rays,
  rect,
  roundButton,
  scenery,
  times,
  titleBanner,
  tree,
} from '../../../kit/draw.js';
import { effect, mandarin, music, pause, sequence } from '../../../kit/sound/index.js';
import { grid, tileLayer, tileMap } from '../../../kit/tilemap.js';
import { BOY, figure, stride } from '../../heroes.js';
import { FRUITS } from './fruits.js';
import { LEVELS } from './levels.js';
import { COUNTER, addResultPanel, addWalkingButtons } from '../controls.js';
import { addTileSheet } from '../tile_sheet.js';
import { LANDS, beam, crate, ground, wall } from '../terrain.js';

const CELLS = 40;
const FRUITS_PER_LEVEL = 3;
const GID = { grass: 25, earth: 26, wall: 27, branch: 28, box: 29, hero: 37 };

/** In the order of their tiles. */
const BLOCKS = {
  road1: ground(LANDS.meadow, { top: true }),
  road2: ground(LANDS.meadow),
  road3: wall('#b58f7a'),
  road4: beam(),
  box: crate(100),
};

/** The tiles of fruits 25 to 30 come after those of the blocks. */
const gidOfFruit = (number) => (number < GID.grass ? number : number + 6);
const boy = (pose) => figure(BOY, pose).boxed(91, 120);

export default function (assets) {
  addGateList(assets);
  addLevelPictures(assets);
  addCard(assets);
  FRUITS.forEach((fruit, i) => addFruit(assets, `game410_obj1_${i + 1}`, fruit));
  addSounds(assets);
  addMaps(assets);
}

function orchard() {
  const fruitTree = (fruit, i) => grounded(tree(170, 'green', { fruit }), 70 + i * 165, 250 + (i % 2) * 14);
  const trees = ['red', 'orange', 'yellow', 'pink', 'red'].map(fruitTree);
  return scenery('meadow', { seed: 'orchard', time: 'morning', horizon: 0.46 }).with(trees);
}

/**
 * Behind the levels: rows of fruit trees run back to the hills under a golden morning, with a fence and full
 * baskets at their feet. Pale, so that the boy, the blocks and the fruit stand out in front of it.
 */
function orchardRows() {
  const colours = ['red', 'orange', 'yellow', 'pink'];
  const rank = (count, height, y, shift, mist) =>
    times(count, (i) =>
      tree(height * (1 + 0.08 * (i % 2)), mix('#4fae3c', '#fff1c9', mist), {
        fruit: cycle(colours, i + shift),
      }).on((i + 0.5) * (800 / count) + shift * 18, y),
    );
  const basket = (x, fruit) => [
    times(4, (k) => circle(18, fruit).at(x - 18 + k * 12, 424 - (k % 2) * 6)),
    rect(64, 34, ['#d9a05b', '#a8682f'], { radius: 8, stroke: '#7a4a22', strokeWidth: 2 }).at(x, 440),
  ];
  return scenery('meadow', { seed: 'orchard rows', time: 'morning', horizon: 0.5 }).with(
    rank(11, 70, 250, 1, 0.45),
    rank(8, 110, 300, 0, 0.25),
    fence(820, 40, '#f3d9a4').on(400, 352),
    rank(5, 170, 400, 2, 0),
    basket(150, 'red'),
    basket(620, 'orange'),
    rect(800, 480, 'white', { opacity: 0.35 }),
  );
}

function addGateList(assets) {
  const heading = titleBanner('水果大冒险', 'green');
  assets.picture('game410_gatebg.png', orchard().with(heading));
  LEVELS.forEach((_, i) => {
    const fruit = (k) => FRUITS[i * FRUITS_PER_LEVEL + k].word.picture(108);
    const heap = canvas(230, 230, fruit(0).at(115, 56), fruit(1).at(56, 172), fruit(2).at(174, 172));
    const look = card(heap, `第${i + 1}关`, cycle(BRIGHT, i), { width: 310, height: 390 });
    assets.picture(`game410_gateicon_${i + 1}.png`, look);
  });
}

function addLevelPictures(assets) {
  const walk = stride(6, 0.75).map(boy);
  const walkLeft = walk.map((frame) => frame.flip());
  const bar = rect(820, 90, ['#f7dca4', '#e0ac62'], { stroke: '#8a5526', strokeWidth: 4 });
  assets.picture('game410_gamebg.png', orchardRows());
  assets.picture('game410_game_gate.png', gateCounter(...COUNTER));
  assets.picture('game410_game_bottom_bg.png', bar.crop(10, 0, 800, 78));
  assets.picture('game410_djbg.png', panel(220, 220, 'orange', { radius: 56, border: 14 }));
  assets.frames('game410_boyright', walk);
  assets.frames('game410_boyleft', walkLeft);
  for (const [name, block] of Object.entries(BLOCKS))
    assets.picture(`game410_tiles_${name}.png`, block.fit(80));
  addWalkingButtons(assets, 410, 92);
  addResultPanel(assets, 410, ['success']);
}

function addCard(assets) {
  // The game shows the fruit 112 pixels left of the card's middle.
  assets.picture('game410_info_bg.png', panel(460, 270, 'green').with(rays(200).at(118, 135)));
  assets.picture('game410_info_close.png', roundButton('close', 'red', 84));
}

function addFruit(assets, name, { word, fact }) {
  const chinese = canvas(
    180,
    72,
    lettering(word.pinyin, { size: 19, fullLine: true }).at(90, 12),
    lettering(word.chinese, { size: 42 }).at(90, 48),
  );
  // The dark edge keeps a pale fruit visible against the sky.
  assets.picture(`${name}.png`, word.picture(132).outline(3).outline(4, 'brown').boxed(144));
  assets.picture(`${name}_cn.png`, labelled(chinese, 188, 94, 'yellow'));
  assets.picture(`${name}_en.png`, labelled(word.english, 188, 80, 'blue', { size: 36 }));
  assets.sound(`${name}_cn.mp3`, word.chineseVoice);
  assets.sound(`${name}_en.mp3`, word.englishVoice);
  assets.sound(`${name}_info.mp3`, sequence(word.chineseVoice, pause(0.25), mandarin(fact)));
}

function addSounds(assets) {
  const hint = '按左右按钮走路，按向上的按钮跳一跳。找到三种水果吧！';
  assets.sound('bgmusic_game410_gate.mp3', music('picnic', { lead: 'kalimba', style: 'island', tempo: 108 }));
  assets.sound('bgmusic_game410.mp3', music('garden', { lead: 'marimba', style: 'bounce' }));
  assets.sound('game410_tishi.mp3', mandarin(hint));
  assets.sound('game410_ef_jump.mp3', effect('jump', { pitch: -2 }));
  assets.sound('game410_ef_eat.mp3', effect('sparkle'));
  assets.sound('game410_wrong.mp3', effect('refuse'));
  assets.sound('game410_game_success.mp3', sequence(effect('fanfare'), mandarin('水果都找到啦，你真棒！')));
}

/** The written rows under open sky and a roof. */
function closedLevel(cells) {
  const { lines } = grid(cells);
  const sky = times(CELLS - 1 - lines.length, () => `W${'.'.repeat(CELLS - 2)}W`);
  return grid(['W'.repeat(CELLS), ...sky, ...lines].join('\n'));
}

function addMaps(assets) {
  const fruits = FRUITS.map(({ word }) => word.picture(30));
  const tiles = [
    ...fruits.slice(0, 24),
    ...Object.values(BLOCKS),
    null,
    ...fruits.slice(24),
    boy(stride(1, 0)[0]),
  ];
  const tilesets = [addTileSheet(assets, 'game410_tiles.png', tiles, { tileWidth: 40 })];

  LEVELS.forEach((cells, i) => {
    const name = `game410_gate${i + 1}.tmx`;
    const level = closedLevel(cells).check(name, { columns: CELLS, rows: CELLS, symbols: '#W=BH123' });
    const fruitGids = range(1, FRUITS_PER_LEVEL).map((k) => [k, gidOfFruit(i * FRUITS_PER_LEVEL + k)]);
    const blocks = tileLayer(level, {
      '#': (column, row) => ('#W'.includes(level.at(column, row - 1)) ? GID.earth : GID.grass),
      W: GID.wall,
      '=': GID.branch,
      B: GID.box,
      H: GID.hero,
      ...Object.fromEntries(fruitGids),
    });
    assets.file(name, tileMap({ tileWidth: 40, tilesets, layers: { blocks } }));
  });
}
