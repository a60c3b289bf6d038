// Water, sand, streets, the heights and make-believe. See scenery.js for what a theme is.
import { cycle, times } from '../../lists.js';
import { BRIGHT, darken, lighten, mix } from '../colour.js';
import { canvas } from '../drawing.js';
import { icon } from '../icons.js';
import { fade } from '../markup.js';
import { circle, ellipse, haze, path, polygon, rect } from '../shapes.js';
import * as things from './things.js';

const PASTELS = ['#ffab91', '#ffd771', '#8fd6c4', '#8fc1f2', '#c9abf2', '#ffa9c9'];

function grains(sheet, top, colour) {
  return sheet.strew(14, top, sheet.height, () =>
    circle(sheet.random.between(2, 5), colour, { opacity: 0.55 }),
  );
}

// Seaweed by the sides: [distance from a side, height].
// prettier-ignore
const SEAWEED_STANDS = [
  [[16, 210], [62, 130], [-20, 210], [-70, 130]],
  [[28, 170], [-18, 230], [-58, 150], [-96, 110]],
  [[14, 140], [48, 220], [90, 120], [-36, 190]],
];

export const sea = {
  enclosed: true,
  horizon: 0.84,
  draw(sheet) {
    const { between, chance, pick } = sheet.random;
    const water = sheet.chooseColour(['#27a9e0', '#1fb3d6', '#2f9be8']);
    const deep = mix(water, '#123f9c', 0.55);
    const shaft = (x) => [[x, 0], [x + between(30, 70), 0], [x + 190, 420], [x + 70, 420]]; // prettier-ignore
    const beam = (x) => polygon(shaft(x), fade('white', 0.22));
    const fish = canvas(34, 16, path('M0 8Q12 -5 25 6L34 1V15L25 10Q12 21 0 8Z', deep, { opacity: 0.3 }));
    const shoal = (x) =>
      canvas(110, 60, fish.at(17, 30), fish.at(56, 10), fish.at(60, 48), fish.at(93, 28)).at(
        x,
        between(110, 270),
      );
    const reef = sheet.ridge(sheet.horizon - 52, 26, 330);
    const floor = sheet.depth(0.4);
    return [
      sheet.band(0, sheet.height, [mix(water, '#9ff5f0', 0.6), water, deep]),
      [14, 34].map((y) => sheet.ridge(y, 6, 130).edge('white', 5, { opacity: 0.18 })),
      sheet.along(170, (x) => beam(x - 90)),
      sheet.along(380, shoal),
      sheet.along(70, (x) =>
        things.seaweed(between(50, 110), mix(water, deep, 0.75)).on(x, reef.yAt(x) + 24),
      ),
      reef.fill([mix(water, deep, 0.8), deep]),
      sheet.ridge(sheet.horizon, 12).hill('#fbe5a8', '#e6bb72'),
      grains(sheet, sheet.depth(0.25), '#c99a55'),
      pick(SEAWEED_STANDS).map(([x, height]) =>
        things.seaweed(height, pick(['#2fb984', '#57c95f'])).on(sheet.side(x), floor),
      ),
      [between(96, 150), -between(96, 160), ...(chance(0.5) ? [between(190, 240)] : [])].map((x) =>
        things.coral(between(60, 84), pick(['#ff7f96', '#ffa45c', '#c78bf5'])).on(sheet.side(x), floor),
      ),
      [between(24, 60), -between(36, 72)].map((x) =>
        things.rock(between(76, 120), '#8a93c4').on(sheet.side(x), floor + 14),
      ),
      sheet.strew(55, 30, sheet.horizon - 30, () => things.soapBubble(between(7, 22))),
    ];
  },
};

// The sand's top and bottom.
const SANDS = [
  ['#fff0bf', '#f7d48a'],
  ['#fdf4d6', '#efcb8e'],
  ['#ffe8c2', '#f4c585'],
];

