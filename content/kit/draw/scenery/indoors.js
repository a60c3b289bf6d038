// Rooms and plain backdrops. See scenery.js for what a theme is.
import { cycle, times } from '../../lists.js';
import { BRIGHT, darken, lighten, mix, tone } from '../colour.js';
import { canvas } from '../drawing.js';
import { icon } from '../icons.js';
import { row } from '../layout.js';
import { lettering } from '../lettering.js';
import { fade, gradient, radial } from '../markup.js';
import { circle, ellipse, haze, line, path, polygon, rect, sparkle, star } from '../shapes.js';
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

function curtainedWindow(colour) {
  const view = rect(120, 130, ['#6cc6ff', '#dff6ff']).with(
    things.cloud(56).at(44, 34),
    things.bush(130, '#7fd04c').on(60, 134),
    rect(5, 130, 'white'),
    rect(120, 5, 'white'),
    rect(120, 130, null, { stroke: 'white', strokeWidth: 7 }),
  );
  const curtain = canvas(44, 150, path('M0 0H44Q42 62 14 92Q26 122 24 150H0Z', [tone(colour).light, colour]));
  return canvas(
    160,
    160,
    view.rounded(4).at(80, 78),
    rect(140, 9, '#fffaf0', { radius: 4 }).at(80, 146),
    curtain.from(6, 6),
    curtain.flip().from(110, 6),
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

export const room = {
  enclosed: true,
  horizon: 0.72,
  draw(sheet) {
    const colour = sheet.chooseColour(WALLS);
    const accent = sheet.random.pick(['pink', 'teal', 'orange', 'blue']);
    const stripes = sheet.every(56, (x) => rect(26, sheet.horizon, 'white', { opacity: 0.28 }).from(x, 0));
    const rug = [1, 0.84, 0.68].map((size, i) =>
      ellipse(Math.min(500, sheet.width * 0.8) * size, 92 * size, lighten(accent, i % 2 ? 0.8 : 0.45)).at(
        sheet.width / 2,
        sheet.depth(0.55),
      ),
    );
    return [
      wall(sheet, colour, stripes),
      floorboards(sheet),
      rug,
      curtainedWindow(accent).at(sheet.side(108), 165),
      shelf([books(sheet, 4), icon('alarm-clock', 40)]).on(sheet.side(-92), 232),
      icon('framed-picture', 62).at(sheet.side(-110), 128),
    ];
  },
};

export const classroom = {
  enclosed: true,
  horizon: 0.78,
  draw(sheet) {
    const [width, height] = [sheet.width * 0.66, sheet.horizon - 150];
    const chalk = (text) => lettering(text, { size: 22, colour: 'white' }).opacity(0.4);
    const board = rect(width, height, radial(['#4a9678', '#33765e'], { radius: 0.7 }), {
      radius: 12,
      stroke: WOOD,
      strokeWidth: 11,
    }).with(
      chalk('a o e').from(28, 26),
      chalk('1+2=3').at(width - 28, height - 26, [1, 1]),
      rect(26, 6, 'white', { radius: 3 }).on(60, height - 11),
      rect(20, 6, '#ffb3d1', { radius: 3 }).on(92, height - 11),
    );
    return [
      wall(sheet, sheet.chooseColour(WALLS)),
      floorboards(sheet),
      board.shadow().at(sheet.width / 2, 70 + height / 2),
      sheet.every(400, (x) => things.bunting(400).from(x, 0)),
      icon('three-oclock', 66).at(sheet.side(66), 140),
      shelf([books(sheet, 6)]).on(sheet.side(-66), 240),
    ];
  },
};

export const kitchen = {
  enclosed: true,
  horizon: 0.72,
  draw(sheet) {
    const colour = sheet.chooseColour(WALLS);
    const check = sheet.random.pick(['red', 'blue', 'green', 'orange']);
    const tile = rect(45, 45, lighten(colour, 0.55), { radius: 5 });
    const thread = { opacity: 0.2 };
    return [
      sheet.band(0, sheet.depth(0.2), colour),
      times(Math.ceil(sheet.horizon / 48), (y) => sheet.every(48, (x) => tile.from(x, y * 48))),
      curtainedWindow(check).at(sheet.side(108), 170),
      shelf([icon('jar', 46), icon('salt', 40), icon('teacup-without-handle', 36)]).on(sheet.side(-100), 170),
      shelf([icon('bowl-with-spoon', 46), icon('pot-of-food', 54)]).on(sheet.side(-90), 260),
      sheet.band(sheet.horizon, sheet.height, '#fffaf0'),
      sheet.every(64, (x) => rect(32, sheet.height - sheet.horizon, check, thread).from(x, sheet.horizon)),
      [0, 0.3, 0.66].map((depth) =>
        sheet.band(sheet.depth(depth), sheet.depth(depth * 1.08 + 0.14), check, thread),
      ),
      sheet.band(sheet.horizon - 12, sheet.horizon, fade('ink', 0, 0.18)),
    ];
  },
};

export const stage = {
  enclosed: true,
  horizon: 0.74,
  draw(sheet) {
    const velvet = sheet.chooseColour(['#e0393e', '#d93a7c', '#8a4fd6']);
    const folds = gradient(
      times(9, (i) => (i % 2 ? lighten(velvet, 0.12) : darken(velvet, 0.22))),
      { across: true },
    );
    const drape = canvas(
      130,
      400,
      path('M0 0H130Q124 170 46 262Q78 330 76 400H0Z', folds),
      line('M0 268L48 260', 'yellow', 10),
    );
    const swag = (x) =>
      ellipse(150, 100, [darken(velvet), lighten(velvet, 0.1)], { stroke: '#ffd35c', strokeWidth: 5 }).at(
        x,
        0,
      );
    const middle = sheet.width / 2;
    const cone = (x) => [[x - 14, 0], [x + 14, 0], [middle + 190, 420], [middle - 190, 420]]; // prettier-ignore
    const spotlight = (x) => polygon(cone(x), fade('#fff6c4', 0.3, 0.03));
    const size = [130 * Math.min(1, sheet.width / 800), sheet.depth(0.3)];
    return [
      sheet.band(0, sheet.depth(0.2), ['#231a5c', '#54399c']),
      sheet.stars(sheet.horizon),
      floorboards(sheet, '#cf8f52'),
      haze(sheet.width * 0.8, 130, '#fff6c4', 0.75).at(middle, sheet.depth(0.45)),
      [170, -170].map((x) => spotlight(sheet.side(x))),
      drape.stretch(...size).from(0, 0),
      drape
        .flip()
        .stretch(...size)
        .at(sheet.width, 0, [1, 0]),
      sheet.every(133, swag),
      sheet.every(66, (x) =>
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
    const colour = sheet.chooseColour(['#8fd3ff', '#ffd98a', '#a8e6a0', '#ffb8d6', '#cdb4fa', '#8fe3d6']);
    const motifs = sheet.random.shuffle([
      star(30, 'white').silhouette('white'),
      circle(16, 'white'),
      things.cloud(42),
      sparkle(28),
    ]);
    const print = times(7, (y) =>
      sheet.every(96, (x, i) => cycle(motifs.slice(0, 2), i + y).at(x + (y % 2) * 48, 20 + y * 74)),
    );
    return [
      sheet.band(0, sheet.height, radial([lighten(colour, 0.65), colour], { radius: 0.75 })),
      canvas(sheet.width, sheet.height, print).opacity(0.4),
      sheet.billows(sheet.height - 6, 70, mix(colour, 'white', 0.5)),
      sheet.billows(sheet.height + 14, 60, mix(colour, 'white', 0.85)),
    ];
  },
};
