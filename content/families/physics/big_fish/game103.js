// Big fish eats small fish.
import {
  canvas,
  circle,
  column,
  curve,
  fromPercent,
  icon,
  labelled,
  lettering,
  line,
  panel,
  puffFrames,
  range,
  roundButton,
  row,
  scenery,
  star,
  times,
  titleBanner,
} from '../../../kit/draw.js';
import { music } from '../../../kit/sound/index.js';
import { tileMap, tileset } from '../../../kit/tilemap.js';
import { pointsPicture } from '../coins.js';
import { POINTS, SIZE, levels } from './levels.js';
import { ENEMIES, HERO, pickup, portrait, swimFrames, vanishFrames } from './pictures.js';
import { sea } from './sea.js';
import { holdToSteer } from '../hints.js';

const TILE = 40;
const TILESET = 'game103_tiles.png';
const HERO_TILE = ENEMIES.length + 1;

/** In cells: no fish that could eat the hero starts nearer, so none arrives in the first seconds. */
const SAFE_DISTANCE = 7;

/** The places of the gate icons, in percent of the view. */
const GATE_PLACES = [
  [13, 30],
  [28, 26],
  [24, 60],
  [44, 62],
  [37, 45],
  [44, 32],
  [58, 32],
  [67, 42],
  [59, 62],
  [76, 73],
  [74, 55],
  [88, 50],
].map(fromPercent);

export default function (assets) {
  addGateList(assets);
  assets.sound('bgmusic_game103.mp3', music('deepBlue'));
  assets.picture('game103_gamebg.png', sea());
  assets.frames('game103_hero_', swimFrames(HERO));
  ENEMIES.forEach((fish, i) => assets.frames(`game103_enemy${i + 1}_`, swimFrames(fish)));
  POINTS.forEach((points, i) => {
    assets.frames(`game103_enemydie${i + 1}_`, vanishFrames(ENEMIES[i]));
    assets.picture(`game103_point_${points}.png`, pointsPicture(points));
  });
  assets.frames('game103_top_bird_', range(1, 5).map(levelBadge));
  assets.frames('game103_smoke', puffFrames(220, { count: 6 }));
  assets.picture('game103_eat_time.png', pickup(icon('snowflake').silhouette('white'), 'teal'));
  assets.picture('game103_eat_wudi.png', pickup(star(44), 'red'));
  assets.picture('game103_update.png', lettering('长大啦！', { size: 40, outline: 'green' }));
  assets.picture('game103_enough.png', lettering('吃饱啦！', { size: 56, outline: 'pink' }));
  assets.frames('game103_message_', levels.map(message));

  // The game only reads the maps; this sheet lets a map editor show them.
  const tiles = [...ENEMIES, HERO].map((fish, i) =>
    portrait(fish)
      .boxed(TILE)
      .from(i * TILE, 0),
  );
  assets.picture(TILESET, canvas(HERO_TILE * TILE, TILE, tiles));
  levels.forEach((level, i) => assets.file(`game103_gate${i + 1}.tmx`, levelMap(level)));
}

function layer(fish) {
  const cells = times(SIZE.rows, () => times(SIZE.columns, () => 0));
  for (const { kind, column, row } of fish) {
    if (cells[row]?.[column] === undefined) throw new Error(`cell ${column}, ${row} is outside the sea`);
    cells[row][column] = kind;
  }
  return cells;
}

function levelMap({ target, hero: [column, row], shoals }) {
  const fish = shoals.flat();
  const isNear = (other) => Math.hypot(other.column - column, other.row - row) < SAFE_DISTANCE;
  if (fish.some((other) => other.kind > 1 && isNear(other))) {
    throw new Error(`the sea with target ${target} has a big fish near the hero`);
  }
  return tileMap({
    tileWidth: TILE,
    tilesets: [tileset(TILESET, { tileWidth: TILE, columns: HERO_TILE, rows: 1 })],
    layers: { enemys: layer(fish), heros: layer([{ kind: HERO_TILE, column, row }]) },
    objects: { money: [{ name: 'target', type: target, x: 0, y: 0 }] },
  });
}

/** The target, and a picture of the rule: hold a finger where to swim, eat these, keep away from that. */
function message({ target, shoals }) {
  const biggest = Math.max(...shoals.flat().map(({ kind }) => kind));
  const warning = biggest > 1 && [
    portrait(ENEMIES[biggest - 1]).fit(84, 56),
    lettering('躲开大鱼', { size: 36, colour: 'red' }),
  ];
  const rule = [portrait(ENEMIES[0]).fit(44), lettering('吃小鱼', { size: 36 }), warning];
  const steer = column([holdToSteer(portrait(HERO)), lettering('按住屏幕游', { size: 28 })], { gap: 0 });
  return panel(660, 180, 'blue').with(
    steer.at(112, 92),
    lettering(`得到${target}分就过关`, { size: 48, colour: '#d9480f', weight: 0.03 }).at(430, 54),
    row(rule.flat().filter(Boolean), { gap: 12 }).within(420, 70).at(430, 128),
  );
}

/** The biggest fish that the hero can eat at this level. */
function levelBadge(level) {
  return circle(84, 'white', { stroke: 'yellow', strokeWidth: 5 }).with(
    portrait(ENEMIES[level - 1]).fit(42 + level * 4),
    lettering(level, { size: 30, outline: 'blue' }).at(68, 66),
  );
}

function addGateList(assets) {
  const trail = curve(GATE_PLACES);
  const numbers = GATE_PLACES.map(([x, y], i) =>
    labelled(i + 1, 32, 26, 'navy', { size: 19 }).at(x - 37, y - 24),
  );
  const background = scenery('sea', { seed: 1030, horizon: 0.86 }).with(
    line(trail, 'white', 20, { opacity: 0.35 }),
    line(trail, '#fff3b0', 7, { dash: [1, 14] }),
    numbers,
    titleBanner('大鱼吃小鱼', 'blue'),
    portrait(HERO).fit(80).at(182, 52),
    portrait(ENEMIES[5]).fit(120).flip().at(650, 335),
  );
  assets.sound('bgmusic_game103_gate.mp3', music('seaside'));
  assets.picture('game103_gatebg.png', background);
  assets.picture('game103_gate_open.png', roundButton(portrait(HERO), 'yellow', 78));
  assets.picture('game103_gate_close.png', roundButton('lock', 'grey', 78));
}
