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
} from '../../../kit/draw.js';
import { word } from '../../../words/index.js';
import { HABITS, sprout } from './habits.js';

export const GROWTH_FRAMES = 13;

// A frame is as large as the care panel allows, and its ground lies where the game roots the weed.
const SIZE = 400;
const MIDDLE = SIZE / 2;
const GROUND = 316;
/** The box in which a habit draws its plant. */
const PLOT = { width: 256, height: 246 };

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
  const edge = { stroke: '#b85508', strokeWidth: 2 };
  const root = path('M1 15Q1 1 21 1T41 15L33 61H9Z', ['#ffa53d', '#f57a14'], edge);
  return canvas(42, 62, root, line('M5 23h14M23 35h13M9 47h11', '#b85508', 2));
}

function watermelon() {
  const stripes = [-30, -12, 12, 30].map((bow) => line(`M5 40Q50 ${40 + bow * 2} 95 40`, '#1d6b2a', 6));
  return ellipse(100, 80, ['#8fdc55', '#3da53a'], { stroke: '#1d6b2a' }).with(stripes);
}

/**
 * A plant's id is its place in this list, from 1. `name` is its word and its habit; `crop` draws the flower or fruit
 * where the word's picture would not suit a living plant.
 * The game roots the weed higher for the ids 5, 7 and 10, so those stand in a `pot` of that height.
 */
export const PLANTS = [
  { name: 'sunflower', crop: sunflower, fact: '向日葵喜欢太阳，它的种子就是瓜子。' },
  { name: 'carrot', crop: carrot, fact: '胡萝卜藏在泥土里，小兔子很爱吃。' },
  { name: 'tomato', fact: '西红柿又红又圆，也叫番茄。' },
  { name: 'apple', fact: '秋天到了，苹果又脆又甜。' },
  { name: 'strawberry', pot: 62, fact: '草莓穿着红衣服，身上有许多小点。' },
  { name: 'corn', fact: '玉米个子高，玉米粒是金黄色的。' },
  { name: 'tulip', crop: tulip, pot: 48, fact: '郁金香在春天开花，像一个小杯子。' },
  { name: 'watermelon', crop: watermelon, fact: '西瓜绿皮红心，夏天吃最解渴。' },
  { name: 'grapes', fact: '葡萄爬上架，果实一串又一串。' },
  { name: 'rose', crop: rose, pot: 24, fact: '玫瑰花很香，小心它身上的刺。' },
  { name: 'eggplant', fact: '茄子开紫花，穿紫衣。' },
  { name: 'peach', fact: '桃树春天开花，夏天桃子就熟了。' },
  { name: 'chili', fact: '辣椒小时候是绿的，熟了就变红。' },
  { name: 'cucumber', crop: cucumber, fact: '黄瓜开黄花，吃起来又脆又香。' },
  { name: 'pear', fact: '梨花雪白，梨又甜又多汁。' },
  { name: 'cherry', fact: '樱桃小小的，像红色的宝石。' },
];

/** Of the plants that flower before they bear fruit. */
const BLOSSOMS = {
  tomato: 'yellow',
  apple: 'white',
  strawberry: 'white',
  watermelon: 'yellow',
  eggplant: 'purple',
  peach: 'pink',
  chili: 'white',
  cucumber: 'yellow',
  pear: 'white',
  cherry: 'pink',
};

/** The crop in frame 9 to 13: a blossom first, where one is seen, then ever larger and riper. */
function cropAt(plant, frame) {
  if (frame < 9) return () => canvas(1, 1);
  if (frame === 9 && BLOSSOMS[plant.name]) return () => flowerHead(30, BLOSSOMS[plant.name]);
  const ripeness = (frame - 9) / 4;
  const ripe = plant.crop?.() ?? word(plant.name).picture();
  return (size) =>
    ripe.fit(size * (0.35 + 0.65 * ripeness)).tint('#b5e655', Math.max(0, 0.9 - 1.3 * ripeness));
}

function soil(pot) {
  const earth = ['#a96d38', '#68401d'];
  if (!pot) return path(`M30 ${GROUND + 22}q170-72 340 0q-170 26-340 0Z`, earth);
  const rim = GROUND - pot;
  const clay = [['#f59a62', '#d4622e'], { stroke: '#8f3a14' }];
  return [
    ellipse(170, 22, earth).at(MIDDLE, rim),
    path(`M118 ${rim + 10}H282L266 ${GROUND + 34}H134Z`, ...clay),
    rect(184, 18, clay[0], { ...clay[1], radius: 6 }).at(MIDDLE, rim + 10),
  ];
}

function standing(layers) {
  return canvas(PLOT.width, PLOT.height, canvas(1, 1, layers).from(PLOT.width / 2, PLOT.height));
}

const grown = (plant, frame) => standing(HABITS[plant.name](cropAt(plant, frame)));

/** Frames 1 to 4 show the sprout, 5 to 8 the plant shooting up, and 9 to 13 its flowers and fruit. */
export function growthFrame(plant, frame) {
  const { pot = 0 } = plant;
  const foot = GROUND - pot;
  const fullScale = foot / PLOT.height;
  const shoot =
    frame <= 4
      ? standing(sprout()).scale(0.8 + 0.18 * frame)
      : grown(plant, frame).scale(fullScale * Math.min(1, 0.5 + 0.14 * (frame - 5)));
  const sparkles = [
    [30, 70],
    [372, 40],
    [380, 200],
  ].map(([x, y]) => sparkle(32, '#ffd23f').at(x, y));
  return canvas(SIZE, SIZE, soil(pot), shoot.on(MIDDLE, foot), frame === GROWTH_FRAMES && sparkles);
}

/** The ripe plant as it stands in its bed. The game shows it at 0.4 of its size. */
export const plantInBed = (plant) => grown(plant, GROWTH_FRAMES).pad(0, 12).trim().fit(300);
