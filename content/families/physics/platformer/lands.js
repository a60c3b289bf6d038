// The tiles of the platformer's four lands, and how a level's text grid is dressed in them.
import {
  bush,
  canvas,
  circle,
  flower,
  grassTuft,
  icon,
  line,
  palm,
  path,
  pine,
  rect,
  rock,
  seededRandom,
  star,
  times,
  tone,
  tree,
} from '../../../kit/draw.js';
import { tileLayer } from '../../../kit/tilemap.js';
import { LANDS, beam, crate, ground, wall } from '../terrain.js';

export const TILE = 54;
/** The sides of a cell, and the step to the neighbour on each. */
const SIDES = Object.entries({ top: [0, -1], left: [-1, 0], right: [1, 0], bottom: [0, 1] });

function pennant(colour) {
  return canvas(
    70,
    150,
    line('M12 8V150', 'brown', 6),
    path('M15 12L66 34L15 58Z', [tone(colour).light, colour]),
    circle(13, 'yellow').at(12, 7),
  );
}

/** What grows in each land. Nothing here may look like an enemy or like something to stand on. */
const DRESS = {
  meadow: () => ({
    water: 'blue',
    tall: tree(160, '#6fcf55', { fruit: 'red' }),
    low: [flower(30, 'pink'), grassTuft(20), bush(52, '#4db344', { blossom: 'white' })],
  }),
  desert: () => ({
    water: 'teal',
    tall: palm(160),
    low: [rock(30, '#d9b48a'), grassTuft(20, '#b5a53c'), flower(26, 'orange')],
  }),
  snow: () => ({
    water: '#2f7fe0',
    tall: pine(160, '#2f9e63', { snow: true }),
    low: [rock(30, '#dbe7f5'), pine(40, '#49b07c', { snow: true }), icon('snowflake', 20)],
  }),
  castle: () => ({
    water: '#4a63c9',
    tall: pennant('red'),
    low: [flower(28, 'yellow'), grassTuft(18, '#6a9e6a'), rock(24)],
  }),
};

function water(colour) {
  const surface = 'M0 18q13.5 -9 27 0t27 0';
  return canvas(
    TILE,
    TILE,
    path(`${surface}V54H0Z`, [tone(colour).light, colour]),
    line(surface, 'white', 3),
  );
}

function door() {
  const arch = (inset) => `M${inset} 162V104A${54 - inset} ${54 - inset} 0 0 1 ${108 - inset} 104V162Z`;
  return canvas(
    108,
    162,
    path(arch(4), ['#f1e9ff', '#b9aed6'], { stroke: '#675c8c' }),
    path(arch(18), ['#ff8a5c', '#d9482b'], { stroke: '#7d2a18' }),
    line('M42 73V162M66 73V162', '#a5351e', 2),
    circle(11, 'yellow', { stroke: '#7d2a18', strokeWidth: 2 }).at(78, 124),
    star(50).glow(6).at(54, 36),
  );
}

/** A picture that stands in two by three cells, as six tiles in reading order. */
function sixTiles(picture) {
  const whole = canvas(2 * TILE, 3 * TILE, picture.within(2 * TILE, 3 * TILE).on(TILE, 3 * TILE));
  return times(6, (i) => whole.crop((i % 2) * TILE, Math.floor(i / 2) * TILE, TILE, TILE));
}

/** The number of the first tile of each kind in a land's sheet. */
const GID = { ground: 1, wall: 17, plank: 18, crate: 19, water: 20, low: 21, tall: 24, door: 30 };

/** In the order of GID. The sixteen kinds of ground are numbered by their open sides, one bit each. */
export function landTiles(land) {
  const dress = DRESS[land]();
  const sidesOf = (bits) => Object.fromEntries(SIDES.map(([side], i) => [side, (bits >> i) & 1]));
  return [
    ...times(16, (bits) => ground(LANDS[land], sidesOf(bits))),
    wall(),
    beam(),
    crate(TILE),
    water(dress.water),
    ...dress.low.map((plant) => rect(TILE, TILE, null).with(plant.on(TILE / 2, TILE))),
    ...sixTiles(dress.tall),
    ...sixTiles(door()),
  ];
}

export function roadsLayer(level) {
  const groundAt = (column, row) => {
    const isOpen = ([x, y]) => !'#W'.includes(level.at(column + x, row + y) ?? '#');
    return SIDES.reduce((gid, [, step], i) => gid + (isOpen(step) << i), GID.ground);
  };
  return tileLayer(level, { '#': groundAt, W: GID.wall, '=': GID.plank, B: GID.crate });
}

/** Behind the roads: water in the gaps, the door, and plants wherever the ground has room. */
export function sceneryLayer(level, seed) {
  const random = seededRandom(seed);
  const tiles = tileLayer(level, {});
  const six = (column, row) => times(6, (i) => [column + (i % 2), row - 2 + Math.floor(i / 2)]);
  const stand = (gid, column, row) => six(column, row).forEach(([x, y], i) => (tiles[y][x] = gid + i));
  const isFree = ([x, y]) => '.|'.includes(level.at(x, y)) && tiles[y][x] === 0;

  tiles[level.rows - 1].fill(GID.water);
  for (const { column, row } of level.find('D')) stand(GID.door, column, row);
  for (const { column, row } of level.find('#')) {
    const hasRoom =
      level.at(column + 1, row) === '#' && column % 4 === 2 && six(column, row - 1).every(isFree);
    if (hasRoom && random.chance(0.45)) stand(GID.tall, column, row - 1);
    else if (isFree([column, row - 1]) && random.chance(0.4))
      tiles[row - 1][column] = GID.low + random.int(0, 2);
  }
  return tiles;
}
