// Green landscapes. See scenery.js for what a theme is.
import { cycle, times } from '../../lists.js';
import { darken, lighten, mix } from '../colour.js';
import { icon } from '../icons.js';
import { fade } from '../markup.js';
import { circle, ellipse, line, path, polygon } from '../shapes.js';
import * as things from './things.js';

const GRASSES = ['#7fd04c', '#8ed648', '#6fce5c', '#98d44e'];
const PETALS = ['white', '#ffd84d', '#ff9cc6', '#c9a6ff', '#ff8a70'];
const DISTANCE = '#bfe6f2';

/** The far and the middle hill with their trees; `landmarks(ridge)` stands on the nearer one. */
function hills(sheet, grass, { leaves = '#5cbf45', landmarks = () => [] } = {}) {
  const { between, chance } = sheet.random;
  const farthest = sheet.ridge(sheet.horizon - 46, 24, 430);
  const far = sheet.ridge(sheet.horizon - 14, 20, 560);
  const middle = sheet.ridge(sheet.depth(0.16), 15, 760);
  const hazy = mix(leaves, DISTANCE, 0.35);
  const farTree = (x) =>
    (chance(0.6) ? things.tree : things.pine)(between(28, 46), hazy).on(x, far.yAt(x) + 9);
  return [
    farthest.fill([mix(grass, DISTANCE, 0.75), mix(grass, DISTANCE, 0.5)]),
    far.hill(mix(grass, DISTANCE, 0.38), grass),
    sheet.along(85, farTree),
    middle.hill(lighten(grass, 0.2), darken(grass, 0.08)),
    landmarks(middle),
  ];
}

/** The nearest ground, with tufts and flowers. */
function lawn(sheet, grass, petals = PETALS) {
  const { between, pick } = sheet.random;
  return [
    sheet.ridge(sheet.depth(0.52), 12, 900).hill(grass, mix(grass, '#1f8a3a', 0.55)),
    sheet.strew(42, sheet.depth(0.3), sheet.height, () =>
      things.grassTuft(between(8, 15), mix(grass, '#1f7a34', 0.5)),
    ),
    sheet.strew(48, sheet.depth(0.6), sheet.height - 6, () =>
      things.flowerHead(between(8, 14), pick(petals)),
    ),
  ];
}

function cornerBushes(sheet, colour) {
  const blossom = sheet.random.pick(PETALS);
  return [
    things.bush(170, darken(colour, 0.08), { blossom }).on(sheet.side(20), sheet.height + 10),
    things.bush(130, darken(colour, 0.08), { blossom }).on(sheet.side(-14), sheet.height + 8),
  ];
}

function sideTrees(sheet, ridge, leaves, fruit) {
  const places = { 34: 170, 118: 104, '-40': 136 };
  return Object.entries(places).map(([distance, height]) => {
    const x = sheet.side(Number(distance));
    return things
      .tree(height * sheet.random.between(0.9, 1.1), leaves, { fruit })
      .on(x, ridge.yAt(x) + height * 0.2);
  });
}

/** A path that winds from the horizon to the bottom edge. */
function trail(sheet, colour) {
  const [x, top, bend] = [sheet.width / 2, sheet.depth(0.27), sheet.depth(0.58)];
  const sway = sheet.mirrored ? 1 : -1;
  const left = `M${x + 30 * sway - 14} ${top}Q${x - 70 * sway - 44} ${bend} ${x - 130} ${sheet.height}`;
  const right = `H${x + 130}Q${x - 70 * sway + 44} ${bend} ${x + 30 * sway + 14} ${top}Z`;
  return path(left + right, fade(colour, 0.35, 1));
}

export const meadow = {
  draw(sheet) {
    const grass = sheet.chooseColour(GRASSES);
    const fruit = sheet.random.pick([undefined, 'red', 'orange']);
    const landmarks = (ridge) => sideTrees(sheet, ridge, '#58bb46', fruit);
    return [hills(sheet, grass, { landmarks }), lawn(sheet, grass), cornerBushes(sheet, '#4db344')];
  },
};

export const garden = {
  draw(sheet) {
    const { between, pick } = sheet.random;
    const grass = sheet.chooseColour(GRASSES);
    const bloom = (x, i) =>
      things.flower(between(30, 48), cycle(PETALS, i)).on(x, sheet.depth(0.27) + between(0, 8));
    return [
      sheet.billows(sheet.horizon - 20, 84, '#a5dcae'),
      things.house(150, { roof: pick(['red', 'blue', 'orange']) }).on(sheet.side(-110), sheet.depth(0.1)),
      things.tree(230, '#ffb3d1', { fruit: 'white' }).on(sheet.side(50), sheet.depth(0.2)),
      sheet.billows(sheet.depth(0.06), 52, '#62bf5c'),
      sheet.band(sheet.depth(0.2), sheet.height, [lighten(grass, 0.2), grass]),
      things.fence(sheet.width, 56).on(sheet.width / 2, sheet.depth(0.22)),
      sheet.along(36, bloom),
      lawn(sheet, grass),
    ];
  },
};

