// Rooms and plain backdrops. See scenery.js for what a theme is.
import { cycle, times } from '../../lists.js';
import { BRIGHT, darken, lighten, mix, tone } from '../colour.js';
import { canvas } from '../drawing.js';
import { icon } from '../icons.js';
import { row } from '../layout.js';
import { lettering } from '../lettering.js';
import { fade, gradient, radial } from '../markup.js';
import { circle, ellipse, haze, heart, line, path, polygon, rect, sparkle, star } from '../shapes.js';
import * as things from './things.js';

const WALLS = ['#ffe7b8', '#cfeedd', '#d3e9ff', '#ffdfe6', '#e8dcff'];
const WOOD = '#dda566';

function floorboards(sheet, wood = WOOD) {
  const spread = (x) => sheet.width / 2 + (x - sheet.width / 2) * 1.5;
  const seam = (x) =>
    line(`M${x} ${sheet.horizon}L${spread(x)} ${sheet.height}`, darken(wood), 1.5, { opacity: 0.35 });
  return [
    sheet.band(sheet.horizon, sheet.height, [darken(wood, 0.06), lighten(wood, 0.22)]),
    sheet.every(56, seam),
    sheet.band(sheet.horizon, sheet.horizon + 18, fade('ink', 0.2)),
  ];
}

function wall(sheet, colour, pattern) {
  const rail = sheet.horizon - 70;
  return [
    sheet.band(0, sheet.depth(0.2), [lighten(colour, 0.3), colour]),
    pattern,
    sheet.band(rail, sheet.horizon, darken(colour, 0.07)),
    sheet.every(36, (x) => rect(2, 70, darken(colour, 0.15)).from(x, rail)),
    sheet.band(rail - 5, rail + 3, '#fffaf0'),
    sheet.band(sheet.horizon - 12, sheet.horizon, '#fffaf0'),
  ];
}

/** A faint print above the rail: stripes, dots, diamonds or little hearts, as the seed says. */
function wallpaper(sheet) {
  const rail = sheet.horizon - 70;
  const faint = { opacity: 0.3 };
  const rows = (step, make) =>
    times(Math.ceil(rail / step), (y) =>
      sheet.every(step, (x) =>
        y * step + step / 2 < rail - 8 ? make(x + (y % 2) * (step / 2), y * step + step / 2) : false,
      ),
    );
  const prints = {
    stripes: () => sheet.every(56, (x) => rect(26, rail, 'white', faint).from(x, 0)),
    dots: () => rows(46, (x, y) => circle(12, 'white', faint).at(x, y)),
    diamonds: () => rows(52, (x, y) => polygon([[x, y - 11], [x + 9, y], [x, y + 11], [x - 9, y]], 'white', faint)), // prettier-ignore
    hearts: () => rows(60, (x, y) => heart(15, 'white').opacity(0.3).at(x, y)),
  };
  return prints[sheet.random.pick(Object.keys(prints))]();
}

function curtainedWindow(colour, { blind = false } = {}) {
  const view = rect(120, 130, ['#6cc6ff', '#dff6ff']).with(
    things.cloud(56).at(44, 34),
    things.bush(130, '#7fd04c').on(60, 134),
    rect(5, 130, 'white'),
    rect(120, 5, 'white'),
    rect(120, 130, null, { stroke: 'white', strokeWidth: 7 }),
  );
  const curtain = canvas(44, 150, path('M0 0H44Q42 62 14 92Q26 122 24 150H0Z', [tone(colour).light, colour]));
  const rollerBlind = canvas(
    132,
    70,
    rect(132, 62, [tone(colour).light, colour], { radius: 3 }),
    times(4, (i) => rect(132, 3, 'white', { opacity: 0.35 }).from(0, 10 + i * 13)),
    circle(12, 'white')
      .with(circle(6, tone(colour).dark))
      .at(66, 64),
  );
  return canvas(
    160,
    160,
    view.rounded(4).at(80, 78),
    rect(140, 9, '#fffaf0', { radius: 4 }).at(80, 146),
    blind ? rollerBlind.from(14, 8) : [curtain.from(6, 6), curtain.flip().from(110, 6)],
    rect(160, 7, 'brown', { radius: 4 }).from(0, 2),
  );
}

