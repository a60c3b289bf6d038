// The map of the garden and the tiles that it is drawn with.
import {
  bush,
  canvas,
  circle,
  cycle,
  ellipse,
  flower,
  flowerHead,
  grassTuft,
  haze,
  house,
  icon,
  line,
  polar,
  rect,
  rock,
  seededRandom,
  times,
  tree,
  windmill,
  barn,
} from '../../../kit/draw.js';
import { grid, tileLayer, tileMap, tileset } from '../../../kit/tilemap.js';
import { PLANTS } from './plants.js';

export const TILESET = 'game402_tiles.png';

const TILE = 64;
const COLUMNS = 18;

// '#' is path, 'a' to 'p' are the beds of the plants 1 to 16, and a capital is a landmark.
const GARDEN = grid(`
  ..............................
  ..T.......T.......T.......T...
  ......p.......o.......l.......
  ......#.......#.......#.......
  ..##########################..
  ..#.......#........#.......#..
  ..#.......#........#.......#..
  ..#...W...#..n...i.#...d...#..
  ..#.......#..#...#.#...#...#..
  ..#.......#..#####.#...#####..
  ..#...m...#....#...#.......#..
  ..#...#...##########...T...#..
  ..#########........#.......#..
  ..#.......#..T.....#########..
  ..#.......#.....P..#.......#..
  ..#..k..T.#........#.......#..
  ..#..#....#..j.....#..h..B.#..
  ..#..#....#..#.....#..#....#..
  ..##########################..
  ..#.........#.......#......#..
  ..#.........#.......#......#..
  ..#..e...g..#...f...#...P..#..
  ..#..#...#..#...#...#......#..
  ..###################......#..
  ..#.................#......#..
  ..#..a...H...b...c..#...T..#..
  ..#..#...#...#...#..#......#..
  ..##########################..
  ..............................
  ..............................`);

const BED_SYMBOLS = 'abcdefghijklmnop';
const PATCH = 3 * TILE;

function bed() {
  const pebbles = times(20, (i) => rock(24, '#e6dccb').at(...polar(96, 96, 74, i * 18)));
  return canvas(PATCH, PATCH, circle(148, ['#d9b382', '#c49660']), pebbles);
}

function pond() {
  const lily = (x, y) => [ellipse(30, 18, '#54b72f').at(x, y), flowerHead(16, 'pink').at(x, y - 4)];
  const water = rect(180, 164, ['#86d2ff', '#3aa8ec'], { radius: 70, stroke: '#e6dccb', strokeWidth: 9 });
  return canvas(PATCH, PATCH, water, lily(52, 62), lily(138, 132), grassTuft(36).on(28, 164));
}

function standing(drawing) {
  return canvas(PATCH, PATCH, haze(180, 46, '#1d5a1a', 0.5).at(96, 168), drawing.fit(180, 172).on(96, 178));
}

/** Each covers 3 x 3 cells. It is solid because of the map object of the creature that lives there. */
export const LANDMARKS = {
  H: { picture: standing(house(170)), creature: 'butterfly', solid: [150, 150] },
  B: { picture: standing(barn(170)), creature: 'rooster', solid: [150, 150] },
  W: { picture: standing(windmill(170)), creature: 'dove', solid: [90, 150] },
  T: {
    picture: standing(tree(170, '#3fa552')).with(bush(70).on(58, 184)),
    creature: 'bird',
    solid: [110, 150],
  },
  P: { picture: pond(), creature: 'duck', solid: [160, 144] },
};

// The sheet: a row of paths, a row of lawns, and below them the bed and the landmarks side by side.
const NEIGHBOURS = [
  [0, -1],
  [1, 0],
  [0, 1],
  [-1, 0],
];
const PATCHES = [bed(), ...Object.values(LANDMARKS).map(({ picture }) => picture)];

