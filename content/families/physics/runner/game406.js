// The runner: a rabbit races along roads that float above the clouds.
import {
  BRIGHT,
  canvas,
  card,
  circle,
  cloud,
  counterPlate,
  gateCounter,
  icon,
  line,
  rainbow,
  rect,
  scenery,
  times,
  titleBanner,
} from '../../../kit/draw.js';
import { effect, mandarin, music, pause, sequence } from '../../../kit/sound/index.js';
import { tileMap } from '../../../kit/tilemap.js';
import { creatureFrames } from '../creatures.js';
import { JUMPING, RABBIT, figure, stride } from '../../heroes.js';
import { addPanorama, distantBird } from '../panoramas.js';
import { viewOverClouds } from './cloudland.js';
import { coin, pointsPicture, spinningCoin } from '../coins.js';
import { COUNTER, addResultPanel } from '../controls.js';
import { tapToJump, tapping } from '../hints.js';
import { addTileSheet } from '../tile_sheet.js';
import { COURSES } from './courses.js';
import { COURSE_SIZE, layOutCourse } from './layout.js';
import { LANDS, ground } from '../terrain.js';

/** `ink` is the part of the creature's square that fills the enemy's box. */
const ENEMIES = [
  { name: 'cactus', ink: [8, 0, 84, 92], size: [34, 50] },
  { name: 'hedgehog', ink: [0, 11, 102, 81], size: [60, 40] },
  { name: 'toadstool', ink: [2, 4, 96, 88], size: [45, 44] },
  { name: 'ladybird', ink: [0, 16, 98, 76], size: [65, 45] },
];
const ROADS = {
  alone: { left: true, right: true },
  left: { left: true },
  center: {},
  right: { right: true },
};
/** What is seen from each course. */
const VIEWS = ['meadow', 'town', 'desert', 'blossom', 'snow', 'castle'];
const FIRST_PANORAMA_GID = 101;
const GATE_SIZE = { width: 270, height: 340 };

const MUSIC = [
  music('toyTrain'),
  music('hopscotch', { lead: 'whistle', style: 'march' }),
  music('jungle', { lead: 'steelDrum', style: 'bounce', tempo: 126 }),
  music('balloons', { lead: 'xylophone', style: 'island' }),
  music('adventure', { lead: 'banjo', style: 'bounce' }),
  music('toyTrain', { lead: 'trumpet', style: 'march', transpose: -2 }),
];

const road = (ends) => ground(LANDS.meadow, { top: true, bottom: true, ...ends }).stretch(40, 30);
const rabbit = (pose) => figure(RABBIT, pose).boxed(70);
const enemyFrames = ({ name, ink, size }) =>
  creatureFrames(name, 4).map((frame) => frame.crop(...ink).stretch(...size));

export default function (assets) {
  addGateList(assets);
  addPictures(assets);
  addSounds(assets);
  addMaps(assets);
}

/**
 * High above the clouds: a deep sky with a rainbow and kites, and no sun or balloons, which are the platformer's.
 * Nothing crosses its left or right edge, so it tiles sideways.
 */
function skyway() {
  const clouds = [[120, 150, 120], [390, 70, 90], [680, 120, 140]]; // prettier-ignore
  const kite = (colour, x, y, turn) =>
    canvas(60, 110, icon('kite', 56).tint(colour, 0.35).at(30, 28), line('M30 54Q12 80 34 108', 'white', 2))
      .rotate(turn)
      .at(x, y);
  return rect(800, 480, ['#3f9cf0', '#8fd0ff', '#ffe3f1']).with(
    rainbow(340).opacity(0.4).at(560, 120),
    clouds.map(([x, y, width], shape) =>
      cloud(width, { shape: shape % 2 })
        .opacity(0.85)
        .at(x, y),
    ),
    kite('pink', 250, 96, -10),
    kite('yellow', 590, 60, 12),
    [[450, 130], [480, 114], [488, 144]].map((place) => distantBird().at(...place)), // prettier-ignore
  );
}

function finishFlag() {
  const check = (i) => rect(26, 26, (i + Math.floor(i / 4)) % 2 ? 'white' : 'navy');
  const checks = times(12, (i) => check(i).from((i % 4) * 26, Math.floor(i / 4) * 26));
  const cloth = canvas(104, 78, checks, rect(104, 78, null, { stroke: 'navy' }));
  return canvas(200, 200, cloth.from(94, 20), line('M90 14V196', 'red', 10), circle(26, 'yellow').at(90, 14));
}

