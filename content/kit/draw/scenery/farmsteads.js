// Two more farms, each unlike the farm of fields, barn and windmill: a farmyard with a henhouse and haystacks, and
// rice terraces under tall green hills. See scenery.js for what a theme is.
import { times } from '../../lists.js';
import { darken, lighten, mix } from '../colour.js';
import { canvas } from '../drawing.js';
import { circle, ellipse, line, path, rect } from '../shapes.js';
import * as things from './things.js';

const WOOD = '#b07a45';

function henhouse(height) {
  const drawing = canvas(
    150,
    130,
    [20, 118].map((x) => rect(8, 40, darken(WOOD, 0.2)).from(x, 90)),
    rect(120, 66, ['#efcb92', '#cf9f62'], { radius: 3 }).from(14, 34),
    times(5, (i) => line(`M${26 + i * 24} 36V98`, '#a8763f', 2)),
    path('M4 40L75 4L146 40Z', ['#66b85c', '#3f8a3e'], { stroke: '#2f6e30', strokeWidth: 3 }),
    path('M62 98V74a13 13 0 0 1 26 0V98Z', '#4a2c17'),
    line('M88 98L136 128', WOOD, 7),
    times(4, (i) => line(`M${96 + i * 11} ${103 + i * 6.6}l6 -9`, darken(WOOD, 0.25), 2)),
    circle(14, '#ffe9a8', { stroke: 'white', strokeWidth: 3 }).at(40, 58),
  );
  return drawing.scale(height / drawing.height);
}

function haystack(width) {
  const straw = ['#ffe38a', '#e9b13e'];
  const drawing = canvas(
    120,
    90,
    path('M4 88Q8 8 60 4Q112 8 116 88Z', straw, { stroke: '#c99030', strokeWidth: 2 }),
    times(7, (i) => line(`M${22 + i * 13} ${30 + (i % 2) * 12}q4 18 -2 36`, '#c99030', 2, { opacity: 0.7 })),
  );
  return drawing.scale(width / drawing.width);
}

/** A fence of two rails on posts, unlike the white pickets of the garden. */
function railFence(width, height) {
  const posts = times(Math.floor(width / 60) + 1, (i) =>
    rect(10, height, [WOOD, darken(WOOD, 0.2)]).from(i * 60, 0),
  );
  const rails = [0.25, 0.6].map((y) =>
    rect(width + 10, 8, lighten(WOOD, 0.1), { radius: 3 }).from(0, height * y),
  );
  return canvas(width + 10, height, rails, posts);
}

/** Rows of cabbages on brown earth. */
function vegetablePatch(sheet, top, bottom) {
  const { between } = sheet.random;
  const rows = 4;
  return times(rows, (i) => {
    const y = top + ((bottom - top) * (i + 0.5)) / rows;
    return [
      ellipse(sheet.width * 0.42, 16, ['#b07a45', '#8a5a33']).at(sheet.side(-sheet.width * 0.25), y),
      times(9, (k) =>
        circle(between(14, 19), ['#a6e06a', '#5fae3a']).at(
          sheet.side(-(40 + k * sheet.width * 0.045)),
          y - 6,
        ),
      ),
    ];
  });
}

export const farmyard = {
  draw(sheet) {
    const grass = sheet.chooseColour(['#8ed648', '#7fd04c']);
    const far = sheet.ridge(sheet.horizon - 10, 18, 700);
    const yard = sheet.ridge(sheet.depth(0.1), 8, 900);
    return [
      far.hill(mix(grass, '#bfe6f2', 0.45), mix(grass, '#bfe6f2', 0.3)),
      sheet.along(120, (x) => things.tree(sheet.random.between(36, 52), '#6cbf52').on(x, far.yAt(x) + 8)),
      yard.hill(lighten(grass, 0.15), grass),
      henhouse(150).on(sheet.side(120), sheet.depth(0.34)),
      haystack(120).on(sheet.side(-110), sheet.depth(0.3)),
      haystack(80).on(sheet.side(-200), sheet.depth(0.26)),
      railFence(sheet.width * 0.5, 44).on(sheet.width / 2, sheet.depth(0.36)),
      vegetablePatch(sheet, sheet.depth(0.5), sheet.depth(0.9)),
      sheet.strew(40, sheet.depth(0.4), sheet.height, () =>
        things.grassTuft(sheet.random.between(8, 14), '#3f9f34'),
      ),
    ];
  },
};

/** A tall rounded hill of the south, in the mist. */
function peak(width, height, colour) {
  const drawing = canvas(
    100,
    100,
    path('M0 100C6 40 24 0 50 0C76 0 94 40 100 100Z', [lighten(colour, 0.2), colour]),
  );
  return drawing.stretch(width, height);
}

/** Terraced rice fields that step down the slope, their water catching the sky. */
function terraces(sheet, top) {
  const steps = 6;
  const stepHeight = (sheet.height - top) / steps;
  return times(steps, (i) => {
    const ridge = sheet.ridge(top + i * stepHeight, 10 + i * 2, 500 + i * 90);
    const water = [mix('#9fe0a8', '#d8f4ff', 0.4 - i * 0.05), '#6cc46a'];
    return [
      ridge.fill(water),
      ridge.edge('#5f9e3c', 5),
      sheet.strew(30 - i * 2, top + i * stepHeight + 12, top + (i + 1) * stepHeight, () =>
        things.grassTuft(6 + i * 2, '#3f9f34'),
      ),
    ];
  });
}

function farmhouse(height) {
  const drawing = canvas(
    160,
    110,
    rect(124, 60, ['#fffaf0', '#efe4d2']).from(18, 50),
    path('M0 54Q20 44 30 24H130Q140 44 160 54Z', ['#6c7486', '#4d5466'], {
      stroke: '#3e4454',
      strokeWidth: 3,
    }),
    path('M66 110V80H94V110Z', '#8a5a33'),
    rect(22, 18, '#9fdcff', { stroke: '#8a5a33', strokeWidth: 3 }).from(30, 70),
    rect(22, 18, '#9fdcff', { stroke: '#8a5a33', strokeWidth: 3 }).from(108, 70),
  );
  return drawing.scale(height / drawing.height);
}

function bamboo(height) {
  const stalk = (x, tall) => [
    line(`M${x} 200V${200 - tall}`, '#6dbb4a', 7),
    times(Math.floor(tall / 36), (i) => line(`M${x - 4} ${196 - i * 36}H${x + 4}`, '#4e9a36', 3)),
    times(3, (i) =>
      ellipse(34, 9, '#5fb043')
        .rotate(i % 2 ? 30 : -30)
        .at(x + (i % 2 ? 16 : -16), 200 - tall + 14 + i * 30),
    ),
  ];
  const drawing = canvas(100, 200, stalk(30, 190), stalk(56, 160), stalk(78, 180));
  return drawing.scale(height / drawing.height);
}

export const paddy = {
  time: 'morning',
  horizon: 0.5,
  draw(sheet) {
    const { between } = sheet.random;
    const mist = '#dcefe4';
    const hill = (colour, low, high) => (x) =>
      peak(between(110, 170), between(low, high), colour).on(x, sheet.horizon + 6);
    return [
      sheet.along(150, hill(mix('#6fb58a', mist, 0.55), 130, 190)),
      sheet.along(190, hill(mix('#4f9e6a', mist, 0.3), 90, 140)),
      terraces(sheet, sheet.horizon),
      farmhouse(110).on(sheet.side(150), sheet.depth(0.22)),
      bamboo(190).on(sheet.side(40), sheet.depth(0.4)),
      bamboo(150).on(sheet.side(-30), sheet.depth(0.3)),
    ];
  },
};