function shelf(items) {
  const goods = row(items, { gap: 7, align: 1 });
  const board = rect(goods.width + 22, 9, [WOOD, darken(WOOD, 0.2)], { radius: 4 });
  return canvas(board.width, goods.height + 9, goods.from(11, 0), board.from(0, goods.height));
}

function books(sheet, count) {
  const spine = (colour) =>
    rect(12, sheet.random.between(34, 48), lighten(colour, 0.2), { radius: 2 }).with(rect(12, 4, 'cream'));
  return row(sheet.random.shuffle(BRIGHT).slice(0, count).map(spine), { gap: 1, align: 1 });
}

const CLOCKS = ['three-oclock', 'nine-oclock', 'twelve-oclock', 'four-oclock', 'eight-oclock'];

/** A rug in the middle of the floor: rings, stripes or a round one with dots. */
function rug(sheet, colour) {
  const width = Math.min(500, sheet.width * 0.8);
  const [x, y] = [sheet.width / 2, sheet.depth(0.55)];
  const kinds = {
    rings: () => [1, 0.84, 0.68].map((size, i) => ellipse(width * size, 92 * size, lighten(colour, i % 2 ? 0.8 : 0.45)).at(x, y)), // prettier-ignore
    stripes: () =>
      rect(width * 0.86, 78, lighten(colour, 0.5), { radius: 14 })
        .with(times(5, (i) => rect(width * 0.86, 7, lighten(colour, 0.82)).from(0, 11 + i * 13)))
        .at(x, y),
    dots: () =>
      ellipse(width * 0.7, 88, lighten(colour, 0.45))
        .with(
          times(7, (i) =>
            circle(12, lighten(colour, 0.85)).at(width * 0.1 + i * width * 0.083, 44 + (i % 2 ? 16 : -16)),
          ),
        )
        .at(x, y),
  };
  return kinds[sheet.random.pick(Object.keys(kinds))]();
}

export const room = {
  enclosed: true,
  horizon: 0.72,
  draw(sheet) {
    const { pick, shuffle, chance } = sheet.random;
    const colour = sheet.chooseColour(WALLS);
    const accent = pick(['pink', 'teal', 'orange', 'blue', 'purple', 'green']);
    const wood = pick([WOOD, '#c98f5a', '#e6b67c']);
    // The wall by the window takes one thing above a shelf; the seed deals them out.
    const [high, low] = shuffle([
      () => icon('framed-picture', 62),
      () => icon(pick(CLOCKS), 54),
      () => icon('kite', 70).rotate(-12),
      () => rect(64, 84, 'white', { radius: 4 }).with(things.rainbow(52).at(32, 44)).shadow(),
    ]);
    const lowShelf = pick([
      () => [books(sheet, 4), icon('alarm-clock', 40)],
      () => [icon('teddy-bear', 50), books(sheet, 3)],
      () => [icon('robot', 44), icon('yo-yo', 30), icon('potted-plant', 46)],
      () => [books(sheet, 2), icon('globe-showing-asia-australia', 42), icon('duck', 34)],
    ]);
    return [
      wall(sheet, colour, wallpaper(sheet)),
      floorboards(sheet, wood),
      rug(sheet, accent),
      curtainedWindow(accent, { blind: chance(0.4) }).at(sheet.side(pick([108, 124])), pick([160, 172])),
      shelf(lowShelf()).on(sheet.side(-92), 232),
      high().at(sheet.side(-110), 128),
      chance(0.5) && icon('potted-plant', 84).on(sheet.side(-40), sheet.horizon + 6),
    ];
  },
};

const CHALK = ['a o e', '1+2=3', '上 下', '大 小', 'b p m f', '日 月 山', '3+4=7', '人 口 手'];