/** A glimpse of the course: the rabbit leaps at what is new in it. */
function gatePicture(number) {
  const [cactus, hedgehog, toadstool, ladybird] = ENEMIES.map((enemy) => enemyFrames(enemy)[0]);
  const obstacle = [coin(44), toadstool, hedgehog, ladybird, cactus, finishFlag().fit(80)];
  const strip = times(5, (i) => road({ left: i === 0, right: i === 4 }).from(17 + 39 * i, 190));
  const view = viewOverClouds(VIEWS[number - 1])
    .scale(0.62)
    .crop(60, 0, 230, 200);
  return rect(230, 240, ['#5fb8ff', '#dff1ff']).with(
    cloud(70).at(184, 34),
    view.from(0, 40),
    strip,
    figure(RABBIT, JUMPING).fit(125).at(80, 105),
    obstacle[number - 1].scale(1.2).on(172, 191),
    tapping().at(190, 76),
  );
}

function addGateList(assets) {
  const heading = titleBanner('小兔快跑', 'orange');
  assets.picture('game406_gatebg.png', scenery('sky', { seed: 406, time: 'morning' }).with(heading));
  COURSES.forEach((_, i) => {
    const look = card(gatePicture(i + 1), `第${i + 1}关`, BRIGHT[i], { ...GATE_SIZE, fill: true });
    assets.picture(`game406_gateicon_${i + 1}.png`, look);
  });
  assets.picture(
    'game406_gateicon_close.png',
    card(icon('locked', 100).pad(30), '未开启', 'grey', GATE_SIZE),
  );
}

function addPictures(assets) {
  assets.picture('game406_gamebg1.png', skyway());
  assets.picture('game406_game_gate.png', gateCounter(...COUNTER));
  assets.picture('game406_game_money.png', counterPlate(coin(80), ...COUNTER));
  assets.picture('game406_goldanim.png', spinningCoin());
  assets.picture('game406_money100.png', pointsPicture(100));
  assets.picture('game406_finish_tag.png', finishFlag());
  assets.frames('game406_run_', stride(9, 1.1).map(rabbit));
  for (const [name, ends] of Object.entries(ROADS)) assets.picture(`game406_road_${name}.png`, road(ends));
  ENEMIES.forEach((enemy, i) => assets.frames(`game406_enemy${i + 1}_`, enemyFrames(enemy)));
  // The voice says that one tap makes the rabbit jump; the picture shows it.
  const [, hedgehog] = ENEMIES.map((enemy) => enemyFrames(enemy)[0]);
  const lesson = tapToJump(figure(RABBIT, JUMPING), hedgehog).fit(380, 142).at(370, 70);
  addResultPanel(assets, 406, ['success', 'finish', 'fail'], {
    fail: { crest: lesson, remark: '点一下屏幕，小兔就会跳！' },
  });
}

function addSounds(assets) {
  const verdict = (name, words) => sequence(effect(name), pause(0.1), mandarin(words));
  assets.sound(
    'bgmusic_game406_gate.mp3',
    music('toyTrain', { lead: 'musicBox', style: 'stroll', tempo: 90 }),
  );
  MUSIC.forEach((tune, i) => assets.sound(`bgmusic_game406_${i + 1}.mp3`, tune));
  assets.sound('game406_ef_jump.mp3', effect('spring'));
  assets.sound('game406_ef_eat.mp3', effect('coin', { pitch: 2 }));
  assets.sound('game406_ef_die.mp3', effect('fall'));
  assets.sound('game406_ef_finish.mp3', effect('win'));
  assets.sound('game406_game_success.mp3', verdict('fanfare', '到终点啦，你真棒！'));
  assets.sound('game406_game_finish.mp3', verdict('triumph', '全部通关，你是小冠军！'));
  assets.sound('game406_game_fail.mp3', verdict('lose', '点一下屏幕，小兔就会跳。再试一次吧！'));
}

function addMaps(assets) {
  const tiles = [
    ...Object.values(ROADS).map(road),
    rabbit(JUMPING),
    coin(30),
    ...ENEMIES.map((enemy) => enemyFrames(enemy)[0]),
    null,
    finishFlag(),
  ];
  const cell = { tileWidth: 40, tileHeight: 30 };
  const sheet = addTileSheet(assets, 'game406_tiles.png', tiles, cell);
  COURSES.forEach((course, i) => {
    const view = addPanorama(assets, `game406_view_${VIEWS[i]}.png`, viewOverClouds(VIEWS[i]), {
      ...cell,
      firstGid: FIRST_PANORAMA_GID,
    });
    const layers = { distance: view.layer(COURSE_SIZE), roads: layOutCourse(course) };
    assets.file(`game406_gate${i + 1}.tmx`, tileMap({ ...cell, tilesets: [sheet, view.tileset], layers }));
  });
}