export const park = {
  draw(sheet) {
    const grass = sheet.chooseColour(GRASSES);
    const rides = sheet.random.shuffle(['ferris-wheel', 'circus-tent', 'castle']);
    const landmarks = (ridge) =>
      [110, -110].map((distance, i) => {
        const x = sheet.side(distance);
        return icon(rides[i], 170 - i * 20).on(x, ridge.yAt(x) + 26);
      });
    return [
      things
        .rainbow(520)
        .opacity(0.5)
        .on(sheet.width / 2, sheet.horizon + 10),
      hills(sheet, grass, { landmarks }),
      lawn(sheet, grass),
      trail(sheet, '#ffe9b3'),
      cornerBushes(sheet, '#4db344'),
    ];
  },
};

export const farm = {
  draw(sheet) {
    const grass = sheet.chooseColour(GRASSES);
    const field = sheet.ridge(sheet.depth(0.24), 6, 1100);
    const furrows = [12, 26, 42].map((drop) => field.edge('#dba93c', 3, { dash: [2, 9] }).moved(0, drop));
    const landmarks = (ridge) => [
      things.barn(128).on(sheet.side(110), ridge.yAt(sheet.side(110)) + 30),
      things.windmill(165).on(sheet.side(-90), ridge.yAt(sheet.side(-90)) + 28),
    ];
    return [
      hills(sheet, grass, { landmarks }),
      field.hill('#ffe07a', '#e9b13e'),
      furrows,
      [100, -100].map((x) => things.fence(230, 46, '#e2b077').on(sheet.side(x), sheet.depth(0.52) + 15)),
      lawn(sheet, grass, ['white', '#ffd84d']),
    ];
  },
};

function woods(sheet, grass, leaves, air) {
  const { between, pick } = sheet.random;
  const rank = (step, height, y, mist) =>
    sheet.along(step, (x, i) => {
      const colour = mix(pick(leaves), air, mist);
      return (i % 3 ? things.pine : things.tree)(height * between(0.8, 1.2), colour).on(x, y);
    });
  const giant = (x) => [
    path(`M${x - 26} 0Q${x - 12} 260 ${x - 44} ${sheet.depth(0.62)}q44 14 88 0Q${x + 12} 260 ${x + 26} 0Z`, [
      '#7d5030',
      '#a06c40',
    ]),
    line(`M${x - 6} 110q6 60 0 110M${x + 8} 250q-2 50 8 90`, '#68401d', 3, { opacity: 0.4 }),
  ];
  const shaft = (x) => [[x, 0], [x + 50, 0], [x - 40, 400], [x - 150, 400]]; // prettier-ignore
  const beam = (x) => polygon(shaft(x), fade('#fffbd0', 0.32));
  const canopy = (drop, shade) =>
    sheet.every(62, (x) => {
      const sag = 56 * (2 * (x / sheet.width) - 1) ** 2;
      return circle(between(90, 125), darken(leaves[0], shade)).at(x, drop + sag);
    });
  return [
    sheet.billows(sheet.horizon - 70, 90, mix(leaves[0], air, 0.72)),
    rank(52, 140, sheet.horizon + 14, 0.52),
    sheet.ridge(sheet.horizon, 7).hill(lighten(grass, 0.35), grass),
    rank(150, 150, sheet.depth(0.16), 0.2),
    lawn(sheet, grass, ['white', pick(leaves)]),
    sheet.along(260, beam),
    [14, -14].map((distance) => giant(sheet.side(distance))),
    canopy(-22, 0.2),
    canopy(-44, 0),
    cornerBushes(sheet, leaves[0]),
  ];
}

export const forest = {
  draw: (sheet) => woods(sheet, sheet.chooseColour(GRASSES), ['#46ad4f', '#2f9e63', '#6cc24a'], '#dff5e8'),
};

export const autumn = {
  draw: (sheet) =>
    woods(sheet, sheet.chooseColour(['#d8cc55', '#e3c25a']), ['#f59a34', '#ea6a3c', '#f5c542'], '#fff0c2'),
};

function peaks(sheet, colour) {
  const { between } = sheet.random;
  const rank = (step, height, tint) =>
    sheet.along(step, (x) =>
      things.mountain(height * 2.3, height * between(0.8, 1.15), tint).on(x, sheet.horizon + 12),
    );
  return [rank(230, 175, lighten(colour, 0.35)), rank(290, 125, colour)];
}

// Tall pines by the sides: [distance from a side, height].
// prettier-ignore
const PINE_STANDS = [
  [[26, 170], [92, 120], [-30, 150], [-88, 96]],
  [[40, 150], [-24, 176], [-96, 118]],
  [[18, 124], [70, 178], [130, 92], [-46, 140]],
];