export const classroom = {
  enclosed: true,
  horizon: 0.78,
  draw(sheet) {
    const { pick, shuffle } = sheet.random;
    const [width, height] = [sheet.width * 0.66, sheet.horizon - 150];
    const chalk = (text) => lettering(text, { size: 22, colour: 'white' }).opacity(0.4);
    const [first, second] = shuffle(CHALK);
    const slate = pick([
      ['#4a9678', '#33765e'],
      ['#4d6b8c', '#34506e'],
      ['#566060', '#3b4444'],
    ]);
    const frame = pick([WOOD, '#c98f5a', '#8fa3b5']);
    const board = rect(width, height, radial(slate, { radius: 0.7 }), {
      radius: 12,
      stroke: frame,
      strokeWidth: 11,
    }).with(
      chalk(first).from(28, 26),
      chalk(second).at(width - 28, height - 26, [1, 1]),
      rect(26, 6, 'white', { radius: 3 }).on(60, height - 11),
      rect(20, 6, pick(['#ffb3d1', '#ffe27a', '#9fdcff']), { radius: 3 }).on(92, height - 11),
    );
    const garlands = {
      flags: () => sheet.every(400, (x) => things.bunting(400).from(x, 0)),
      stars: () => [
        line(`M0 4Q${sheet.width / 2} 40 ${sheet.width} 4`, '#fffaf0', 2.5),
        sheet.every(50, (x, i) => {
          const sag = 4 + 36 * 4 * (x / sheet.width) * (1 - x / sheet.width);
          return star(22, cycle(BRIGHT, i)).at(x + 25, sag + 14);
        }),
      ],
      chain: () =>
        sheet.every(30, (x, i) =>
          ellipse(30, 16, null, { stroke: cycle(BRIGHT, i), strokeWidth: 5 }).at(
            x,
            8 + 22 * Math.sin((Math.PI * x) / 400) ** 2,
          ),
        ),
    };
    // The narrow walls beside the board each take one thing above and one on a shelf below.
    const [upperA, upperB] = shuffle([
      () => icon(pick(CLOCKS), 66),
      () => icon('world-map', 84),
      () => icon('artist-palette', 62),
      () => star(56, pick(['yellow', 'orange'])),
      () => rect(70, 90, 'white', { radius: 4 }).with(icon('rocket', 54).at(35, 45)).shadow(),
      () => icon('triangular-ruler', 60),
    ]);
    const [lowerA, lowerB] = shuffle([
      () => shelf([books(sheet, 6)]),
      () => shelf([icon('abacus', 58)]),
      () => shelf([icon('globe-showing-asia-australia', 44), books(sheet, 2)]),
      () => shelf([icon('potted-plant', 46), icon('pencil', 36).rotate(-30)]),
      () => shelf([icon('backpack', 48), icon('crayon', 34)]),
      () => shelf([icon('blue-book', 34), icon('magnet', 34), icon('notebook', 34)]),
    ]);
    return [
      wall(sheet, sheet.chooseColour(WALLS), pick([false, wallpaper(sheet)])),
      floorboards(sheet, pick([WOOD, '#c98f5a', '#e6b67c'])),
      board.shadow().at(sheet.width / 2, 70 + height / 2),
      garlands[pick(Object.keys(garlands))](),
      upperA().within(100, 90).at(sheet.side(66), 140),
      upperB().within(100, 90).at(sheet.side(-66), 140),
      lowerA().within(110, 80).on(sheet.side(66), 240),
      lowerB().within(110, 80).on(sheet.side(-66), 240),
    ];
  },
};

/** A pan hanging by its handle. */
function hangingPan(size, colour) {
  return canvas(
    size,
    size * 1.7,
    circle(10, null, { stroke: '#6f93a3', strokeWidth: 3 }).at(size / 2, 6),
    rect(size * 0.16, size * 0.8, colour, { radius: 4 }).from(size * 0.42, 10),
    circle(size, [lighten(colour, 0.3), darken(colour, 0.2)])
      .with(circle(size * 0.72, darken(colour, 0.35)))
      .on(size / 2, size * 1.7),
  );
}

