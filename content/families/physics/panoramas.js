// Distant landscapes that scroll past behind the side-scrolling games. Each joins up with itself
// sideways, and is hazy so that a child takes nothing in it for something to stand on or to avoid.
import {
  BRIGHT,
  barn,
  building,
  bush,
  canvas,
  cycle,
  house,
  icon,
  line,
  mountain,
  palm,
  path,
  pine,
  polygon,
  rainbow,
  times,
  tree,
  windmill,
} from '../../kit/draw.js';
import { tileset } from '../../kit/tilemap.js';

export const PANORAMA = { width: 1320, height: 330 };
const { width: WIDTH, height: HEIGHT } = PANORAMA;

/** A range of hills about the line `y`. A whole number of `waves` makes its two ends meet. */
function ridge(y, swell, waves, phase) {
  const wave = (x, count) => Math.sin(2 * Math.PI * (phase + (count * x) / WIDTH));
  const top = (x) => y + swell * (wave(x, waves) + 0.35 * wave(x, 2 * waves + 1));
  const crest = times(WIDTH / 10 + 1, (i) => [10 * i, top(10 * i)]);
  const lowestUnder = (x, width) => Math.max(top(x - width / 2), top(x), top(x + width / 2));
  return {
    fill: (colours) => polygon([...crest, [WIDTH, HEIGHT], [0, HEIGHT]], colours),
    /** Each thing is [x, drawing]. */
    stand: (things) => things.map(([x, thing]) => thing.on(x, lowestUnder(x, thing.width) + 6)),
  };
}

const FAR = ridge(140, 16, 2, 0.1);
const NEAR = ridge(188, 11, 3, 0.55);

function pyramid(width) {
  const height = width * 0.6;
  return canvas(
    width,
    height,
    path(`M0 ${height}L${width / 2} 0L${width} ${height}Z`, '#f5c46a'),
    path(`M${width * 0.66} ${height}L${width / 2} 0L${width} ${height}Z`, '#d99a48'),
  );
}

const spread = (places, draw) => places.map((x, i) => [x, draw(i)]);
const snowyPine = (height) => pine(height, '#3aa57a', { snow: true });

/** `far` and `near` are what stands on the two ranges, whose colours are `hills`. */
const VIEWS = {
  meadow: () => ({
    hills: [['#a5dc8c', '#c9eeb0'], ['#84d062', '#b4e68c']], // prettier-ignore
    far: [
      [190, windmill(130)],
      [720, barn(80)],
      [1130, house(66, { roof: 'blue' })],
      ...spread([70, 320, 370, 560, 820, 870, 1010, 1240], (i) => tree(cycle([56, 70, 48], i))),
    ],
    near: [
      [470, house(74)],
      ...spread([110, 400, 640, 940, 1200], (i) => bush(cycle([70, 54], i), '#4db344', { blossom: 'pink' })),
    ],
  }),
  desert: () => ({
    hills: [['#f7d68c', '#fbe7b5'], ['#f3c26e', '#fbdf9f']], // prettier-ignore
    far: [[210, pyramid(230)], [370, pyramid(140)], [900, pyramid(210)], [770, pyramid(120)]], // prettier-ignore
    near: [
      [1130, icon('tent', 64)],
      ...spread([560, 630], (i) => icon('camel', 58 - 12 * i)),
      ...spread([70, 1040, 1220], (i) => palm(cycle([70, 84], i))),
    ],
  }),
  snow: () => ({
    hills: [['#f0f7ff', '#d3e5f8'], ['#b4d2f5', '#93b9ea']], // prettier-ignore
    far: spread([170, 380, 760, 1110], (i) => mountain(cycle([300, 230], i), cycle([150, 118], i))),
    near: [
      [560, house(70, { roof: 'white', wall: '#d99a5e' })],
      [980, icon('snowman-without-snow', 52)],
      ...spread([60, 110, 300, 470, 660, 710, 880, 1190, 1250], (i) => snowyPine(cycle([74, 54, 64], i))),
    ],
  }),
  castle: () => ({
    hills: [['#c6b4ee', '#ddd0f7'], ['#9ed3a8', '#c3e8c4']], // prettier-ignore
    far: [
      ...spread([330, 1010], (i) => icon('castle', 150 - 24 * i)),
      ...spread([130, 190, 520, 700, 760, 1190], (i) => pine(cycle([64, 48], i), '#7d6cc9')),
    ],
    near: [
      ...spread([600, 860], (i) => house(64, { roof: cycle(['purple', 'red'], i) })),
      ...spread([70, 470, 690, 1140, 1250], (i) => tree(cycle([66, 54], i), '#f59ac4')),
    ],
  }),
  town: () => ({
    hills: [['#b5dcc8', '#d3eedd'], ['#93d67a', '#bce8a0']], // prettier-ignore
    far: [
      [660, icon('ferris-wheel', 140)],
      ...spread([90, 170, 250, 400, 480, 850, 930, 1080, 1160, 1240], (i) =>
        building(72, cycle([96, 130, 78], i), cycle(BRIGHT, i)),
      ),
    ],
    near: [[780, icon('circus-tent', 84)], ...spread([60, 330, 550, 1010, 1210], () => tree(60))],
  }),
  blossom: () => ({
    hills: [['#ffc4de', '#ffe0ee'], ['#c9b0f5', '#e6d9fc']], // prettier-ignore
    far: [
      [660, rainbow(260)],
      ...spread([170, 360, 960, 1150], (i) =>
        mountain(cycle([270, 210], i), cycle([140, 110], i), '#e59ad0'),
      ),
    ],
    near: spread([80, 260, 470, 540, 830, 1060, 1240], (i) => tree(cycle([72, 56], i), '#ff9ec7')),
  }),
};

export function panorama(name) {
  const { hills, far, near } = VIEWS[name]();
  const farRange = canvas(WIDTH, HEIGHT, FAR.stand(far), FAR.fill(hills[0]));
  return canvas(WIDTH, HEIGHT, farRange, NEAR.stand(near), NEAR.fill(hills[1])).tint('#dff1ff', 0.36);
}

/**
 * Adds a panorama as a sheet of tiles. Returns its tileset, and a function that gives the layer which
 * repeats it along the bottom of a map.
 */
export function addPanorama(assets, name, picture, { tileWidth, tileHeight = tileWidth, firstGid }) {
  const columns = Math.round(WIDTH / tileWidth);
  const rows = Math.round(HEIGHT / tileHeight);
  assets.picture(name, picture.stretch(columns * tileWidth, rows * tileHeight));
  const gidAt = (column, row) => (row < 0 ? 0 : firstGid + row * columns + (column % columns));
  return {
    tileset: tileset(name, { tileWidth, tileHeight, columns, rows, firstGid }),
    /** `shift` is the column of the picture with which the map begins. */
    layer: (map, shift = 0) =>
      times(map.rows, (row) => times(map.columns, (column) => gidAt(column + shift, row + rows - map.rows))),
  };
}

export function distantBird() {
  return canvas(28, 12, line('M2 6Q8 -1 14 9Q20 -1 26 6', '#4f7fb8', 2.5));
}