export const mountains = {
  draw(sheet) {
    const { pick } = sheet.random;
    const grass = sheet.chooseColour(GRASSES);
    const slope = sheet.ridge(sheet.depth(0.06), 10);
    const pines = pick(PINE_STANDS);
    return [
      peaks(sheet, pick(['#7f9fd8', '#8d93d8', '#6fa2cc', '#93a4c9'])),
      sheet.along(30, (x) => things.pine(sheet.random.between(30, 52), '#5db38a').on(x, slope.yAt(x) + 8)),
      slope.hill(lighten(grass, 0.25), grass),
      pines.map(([x, height]) => things.pine(height).on(sheet.side(x), sheet.depth(0.45))),
      lawn(sheet, grass),
    ];
  },
};

export const pond = {
  draw(sheet) {
    const { between } = sheet.random;
    const water = sheet.chooseColour(['#4fc0e8', '#48c6d4']);
    const pad = (width) =>
      ellipse(width, width * 0.34, ['#7fd45c', '#44a843']).with(
        line(`M${width / 2} ${width * 0.17}l${width * 0.34} ${width * 0.1}`, water, 3),
      );
    const reed = (x) => {
      const top = sheet.height - between(90, 170);
      return [
        line(`M${x} 490Q${x - 8} 420 ${x} ${top - 14}`, '#3c9a35', 4),
        line(`M${x - 1} ${top + 30}L${x} ${top}`, '#8a5630', 11),
      ];
    };
    return [
      hills(sheet, '#86d450', { landmarks: (ridge) => sideTrees(sheet, ridge, '#58bb46') }),
      sheet.ridge(sheet.depth(0.36), 6, 420).fill('#ecdca4').moved(0, -4),
      sheet.ridge(sheet.depth(0.4), 4, 520).hill(lighten(water, 0.45), darken(water, 0.08)),
      sheet.strew(60, sheet.depth(0.5), sheet.height, () =>
        ellipse(between(24, 60), 3, 'white', { opacity: 0.45 }),
      ),
      sheet.strew(150, sheet.depth(0.6), sheet.height - 12, () => pad(between(48, 84))),
      times(8, (i) => reed(sheet.side((i % 2 ? 1 : -1) * (8 + i * 7)))),
    ];
  },
};

export const snow = {
  draw(sheet) {
    const { between } = sheet.random;
    const shadow = sheet.chooseColour(['#c4dcf7', '#d0d6f7']);
    const drift = sheet.ridge(sheet.depth(0.08), 14);
    const fir = (height) => things.pine(height, '#3a9a80', { snow: true });
    return [
      peaks(sheet, '#9db9e8'),
      sheet.along(64, (x) => fir(between(36, 62)).on(x, drift.yAt(x) + 8)),
      drift.hill('#f6fbff', shadow),
      things
        .house(96, { wall: '#d99a62', roof: '#eef5ff', glass: '#ffe27a' })
        .on(sheet.side(-130), sheet.depth(0.3)),
      [fir(190).on(sheet.side(36), sheet.depth(0.5)), fir(120).on(sheet.side(116), sheet.depth(0.4))],
      fir(150).on(sheet.side(-26), sheet.depth(0.5)),
      sheet.ridge(sheet.depth(0.52), 14, 800).hill('white', shadow),
      sheet.strew(11, 0, sheet.height, () => circle(between(3, 8), 'white', { opacity: between(0.6, 1) })),
    ];
  },
};

export const savanna = {
  time: 'morning',
  draw(sheet) {
    const grass = sheet.chooseColour(['#e6cb62', '#d9cd5e']);
    const acacia = (x, y, size) => [
      line(
        `M${x} ${y}q4 ${-size * 0.4} ${-size * 0.26} ${-size * 0.8}M${x} ${y}q-2 ${-size * 0.5} ${size * 0.28} ${-size * 0.82}`,
        '#86562f',
        size * 0.06,
      ),
      things
        .bush(size * 1.3, '#78ad3f')
        .stretch(size * 1.3, size * 0.32)
        .on(x, y - size * 0.76),
    ];
    return [
      things.mountain(520, 150, '#b3a6d6').on(sheet.side(-260), sheet.horizon + 10),
      sheet.ridge(sheet.horizon, 6).hill(lighten(grass, 0.35), grass),
      sheet.along(190, (x) => acacia(x, sheet.depth(0.08), sheet.random.between(34, 54))),
      acacia(sheet.side(80), sheet.depth(0.48), 210),
      sheet.ridge(sheet.depth(0.45), 9, 900).hill(grass, mix(grass, '#c98a2e', 0.6)),
      sheet.strew(26, sheet.depth(0.2), sheet.height, () =>
        things.grassTuft(sheet.random.between(10, 24), '#b4942f'),
      ),
    ];
  },
};
