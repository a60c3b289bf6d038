// The plants of the garden, and how each looks as it grows.
import {
  canvas,
  circle,
  ellipse,
  flowerHead,
  line,
  path,
  polar,
  rect,
  sparkle,
  times,
  tree,
} from '../../../kit/draw.js';
import { word } from '../../../words/index.js';

export const GROWTH_FRAMES = 13;

const SIZE = 280;
const MIDDLE = SIZE / 2;
const GROUND = 256;
const STEM = '#3f9f34';

// A habit draws a plant standing on (0, 0), given the picture of its crop at its present ripeness.

function leaf(length, x, y, degrees) {
  const blade = canvas(
    40,
    100,
    path('M20 99Q-14 52 20 1Q54 52 20 99Z', ['#8fdc55', '#45a832'], { stroke: '#2d7a1c', strokeWidth: 2.5 }),
    line('M20 95V25', '#2d7a1c', 2),
  );
  return blade.fit(length).on(x, y).turned(degrees, x, y);
}

function leafyStem(height, pairs, length, spread = 58) {
  const leaves = times(pairs, (i) =>
    [-spread, spread].map((degrees) => leaf(length - i * 6, 0, -10 - (i * height) / (pairs + 0.4), degrees)),
  );
  return [line(`M0 0V${-height}`, STEM, 7), leaves];
}

const scattered = (crop, size, places) => places.map(([x, y]) => crop(size).at(x, y));

const HABITS = {
  flower: (crop) => [leafyStem(165, 2, 72), leaf(34, 0, -158, 0), crop(104).at(0, -178)],
  stalk: (crop) => [
    leafyStem(200, 4, 100, 42),
    scattered(crop, 78, [
      [34, -140],
      [30, -76],
    ]),
  ],
  bush: (crop) => [
    leafyStem(150, 4, 92),
    leaf(56, 0, -140, 0),
    scattered(crop, 54, [
      [-48, -56],
      [46, -70],
      [-30, -124],
      [28, -138],
    ]),
  ],
  tree: (crop) => [
    tree(236).on(0, 4),
    scattered(crop, 42, [
      [-54, -122],
      [0, -108],
      [54, -126],
      [-28, -174],
      [26, -180],
    ]),
  ],
  root: (crop) => [
    [-44, -22, 22, 44, 0].map((degrees) => leaf(125, 0, 0, degrees)),
    [-68, 68, 0].map((x) => crop(x === 0 ? 160 : 125).on(x, 8)),
  ],
  creeper: (crop) => [
    line('M-105-8Q-50-60 0-4Q50-60 105-8M0 0V-60', STEM, 6),
    [-92, -50, 50, 92].map((x) => leaf(70, x, -20, x / 3)),
    [-35, 35, 0].map((degrees) => leaf(80, 0, -45, degrees)),
    scattered(crop, 92, [
      [-54, -36],
      [58, -36],
    ]),
  ],
  climber: (crop) => [
    line('M-80 0V-205M80 0V-205M-98-185H98', '#b98248', 9),
    line('M0 0Q-22-50 0-95T0-185M-90-180Q-45-205 0-185T90-188', STEM, 7),
    line('M-46-192V-144M46-180V-138', STEM, 3),
    [-80, -42, 0, 42, 80].map((x) => leaf(54, x, -180, x / 2)),
    [-60, 60].map((degrees) => leaf(56, -6, -60, degrees)),
    scattered(crop, 68, [
      [-46, -140],
      [46, -134],
    ]),
  ],
};

function rose() {
  const petals = times(6, (i) =>
    circle(46, '#e8283f', { stroke: '#9c1230' }).at(...polar(50, 50, 26, i * 60)),
  );
  const heart = 'M50 50q8-6 8 4q-4 12-16 4q-8-14 8-20q20-2 18 18q-6 20-28 12';
  return canvas(100, 100, petals, circle(56, '#ff4f63'), line(heart, '#9c1230', 3));
}

function sunflower() {
  const petal = ellipse(20, 34, ['#ffe14d', '#ffb01f'], { stroke: '#d98a0a', strokeWidth: 1.5 });
  const seeds = times(9, (i) => circle(4, '#e0a860').at(...polar(50, 50, 6 + (i % 2) * 8, i * 80)));
  return canvas(
    100,
    100,
    times(14, (i) => petal.at(50, 17).turned((i * 360) / 14, 50, 50)),
    circle(44, '#7a4519'),
    seeds,
  );
}

function tulip() {
  const edge = { stroke: '#ad2f69' };
  return canvas(
    80,
    100,
    path('M40 8Q70 36 40 90Q10 36 40 8Z', '#e8488f', edge),
    path('M72 14Q86 92 40 96Q22 44 72 14Z', ['#ffaed2', '#f763a3'], edge),
    path('M8 14Q-6 92 40 96Q62 48 8 14Z', ['#ffc2de', '#f763a3'], edge),
  );
}

function cucumber() {
  const warts = times(6, (i) => circle(4, '#d5f59a').at(i % 2 ? 11 : 20, 18 + i * 12));
  return rect(30, 100, ['#3da53a', '#23802c'], { radius: 15, stroke: '#14521c' }).with(warts);
}

/** Only its shoulders stand out of the soil. */
function carrot() {
  const tops = [-28, 28, 0].map((degrees) => leaf(52, 30, 54, degrees));
  const root = path('M10 62Q10 48 30 48T50 62L42 108H18Z', ['#ffa53d', '#f57a14'], {
    stroke: '#b85508',
    strokeWidth: 2,
  });
  return canvas(60, 110, tops, root, line('M14 70h14M32 82h13M18 94h11', '#b85508', 2));
}