const PANTRY = [
  'jar',
  'salt',
  'teacup-without-handle',
  'bowl-with-spoon',
  'pot-of-food',
  'honey-pot',
  'teapot',
  'glass-of-milk',
  'bread',
  'red-apple',
  'cupcake',
  'basket',
];

export const kitchen = {
  enclosed: true,
  horizon: 0.72,
  draw(sheet) {
    const { pick, shuffle, int } = sheet.random;
    const colour = sheet.chooseColour(WALLS);
    const check = pick(['red', 'blue', 'green', 'orange', 'teal']);
    const thread = { opacity: 0.2 };
    const tileColour = lighten(colour, 0.55);
    const tiling = {
      squares: () => times(Math.ceil(sheet.horizon / 48), (y) => sheet.every(48, (x) => rect(45, 45, tileColour, { radius: 5 }).from(x, y * 48))), // prettier-ignore
      bricks: () =>
        times(Math.ceil(sheet.horizon / 30), (y) =>
          sheet.every(64, (x) => rect(61, 27, tileColour, { radius: 4 }).from(x - (y % 2) * 32, y * 30)),
        ),
      diamonds: () =>
        times(Math.ceil(sheet.horizon / 28) + 1, (y) =>
          sheet.every(56, (x) => {
            const [cx, cy] = [x + (y % 2) * 28, y * 28];
            return polygon([[cx, cy - 26], [cx + 26, cy], [cx, cy + 26], [cx - 26, cy]], tileColour); // prettier-ignore
          }),
        ),
    };
    const floors = {
      gingham: () => [
        sheet.band(sheet.horizon, sheet.height, '#fffaf0'),
        sheet.every(64, (x) => rect(32, sheet.height - sheet.horizon, check, thread).from(x, sheet.horizon)),
        [0, 0.3, 0.66].map((depth) =>
          sheet.band(sheet.depth(depth), sheet.depth(depth * 1.08 + 0.14), check, thread),
        ),
      ],
      checks: () => {
        const rows = Math.ceil((sheet.height - sheet.horizon) / 44);
        return [
          sheet.band(sheet.horizon, sheet.height, '#fffaf0'),
          times(rows, (y) =>
            sheet.every(88, (x) =>
              rect(44, 44, lighten(check, 0.55)).from(x + (y % 2) * 44, sheet.horizon + y * 44),
            ),
          ),
        ];
      },
      boards: () => floorboards(sheet, pick(['#dda566', '#c98f5a'])),
      slabs: () => [
        sheet.band(sheet.horizon, sheet.height, ['#b9c6d6', '#dfe7f0']),
        sheet.every(80, (x) => line(`M${x} ${sheet.horizon}L${sheet.width / 2 + (x - sheet.width / 2) * 1.5} ${sheet.height}`, '#9aaabd', 2)), // prettier-ignore
        [0.25, 0.58].map((depth) => sheet.band(sheet.depth(depth), sheet.depth(depth) + 2, '#9aaabd')),
      ],
    };
    const goods = shuffle(PANTRY);
    const window = pick([
      () => curtainedWindow(check).at(sheet.side(108), 170),
      () => curtainedWindow(check, { blind: true }).at(sheet.side(116), 160),
      () => [
        rect(150, 8, '#a9c3cf', { radius: 4 }).at(sheet.side(108), 112),
        times(3, (i) =>
          hangingPan(34 + i * 8, pick(['#3d4a54', '#e0393e', '#2f7fd6', '#f08c2b'])).from(
            sheet.side(108) - 66 + i * 46,
            108,
          ),
        ),
        shelf([icon(goods[9], 40), icon(goods[10], 40)]).on(sheet.side(108), 270),
      ],
    ]);
    const shelves = int(0, 1)
      ? [
          shelf(goods.slice(0, 3).map((name) => icon(name, 40))).on(sheet.side(-100), 170),
          shelf(goods.slice(3, 5).map((name) => icon(name, 48))).on(sheet.side(-90), 260),
        ]
      : [
          icon(pick(CLOCKS), 56).at(sheet.side(-96), 118),
          shelf(goods.slice(5, 8).map((name) => icon(name, 44))).on(sheet.side(-100), 250),
        ];
    return [
      sheet.band(0, sheet.depth(0.2), colour),
      tiling[pick(Object.keys(tiling))](),
      window(),
      shelves,
      floors[pick(Object.keys(floors))](),
      sheet.band(sheet.horizon - 12, sheet.horizon, fade('ink', 0, 0.18)),
    ];
  },
};

