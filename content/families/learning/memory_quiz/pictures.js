// Draws a scene of the memory quiz. The backdrops hold nothing that a question could ask about, which is why they
// are not the kit's scenery with its suns, trees and flowers.
import {
  canvas,
  circle,
  cloud,
  column,
  grassTuft,
  haze,
  lighten,
  line,
  mountain,
  path,
  rect,
  row,
  seaweed,
  seededRandom,
  soapBubble,
  times,
} from '../../../kit/draw.js';
import { groupsOf } from './questions.js';
import { drawThing } from './things.js';

export const PICTURE = { width: 360, height: 280 };
const { width: WIDTH, height: HEIGHT } = PICTURE;
const SHELF = 124;
const FLOOR = 264;

const wash = (fill, top = 0) => rect(WIDTH, HEIGHT - top, fill).from(0, top);

function hill(y, fill, { between }) {
  const [left, right] = [y + between(-10, 10), y + between(-10, 10)];
  return path(`M0 ${left}C120 ${left - 26} 240 ${right + 22} ${WIDTH} ${right}V${HEIGHT}H0Z`, fill);
}

function strew(count, top, bottom, { between }, make) {
  return times(count, (i) => make().at(((i + between(0.1, 0.9)) * WIDTH) / count, between(top, bottom)));
}

function daySky(random, colours = ['#8fd3ff', '#e8f8ff']) {
  return [wash(colours), strew(3, 24, 100, random, () => cloud(random.between(56, 90)).opacity(0.6))];
}

function field(random, far, near, tuft) {
  return [
    hill(150, far, random),
    hill(184, [lighten(near, 0.3), near], random),
    strew(12, 200, 276, random, () => grassTuft(random.between(7, 12), tuft)),
  ];
}

const BACKDROPS = {
  meadow: (random) => [daySky(random), field(random, '#c2eab0', '#9adb66', '#62b545')],
  farm: (random) => [daySky(random, ['#a5dcf5', '#fff6d6']), field(random, '#f7dc86', '#b2dc6e', '#7ab648')],
  savanna: (random) => [
    daySky(random, ['#ffe0b0', '#fff8e0']),
    mountain(230, 60, '#d5c3e0').on(random.between(90, 270), 164),
    field(random, '#efe0a0', '#d6d67c', '#a9a648'),
  ],
  night: (random) => [wash(['#1a2466', '#5661b8']), field(random, '#45689f', '#4c9488', '#33746c')],
  snow: (random) => [
    daySky(random, ['#9cc8f5', '#e6f1ff']),
    [90, 270].map((x) => mountain(220, random.between(50, 70), '#b3c8ee').on(x, 176)),
    hill(176, ['#eef6ff', '#b4d0f2'], random),
    strew(26, 0, HEIGHT, random, () => circle(random.between(2, 5), 'white')),
  ],
  sea: (random) => [
    wash(['#c4f3fa', '#6cc8ee']),
    strew(6, 196, 206, random, () => seaweed(random.between(50, 80), '#58bcd0')),
    hill(226, ['#fdeebe', '#efcf92'], random),
    strew(9, 10, 190, random, () => soapBubble(random.between(6, 13))),
  ],
  beach: (random) => [
    daySky(random),
    wash(['#4cbcee', '#c2f7ee'], 136),
    hill(178, 'white', random),
    hill(188, ['#fff3cc', '#f7dc9c'], random),
  ],
  street: (random) => [
    daySky(random),
    strew(9, 176, 190, random, () => rect(38, random.between(50, 90), '#c3dcf0', { radius: 4 })),
    wash('#e9e2d4', 196),
    wash(['#c3cad6', '#aab3c4'], 210),
    line(`M0 244H${WIDTH}`, 'white', 3, { dash: [22, 18] }),
  ],
  room: (random) => [
    wash(random.pick([['#fff3d6', '#ffe6b8'], ['#e6f6ee', '#cdebdc'], ['#f1eaff', '#e0d4f7']])), // prettier-ignore
    times(9, (i) => rect(18, 210, 'white', { opacity: 0.3 }).from(11 + i * 40, 0)),
    rect(WIDTH - 12, 9, ['#dda566', '#b57c42'], { radius: 4 }).from(6, SHELF),
    wash('#fffaf0', 208),
    wash(['#e2b57e', '#f2d3a6'], 216),
  ],
  picnic(random) {
    const check = random.pick(['#8fd0f0', '#ffb9b0', '#b5e08c']);
    return [
      wash('#fffaf0'),
      times(6, (i) => rect(30, HEIGHT, check, { opacity: 0.3 }).from(15 + i * 60, 0)),
      times(5, (i) => rect(WIDTH, 30, check, { opacity: 0.3 }).from(0, 5 + i * 60)),
    ];
  },
};

/** Like things in one row or two, the longer one below. */
function heap(drawing, count) {
  const gap = drawing.width * 0.08;
  const above = count > 2 ? Math.floor(count / 2) : 0;
  const rows = [above, count - above]
    .filter(Boolean)
    .map((length) => row(Array(length).fill(drawing), { gap }));
  return column(rows, { gap });
}

function placeGroup(group, groups, setting) {
  const things = heap(drawThing(group), group.count);
  const middle = (WIDTH / 3) * (group.column + 0.5);
  if (setting === 'picnic') {
    const dish = circle(116, 'white', { stroke: '#d5dfeb', strokeWidth: 4 }).with(things.fit(86));
    return dish.at(middle, group.row === 0 ? 72 : 208);
  }
  const isCrowded = groups.some(
    (other) => other.row === group.row && Math.abs(other.column - group.column) === 1,
  );
  const drawing = things.fit(isCrowded ? 104 : 156, 106);
  const margin = drawing.width / 2 + 10;
  const x = Math.min(Math.max(middle, margin), WIDTH - margin);
  if (group.row === 0) return setting === 'room' ? drawing.on(x, SHELF) : drawing.at(x, 68);
  return [haze(drawing.width * 1.1, 16, 'navy', 0.25).at(x, FLOOR - 1), drawing.on(x, FLOOR)];
}

export function drawScene(scene, seed) {
  const groups = groupsOf(scene);
  const backdrop = BACKDROPS[scene.setting](seededRandom(seed));
  return canvas(
    WIDTH,
    HEIGHT,
    backdrop,
    groups.map((group) => placeGroup(group, groups, scene.setting)),
  ).rounded(0);
}
