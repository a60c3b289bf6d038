// The platformer: a fox walks through meadow, desert, snow and castle to each gate's door.
import {
  canvas,
  circle,
  cloud,
  counterPlate,
  curve,
  ellipse,
  fromPercent,
  gateCounter,
  heart,
  hotAirBalloon,
  house,
  icon,
  lettering,
  line,
  lockedGateIcon,
  mountain,
  palm,
  path,
  pine,
  rect,
  roundButton,
  row,
  star,
  sun,
  tile,
  times,
  titleBanner,
  tree,
} from '../../../kit/draw.js';
import { music } from '../../../kit/sound/index.js';
import { grid, tileLayer, tileMap } from '../../../kit/tilemap.js';
import { creatureFrames } from '../creatures.js';
import { FOX, HURT, JUMPING, figure, stride } from '../../heroes.js';
import { addPanorama, distantBird, panorama } from '../panoramas.js';
import { coin, pointsPicture, spinningCoin } from '../coins.js';
import { COUNTER, addWalkingButtons } from '../controls.js';
import { addTileSheet } from '../tile_sheet.js';
import { TILE, landTiles, roadsLayer, sceneryLayer } from './lands.js';
import { LEVELS } from './levels.js';
import { LANDS } from '../terrain.js';

/** In the order of their kinds. `height` is twice that of the creature's middle above the ground. */
const ENEMIES = [
  { name: 'ladybird', height: 35, frames: 3 },
  { name: 'toadstool', height: 45, frames: 3 },
  { name: 'frog', height: 40, frames: 3 },
  { name: 'snail', height: 45, frames: 3 },
  { name: 'hedgehog', height: 45, frames: 4 },
  { name: 'jelly', height: 55, frames: 4 },
  { name: 'cactus', height: 60, frames: 4, stands: true },
  { name: 'spitter', height: 48, frames: 4, stands: true },
];
const FIRST_ENEMY_GID = 122;
const GOLD_GID = 130;
const MARKER_GID = 131;
const FIRST_PANORAMA_GID = 201;

/** Where the game puts the icons of the gates, in percent of the view with y up. */
const GATE_PLACES = [[13, 57], [20, 73], [26, 60], [29, 45], [35, 36], [44, 33], [50, 45], [55, 55], [57, 32], [71, 29], [84, 42], [78, 64]]; // prettier-ignore

const MUSIC = [
  music('adventure'),
  music('jungle'),
  music('toyTrain', { lead: 'xylophone' }),
  music('adventure', { lead: 'ocarina', style: 'bounce', transpose: 2 }),
];

export default function (assets) {
  addGateList(assets);
  addControls(assets);
  addHero(assets);
  addEnemies(assets);
  addMaps(assets);
  assets.picture('game104_gamebg.png', sky());
  MUSIC.forEach((tune, i) => assets.sound(`bgmusic_game104_${i + 1}.mp3`, tune));
}

/** It stands still, while the panorama of each gate's land scrolls past in front of it. */
function sky() {
  const clouds = [[250, 66, 150], [450, 128, 110], [730, 160, 130], [60, 200, 120]]; // prettier-ignore
  const peaks = [[90, 420, 190], [420, 480, 170], [730, 420, 200]]; // prettier-ignore
  return rect(800, 480, ['#5cbaff', '#b8e6ff', '#fff4dc']).with(
    sun(110).at(620, 76),
    clouds.map(([x, y, width], shape) => cloud(width, { shape: shape % 3 }).at(x, y)),
    hotAirBalloon(78, 'red').opacity(0.85).at(390, 66),
    hotAirBalloon(48, 'purple').opacity(0.75).at(200, 150),
    [[520, 48], [548, 66], [500, 74]].map((place) => distantBird().at(...place)), // prettier-ignore
    peaks.map(([x, width, height]) =>
      mountain(width, height, '#b9d3f0', { snow: false }).opacity(0.5).on(x, 380),
    ),
  );
}