function watermelon() {
  const stripes = [-30, -12, 12, 30].map((bow) => line(`M5 40Q50 ${40 + bow * 2} 95 40`, '#1d6b2a', 6));
  return ellipse(100, 80, ['#8fdc55', '#3da53a'], { stroke: '#1d6b2a' }).with(stripes);
}

/**
 * A plant's id is its place in this list, from 1. `name` is its word; `crop` draws the flower or fruit
 * where the word's picture would not suit a living plant.
 * The game roots the weed higher for the ids 5, 7 and 10, so those stand in a `pot` of that height.
 */
export const PLANTS = [
  { name: 'sunflower', habit: 'flower', crop: sunflower, fact: '向日葵喜欢太阳，它的种子就是瓜子。' },
  { name: 'carrot', habit: 'root', crop: carrot, fact: '胡萝卜藏在泥土里，小兔子很爱吃。' },
  { name: 'tomato', habit: 'bush', fact: '西红柿又红又圆，也叫番茄。' },
  { name: 'apple', habit: 'tree', fact: '秋天到了，苹果又脆又甜。' },
  { name: 'strawberry', habit: 'bush', pot: 62, fact: '草莓穿着红衣服，身上有许多小点。' },
  { name: 'corn', habit: 'stalk', fact: '玉米个子高，玉米粒是金黄色的。' },
  { name: 'tulip', habit: 'flower', crop: tulip, pot: 48, fact: '郁金香在春天开花，像一个小杯子。' },
  { name: 'watermelon', habit: 'creeper', crop: watermelon, fact: '西瓜绿皮红心，夏天吃最解渴。' },
  { name: 'grapes', habit: 'climber', fact: '葡萄爬上架，果实一串又一串。' },
  { name: 'rose', habit: 'flower', crop: rose, pot: 24, fact: '玫瑰花很香，小心它身上的刺。' },
  { name: 'eggplant', habit: 'bush', fact: '茄子开紫花，穿紫衣。' },
  { name: 'peach', habit: 'tree', fact: '桃树春天开花，夏天桃子就熟了。' },
  { name: 'chili', habit: 'bush', fact: '辣椒小时候是绿的，熟了就变红。' },
  { name: 'cucumber', habit: 'climber', crop: cucumber, fact: '黄瓜开黄花，吃起来又脆又香。' },
  { name: 'pear', habit: 'tree', fact: '梨花雪白，梨又甜又多汁。' },
  { name: 'cherry', habit: 'tree', fact: '樱桃小小的，像红色的宝石。' },
];

const BLOSSOMS = {
  tomato: 'yellow',
  watermelon: 'yellow',
  cucumber: 'yellow',
  eggplant: 'purple',
  peach: 'pink',
};

/** The crop in frame 9 to 13: a blossom first, where one is seen, then ever larger and riper. */
function cropAt(plant, frame) {
  const ripeness = (frame - 9) / 4;
  const blossoms = !['flower', 'root', 'stalk'].includes(plant.habit);
  const ripe = plant.crop?.() ?? word(plant.name).picture();
  if (frame < 9) return () => canvas(1, 1);
  if (frame === 9 && blossoms) return () => flowerHead(26, BLOSSOMS[plant.name] ?? 'white');
  return (size) =>
    ripe.fit(size * (0.35 + 0.65 * ripeness)).tint('#b5e655', Math.max(0, 0.9 - 1.3 * ripeness));
}

function soil(pot) {
  const earth = ['#a96d38', '#68401d'];
  if (!pot) return path(`M14 ${GROUND + 20}Q${MIDDLE} ${GROUND - 44} ${SIZE - 14} ${GROUND + 20}Z`, earth);
  const rim = GROUND - pot;
  const clay = [['#f59a62', '#d4622e'], { stroke: '#8f3a14' }];
  return [
    ellipse(150, 22, earth).at(MIDDLE, rim),
    path(`M68 ${rim + 10}H212L198 ${GROUND + 20}H82Z`, ...clay),
    rect(164, 18, clay[0], { ...clay[1], radius: 6 }).at(MIDDLE, rim + 10),
  ];
}

/** Frames 1 to 4 show the sprout, 5 to 8 the plant shooting up, and 9 to 13 its flowers and fruit. */
export function growthFrame(plant, frame) {
  const { pot = 0 } = plant;
  const foot = GROUND - pot;
  const sprout = [line('M0 0V-40', STEM, 6), leaf(44, 0, -36, -55), leaf(44, 0, -36, 55)];
  const shoot = frame <= 4 ? sprout : HABITS[plant.habit](cropAt(plant, frame));
  const room = foot / GROUND;
  const scale = frame <= 4 ? 0.5 + 0.16 * frame : room * Math.min(1, 0.5 + 0.14 * (frame - 5));
  const standing = canvas(SIZE, GROUND, canvas(1, 1, shoot).from(MIDDLE, GROUND)).scale(scale);
  const sparkles = [
    [34, 70],
    [246, 50],
    [256, 150],
  ].map(([x, y]) => sparkle(28, '#ffd23f').at(x, y));
  return canvas(SIZE, SIZE, soil(pot), standing.on(MIDDLE, foot), frame === GROWTH_FRAMES && sparkles);
}