export const beach = {
  horizon: 0.52,
  draw(sheet) {
    const { between, int, pick } = sheet.random;
    const water = sheet.chooseColour(['#25a9e6', '#1fb6d9', '#2c98e2', '#2bbcc9']);
    const shore = sheet.ridge(sheet.depth(0.44), 9, 380);
    const islet = (width) => things.bush(width, '#6cc39a').stretch(width, width * 0.21);
    const islands = times(int(1, 2), (i) =>
      islet(between(110, 200) / (i + 1)).on(sheet.side(-between(170, 330) + i * 130), sheet.horizon + 1),
    );
    return [
      islands,
      sheet.band(sheet.horizon, sheet.depth(0.55), [water, mix(water, '#a8f7e8', 0.85)]),
      sheet.strew(34, sheet.depth(0.03), sheet.depth(0.34), () =>
        ellipse(between(16, 50), 2.6, 'white', { opacity: 0.6 }),
      ),
      icon('sailboat', 54).on(sheet.side(between(220, 330)), sheet.depth(0.07)),
      shore.edge('white', 22, { opacity: 0.45 }).moved(0, -6),
      shore.fill('#ecd09a'),
      shore.edge('white', 9),
      shore.fill(pick(SANDS)).moved(0, 17),
      grains(sheet, sheet.depth(0.6), '#d9a95e'),
      things.palm(between(250, 310)).on(sheet.side(between(36, 84)), sheet.depth(0.74)),
      things
        .palm(between(170, 230))
        .flip()
        .on(sheet.side(-between(20, 56)), sheet.depth(0.66)),
    ];
  },
};

export const desert = {
  time: 'morning',
  draw(sheet) {
    const sand = sheet.chooseColour(['#f8cd7a', '#f7c283']);
    const pyramid = (height) =>
      canvas(160, 100, path('M0 100L80 0L160 100Z', '#f7d08c'), path('M80 0L160 100H104Z', '#dda45c')).fit(
        Infinity,
        height,
      );
    const dune = (y, swell, shade) => {
      const ridge = sheet.ridge(y, swell, 640);
      const ripples = [22, 40].map((drop) =>
        ridge.edge('#d9964a', 2, { dash: [60, 90, 24, 70], opacity: 0.35 }).moved(0, drop),
      );
      return [ridge.hill(lighten(sand, 0.4 - shade), mix(sand, '#dd8c3c', 0.3 + shade)), ripples];
    };
    return [
      [
        pyramid(130).on(sheet.side(-150), sheet.horizon + 8),
        pyramid(84).on(sheet.side(-290), sheet.horizon + 8),
      ],
      dune(sheet.horizon - 8, 14, 0),
      [
        things.palm(170).on(sheet.side(60), sheet.depth(0.36)),
        things.palm(120).flip().on(sheet.side(120), sheet.depth(0.36)),
      ],
      dune(sheet.depth(0.24), 18, 0.1),
      dune(sheet.depth(0.58), 16, 0.2),
      sheet.strew(170, sheet.depth(0.7), sheet.height - 8, () =>
        things.rock(sheet.random.between(16, 34), '#d19a66'),
      ),
    ];
  },
};

export const town = {
  horizon: 0.7,
  draw(sheet) {
    const { between, shuffle } = sheet.random;
    const colours = sheet.colour ? [sheet.colour, lighten(sheet.colour)] : shuffle(PASTELS);
    const tower = (x) =>
      rect(between(44, 70), between(110, 210), '#b4d6ee', { radius: 4 }).on(x, sheet.horizon + 4);
    const block = (x, i) => {
      const towardsEdge = Math.abs((2 * x) / sheet.width - 1);
      return things
        .building(between(80, 96), between(84, 116) + 100 * towardsEdge ** 2, cycle(colours, i))
        .on(x, sheet.horizon);
    };
    return [
      sheet.every(52, tower),
      sheet.billows(sheet.horizon - 16, 50, '#86cf86'),
      sheet.every(104, block),
      sheet.band(sheet.horizon, sheet.depth(0.24), ['#f3ead9', '#e3d6c0']),
      sheet.every(208, (x) => things.tree(78).on(x + 52, sheet.depth(0.12))),
      sheet.band(sheet.depth(0.24), sheet.height, ['#8b93a8', '#6d758c']),
      sheet.band(sheet.depth(0.22), sheet.depth(0.27), '#c8bfae'),
      sheet.every(90, (x) => rect(48, 6, '#fff6d6', { radius: 3 }).at(x, sheet.depth(0.62))),
    ];
  },
};