/** An island with the four lands, and a trail through the twelve gates. */
function gateMap() {
  const stops = GATE_PLACES.map(fromPercent);
  const coast = 'M40 190C30 60 170 50 280 84C380 110 430 70 540 84C660 96 770 130 768 270C766 400 640 432 500 416C400 406 330 440 210 410C90 384 50 300 40 190Z'; // prettier-ignore
  const lands = rect(800, 480, ['#b4ea72', '#6cc63f']).with(
    path('M90 480Q150 250 250 236Q400 230 400 480Z', ['#ffe9a0', '#f7c96a']),
    path('M300 0Q300 200 372 280Q400 340 390 480H520Q480 300 540 200Q560 100 520 0Z', ['white', '#d9ecfb']),
    path('M520 0Q560 100 540 200Q480 300 520 480H800V0Z', ['#d7c2f7', '#a88be0']),
  );
  const numberTag = (number) =>
    rect(32, 22, 'cream', { radius: 11, stroke: 'brown', strokeWidth: 2 }).with(
      lettering(number, { size: 20 }),
    );
  const ripples = [[70, 430], [650, 50], [730, 440], [130, 30], [580, 455]]; // prettier-ignore
  return rect(800, 480, ['#6cd0f5', '#2e9be8']).with(
    ripples.map(([x, y]) => line(`M${x - 30} ${y}q10 -9 20 0t20 0t20 0`, 'white', 3, { opacity: 0.7 })),
    line(coast, '#b8ecff', 30),
    path(coast, '#b57a43').moved(0, 12),
    lands.clip(path(coast, 'white')),
    line(coast, '#fff3cf', 6),
    [house(54).on(128, 312), tree(70).on(244, 156), tree(54).on(90, 160), tree(50).on(286, 200)],
    [palm(70).on(200, 388), icon('camel', 50).on(300, 400)],
    [mountain(130, 76).on(424, 180), pine(56, '#2f9e63', { snow: true }).on(500, 180)],
    [icon('snowman-without-snow', 42).on(366, 222), icon('castle', 104).on(704, 222)],
    line(curve(stops), '#a9743c', 20),
    line(curve(stops), '#fff0c2', 14),
    line(curve(stops), '#e0a24e', 3, { dash: [2, 9] }),
    stops.map(([x, y], i) => numberTag(i + 1).at(x, y + 35)),
    titleBanner('小狐狸冒险', 'orange'),
  );
}

function addGateList(assets) {
  assets.picture('game104_gatebg.png', gateMap());
  assets.picture('game104_gate_open.png', tile(star(34), 'red', 60));
  assets.picture('game104_gate_close.png', lockedGateIcon({ width: 60 }));
  assets.sound(
    'bgmusic_game104_gate.mp3',
    music('adventure', { lead: 'panFlute', style: 'stroll', tempo: 92 }),
  );
}

function addControls(assets) {
  const change = (text, colour) =>
    row([heart(40), lettering(text, { size: 40, outline: colour })], { gap: 2 });
  addWalkingButtons(assets, 104, 104);
  assets.picture('game104_gamebtn_fire.png', roundButton(star(60), 'purple', 104));
  assets.picture('game104_game_gate.png', gateCounter(...COUNTER));
  assets.picture('game104_game_life.png', counterPlate(heart(80), ...COUNTER));
  assets.picture('game104_game_money.png', counterPlate(coin(80), ...COUNTER));
  assets.picture('game104_life.png', change('+1', 'green'));
  assets.picture('game104_life_remove.png', change('-1', 'red'));
  assets.picture('game104_goldanim.png', spinningCoin());
  for (const points of [10, 20, 100]) assets.picture(`game104_fen${points}.png`, pointsPicture(points));
}