export const stage = {
  enclosed: true,
  horizon: 0.74,
  draw(sheet) {
    const { pick, between, chance } = sheet.random;
    const velvet = sheet.chooseColour(['#e0393e', '#d93a7c', '#8a4fd6']);
    const gold = pick(['#ffd35c', '#ffc23d', '#fff0a8']);
    const folds = gradient(
      times(9, (i) => (i % 2 ? lighten(velvet, 0.12) : darken(velvet, 0.22))),
      { across: true },
    );
    const drape = canvas(
      130,
      400,
      path('M0 0H130Q124 170 46 262Q78 330 76 400H0Z', folds),
      line('M0 268L48 260', gold, 10),
    );
    const middle = sheet.width / 2;
    const valances = {
      swags: () =>
        sheet.every(133, (x) =>
          ellipse(150, 100, [darken(velvet), lighten(velvet, 0.1)], { stroke: gold, strokeWidth: 5 }).at(
            x,
            0,
          ),
        ),
      pleats: () => [
        sheet.band(0, 40, gradient(times(Math.round(sheet.width / 24), (i) => (i % 2 ? darken(velvet, 0.15) : velvet)), { across: true })), // prettier-ignore
        sheet.every(22, (x) => circle(14, gold).at(x + 11, 42)),
        sheet.band(36, 42, gold),
      ],
      tassels: () => [
        sheet.band(0, 30, darken(velvet, 0.1)),
        sheet.every(80, (x) =>
          canvas(
            80,
            60,
            path('M0 0H80Q72 46 40 52Q8 46 0 0Z', [velvet, darken(velvet, 0.2)]),
            line('M40 50V60', gold, 4),
            circle(10, gold).at(40, 58),
          ).from(x, 26),
        ),
        sheet.band(26, 32, gold),
      ],
    };
    const backdrops = {
      stars: () => [sheet.band(0, sheet.depth(0.2), ['#231a5c', '#54399c']), sheet.stars(sheet.horizon)],
      curtain: () => [
        sheet.band(0, sheet.depth(0.2), darken(velvet, 0.45)),
        sheet.every(48, (x) => rect(24, sheet.horizon, darken(velvet, 0.3), { opacity: 0.8 }).from(x, 0)),
        sheet.strew(90, 60, sheet.horizon - 40, () => sparkle(between(10, 18), '#fff2b0').opacity(0.6)),
      ],
      lights: () => [
        sheet.band(0, sheet.depth(0.2), ['#1c2c5c', '#3a5aa0']),
        sheet.along(46, (x) => {
          const length = between(120, sheet.horizon - 40);
          return [
            line(`M${x} 0V${length}`, '#fff2b0', 1.5, { opacity: 0.5 }),
            times(Math.floor(length / 26), (i) =>
              haze(16, 16, '#fff2a0')
                .with(circle(5, '#fffbe0'))
                .at(x, 20 + i * 26),
            ),
          ];
        }),
      ],
      moon: () => [
        sheet.band(0, sheet.depth(0.2), ['#2a3f86', '#6f7fd0']),
        sheet.stars(sheet.horizon * 0.7),
        things.moon(220).at(sheet.side(-260), 150),
        [0.3, 0.62].map((fraction) =>
          things
            .cloud(between(120, 170))
            .opacity(0.85)
            .at(sheet.width * fraction, between(190, 250)),
        ),
      ],
      notes: () => [
        sheet.band(0, sheet.depth(0.2), [darken(velvet, 0.5), darken(velvet, 0.25)]),
        sheet.strew(70, 60, sheet.horizon - 30, () =>
          icon(pick(['musical-note', 'musical-notes']), between(26, 44))
            .silhouette('white')
            .opacity(0.35)
            .rotate(between(-20, 20)),
        ),
      ],
    };
    const cone = (x) => [[x - 14, 0], [x + 14, 0], [middle + 190, 420], [middle - 190, 420]]; // prettier-ignore
    const spotlight = (x) => polygon(cone(x), fade('#fff6c4', 0.3, 0.03));
    const beams = pick([[170, -170], [0], [120, 0, -120], [230, -230]]);
    const drapeWidth = pick([110, 130, 150]) * Math.min(1, sheet.width / 800);
    const size = [drapeWidth, sheet.depth(0.3)];
    const bulbs = pick([66, 88, 110]);
    return [
      backdrops[pick(Object.keys(backdrops))](),
      floorboards(sheet, pick(['#cf8f52', '#b9763f', '#dca06a'])),
      haze(sheet.width * 0.8, 130, '#fff6c4', 0.75).at(middle, sheet.depth(0.45)),
      beams.map((x) => spotlight(x === 0 ? middle : sheet.side(x))),
      drape.stretch(...size).from(0, 0),
      drape
        .flip()
        .stretch(...size)
        .at(sheet.width, 0, [1, 0]),
      valances[pick(Object.keys(valances))](),
      chance(0.5) &&
        sheet.every(bulbs, (x) =>
          haze(44, 44, '#fff2a0')
            .with(circle(13, '#fffbe0'))
            .at(x + 4, sheet.height - 10),
        ),
    ];
  },
};