/** The bits of `joins` say towards which of the NEIGHBOURS the path goes on. */
function pathTile(joins) {
  const arms = NEIGHBOURS.filter((_, bit) => joins & (1 << bit)).map(
    ([x, y]) => `M32 32l${x * 40} ${y * 40}`,
  );
  const route = `M32 32h0.1${arms.join('')}`;
  const gravel = [
    [22, 24],
    [42, 30],
    [29, 43],
  ].map(([x, y]) => ellipse(6, 4, '#dfbf87').at(x, y));
  return canvas(TILE, TILE, line(route, '#d6b276', 56), line(route, '#f7e3b5', 48), gravel).rounded(0);
}

const LAWNS = [
  [],
  grassTuft(14, '#63b83f').at(20, 24),
  [grassTuft(12, '#63b83f').at(44, 44), grassTuft(10, '#b0e879').at(18, 16)],
  [flowerHead(14).at(18, 40), flowerHead(11).at(42, 20)],
  [flowerHead(13, 'yellow').at(44, 42), grassTuft(12, '#63b83f').at(20, 22)],
  [flower(30, 'pink').at(22, 30), flower(26, 'purple').at(42, 38)],
  [flower(28, 'red').at(40, 28), flowerHead(12, 'blue').at(18, 46)],
  icon('mushroom', 20).at(30, 34),
].map((details) => rect(TILE, TILE, '#8ad457').with(details));

export function tileSheet() {
  return canvas(
    COLUMNS * TILE,
    5 * TILE,
    times(16, (joins) => pathTile(joins).from(joins * TILE, 0)),
    times(COLUMNS, (i) => cycle(LAWNS, i).from(i * TILE, TILE)),
    PATCHES.map((patch, i) => patch.from(i * PATCH, 2 * TILE)),
  );
}

const tileAt = (column, row) => row * COLUMNS + column + 1;

function lawnLayer() {
  const random = seededRandom(402);
  const lawn = () => tileAt(random.int(0, random.chance(0.4) ? LAWNS.length - 1 : 2), 1);
  return times(GARDEN.rows, () => times(GARDEN.columns, lawn));
}

function pathAt(column, row) {
  const joins = NEIGHBOURS.map(([x, y], bit) => (GARDEN.at(column + x, row + y) === '.' ? 0 : 1 << bit));
  return tileAt(
    joins.reduce((sum, bit) => sum + bit),
    0,
  );
}

function patchLayer() {
  const cells = tileLayer(GARDEN, {});
  const landmarks = Object.keys(LANDMARKS);
  for (const { symbol, column, row } of GARDEN.find([...BED_SYMBOLS, ...landmarks])) {
    const patch = landmarks.indexOf(symbol) + 1;
    for (const [x, y] of times(9, (i) => [i % 3, Math.floor(i / 3)])) {
      cells[row - 1 + y][column - 1 + x] = tileAt(3 * patch + x, 2 + y);
    }
  }
  return cells;
}

function objectAt({ column, row }, name, type, [width, height]) {
  const [x, y] = [(column + 0.5) * TILE, (GARDEN.rows - row - 0.5) * TILE];
  return { name, type, x: x - width / 2, y: y - height / 2, width, height };
}

export function gardenMap() {
  const plants = GARDEN.find(BED_SYMBOLS).map((cell) => {
    const index = BED_SYMBOLS.indexOf(cell.symbol);
    return objectAt(cell, PLANTS[index].name, index + 1, [88, 100]);
  });
  const creatures = GARDEN.find(Object.keys(LANDMARKS)).map((cell) => {
    const { creature, solid } = LANDMARKS[cell.symbol];
    return objectAt(cell, creature, 0, solid);
  });
  return tileMap({
    tileWidth: TILE,
    tilesets: [tileset(TILESET, { tileWidth: TILE, columns: COLUMNS, rows: 5 })],
    layers: { lawn: lawnLayer(), paths: tileLayer(GARDEN, { '#': pathAt }), patches: patchLayer() },
    objects: { objs: [...plants, ...creatures] },
  });
}