function addHero(assets) {
  // The feet are at the bottom of the hero's body, 29 pixels below the picture's middle.
  const fox = (pose) => canvas(56, 76, figure(FOX, pose).fit(56, 70).on(28, 69));
  const flipped = (drawing) => drawing.flip();
  const walk = stride(4, 0.8).map(fox);
  assets.frames('game104_hero_right_', walk);
  assets.frames('game104_hero_left_', walk.map(flipped));
  assets.picture('game104_hero_jump_right.png', fox(JUMPING));
  assets.picture('game104_hero_jump_left.png', fox(JUMPING).flip());
  // These two are named for the way in which he is thrown.
  assets.picture('game104_hero_hurt_left.png', fox(HURT));
  assets.picture('game104_hero_hurt_right.png', fox(HURT).flip());

  const shootingStar = (i) =>
    canvas(72, 72, circle(72, '#fff6a8', { opacity: 0.55 }), star(58).rotate(18 * i));
  assets.frames('game104_hero_buttle_right', times(4, shootingStar));
}

function addEnemies(assets) {
  ENEMIES.forEach(({ name, height, frames, stands }, i) => {
    const left = creatureFrames(name, frames).map((frame) => frame.fit(height / 0.8));
    const right = left.map((frame) => frame.flip());
    assets.frames(`game104_enemy${i + 1}_left_`, left);
    if (!stands) assets.frames(`game104_enemy${i + 1}_right_`, right);
  });
  const seed = ellipse(36, 28, ['#a5532a', '#4a2412'], { stroke: 'white', strokeWidth: 4 });
  assets.picture('game104_enemy_buttle.png', seed);
}

function addLand(assets, land) {
  return {
    sheet: addTileSheet(assets, `game104_tiles_${land}.png`, landTiles(land), {
      tileWidth: TILE,
      shown: true,
    }),
    view: addPanorama(assets, `game104_view_${land}.png`, panorama(land), {
      tileWidth: TILE,
      firstGid: FIRST_PANORAMA_GID,
    }),
  };
}

function addMaps(assets) {
  const lands = Object.fromEntries(Object.keys(LANDS).map((land) => [land, addLand(assets, land)]));
  const things = [...ENEMIES.map(({ name }) => creatureFrames(name, 1)[0]), coin(40), circle(16, 'red')];
  const thingSheet = addTileSheet(assets, 'game104_tiles_things.png', things, {
    tileWidth: TILE,
    firstGid: FIRST_ENEMY_GID,
  });

  LEVELS.forEach(({ land, cells }, i) => {
    const name = `game104_gate${i + 1}.tmx`;
    const level = grid(cells).check(name, { columns: 149, rows: 9, symbols: '#=BWoD|12345678' });
    const { sheet, view } = lands[land];
    const { layers, objects } = mapContents(level, name);
    const tilesets = [sheet, thingSheet, view.tileset];
    // A land has three gates, and each starts at another third of its panorama.
    const distance = view.layer(level, 8 * i);
    assets.file(name, tileMap({ tileWidth: TILE, tilesets, layers: { distance, ...layers }, objects }));
  });
}

function mapContents(level, seed) {
  const enemyGids = Object.fromEntries(ENEMIES.map((_, i) => [i + 1, FIRST_ENEMY_GID + i]));
  // The door is two cells wide. Its box is the middle of it, and reaches the sky so that no jump can miss it.
  const doors = level.find('D').map(({ column, row: top }) => {
    const y = (level.rows - 1 - top) * TILE;
    return { name: 'door', x: (column + 1) * TILE, y, width: TILE / 2, height: level.rows * TILE - y };
  });
  return {
    layers: {
      scenery: sceneryLayer(level, seed),
      roads: roadsLayer(level),
      enemybacks: tileLayer(level, { '|': MARKER_GID }),
      enemys: tileLayer(level, enemyGids),
      eats: tileLayer(level, { o: GOLD_GID }),
    },
    objects: { objs: doors },
  };
}