/** Wallpaper with nothing to distract, for boards and cards. */
export const pattern = {
  enclosed: true,
  draw(sheet) {
    const { pick, shuffle } = sheet.random;
    const colour = sheet.chooseColour(['#8fd3ff', '#ffd98a', '#a8e6a0', '#ffb8d6', '#cdb4fa', '#8fe3d6']);
    const motifs = shuffle([
      () => star(30, 'white').silhouette('white'),
      () => circle(16, 'white'),
      () => things.cloud(42),
      () => sparkle(28),
      () => heart(24, 'white').silhouette('white'),
      () => things.flowerHead(24),
    ])
      .slice(0, 2)
      .map((make) => make());
    // The print: a step across and down, and how far each row is shifted against the one above.
    const [step, rowHeight, shift] = pick([
      [96, 74, 0.5],
      [80, 64, 0.5],
      [112, 84, 0.5],
      [88, 70, 0.25],
    ]);
    const print = times(Math.ceil(sheet.height / rowHeight), (y) =>
      sheet.every(step, (x, i) => cycle(motifs, i + y).at(x + ((y * shift) % 1) * step, 20 + y * rowHeight)),
    );
    const edges = {
      billows: () => [
        sheet.billows(sheet.height - 6, 70, mix(colour, 'white', 0.5)),
        sheet.billows(sheet.height + 14, 60, mix(colour, 'white', 0.85)),
      ],
      waves: () =>
        [0, 1].map((i) =>
          sheet.ridge(sheet.height - 40 + i * 22, 9, 180 + i * 60).fill(mix(colour, 'white', 0.5 + i * 0.35)),
        ),
      scallops: () => [
        sheet.every(64, (x) => circle(70, mix(colour, 'white', 0.55)).at(x, sheet.height - 14)),
        sheet.band(sheet.height - 14, sheet.height, mix(colour, 'white', 0.55)),
      ],
    };
    return [
      sheet.band(0, sheet.height, radial([lighten(colour, 0.65), colour], { radius: 0.75 })),
      canvas(sheet.width, sheet.height, print).opacity(0.4),
      edges[pick(Object.keys(edges))](),
    ];
  },
};