export const sky = {
  horizon: 0.86,
  draw(sheet) {
    const tint = sheet.chooseColour(['#d3ebff', '#e6defc']);
    const colours = sheet.random.shuffle(BRIGHT);
    return [
      things.rainbow(440).opacity(0.7).on(sheet.side(-150), sheet.horizon),
      things.hotAirBalloon(120, colours[0]).at(sheet.side(64), 230),
      things.hotAirBalloon(58, colours[1]).at(sheet.side(-80), 160),
      sheet.billows(sheet.horizon - 10, 110, tint),
      sheet.billows(sheet.depth(0.5), 96, lighten(tint, 0.6)),
      sheet.billows(sheet.depth(1.1), 84, 'white'),
    ];
  },
};

export const space = {
  enclosed: true,
  horizon: 0.85,
  draw(sheet) {
    const { between, shuffle } = sheet.random;
    const glow = sheet.chooseColour(['#6a3fb8', '#3459c4', '#8a3fa8']);
    const colours = shuffle(['#ff9d5c', '#5cc8ff', '#ff7fb0', '#7fe0b0']);
    const crater = (width) =>
      ellipse(width, width * 0.28, ['#7f78b8', '#b3addf'], { stroke: '#d5d0f2', strokeWidth: 2 });
    return [
      sheet.band(0, sheet.height, ['#10123f', mix('#10123f', glow, 0.45), glow]),
      sheet.along(260, (x, i) =>
        haze(480, 280, cycle(['#e05fc4', '#3fa9f5', glow], i), 0.3).at(x, between(90, 320)),
      ),
      sheet.stars(sheet.horizon),
      things.planet(78, colours[0], { ring: true }).at(sheet.side(96), between(130, 190)),
      things.planet(54, colours[1]).at(sheet.side(-64), between(190, 280)),
      things.planet(26, colours[2]).at(sheet.side(-220), between(50, 100)),
      sheet.ridge(sheet.horizon, 10, 900).hill('#c3bdea', '#8880c4'),
      sheet.strew(110, sheet.depth(0.42), sheet.depth(0.9), () => crater(between(30, 72))),
    ];
  },
};

// Big lollipops by the sides: [distance from a side, height].
// prettier-ignore
const LOLLIPOP_STANDS = [
  [[44, 200], [124, 130], [-52, 200]],
  [[30, 170], [-40, 214], [-124, 140]],
  [[60, 214], [-28, 150], [-92, 190]],
];

export const candy = {
  enclosed: true,
  draw(sheet) {
    const { between, pick } = sheet.random;
    const icing = sheet.chooseColour(['#ffa6cf', '#c9abf2', '#8fe0cc']);
    const far = sheet.ridge(sheet.horizon - 20, 28, 360);
    const iced = (ridge, colour) => [
      ridge.fill([lighten(colour, 0.3), darken(colour, 0.05)]),
      ridge.edge('#fffaf5', 13),
    ];
    const sprinkle = () => rect(13, 4.5, pick(['white', ...PASTELS]), { radius: 2 }).rotate(between(0, 180));
    return [
      sheet.band(0, sheet.height, ['#b9e2ff', '#ffe3f1', '#fff3d6']),
      sheet.strew(210, 40, 160, (i) =>
        things.cloud(between(90, 150), { shape: i, colours: ['white', '#ffd9ec'] }),
      ),
      sheet.along(120, (x) => things.lollipop(between(50, 76), pick(PASTELS)).on(x, far.yAt(x) + 12)),
      iced(far, '#ffd9a0'),
      iced(sheet.ridge(sheet.depth(0.18), 18, 560), '#d9c2fa'),
      pick(LOLLIPOP_STANDS).map(([x, height]) =>
        things.lollipop(height, pick(BRIGHT)).on(sheet.side(x), sheet.depth(0.62)),
      ),
      iced(sheet.ridge(sheet.depth(0.52), 12, 800), icing),
      sheet.strew(16, sheet.depth(0.66), sheet.height, sprinkle),
    ];
  },
};
