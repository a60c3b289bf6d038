// What the rabbit sees from roads above the clouds: islands that float in a high sky, each course in a light
// of its own. Nothing crosses the left or right edge, so that the view joins up with itself.
import {
  BRIGHT,
  building,
  canvas,
  circle,
  cloud,
  cycle,
  darken,
  fade,
  house,
  icon,
  lighten,
  line,
  mix,
  palm,
  path,
  pine,
  rainbow,
  rect,
  sparkle,
  times,
  tree,
} from '../../../kit/draw.js';
import { PANORAMA } from '../panoramas.js';

const { width: WIDTH, height: HEIGHT } = PANORAMA;

/**
 * A floating island `width` across, its grass at `grass`; `things` stand on its top, each [x from the middle,
 * drawing]. With `falls`, a stream pours from its edge.
 */
function island(width, grass, things, { falls = false } = {}) {
  const top = 26;
  const deep = width * 0.55;
  const rim = `M0 ${top}Q${width / 2} ${top - 30} ${width} ${top}`;
  const underside = `${rim}L${width * 0.8} ${top + deep * 0.45}L${width * 0.62} ${top + deep * 0.7}L${width * 0.5} ${top + deep}L${width * 0.36} ${top + deep * 0.62}L${width * 0.18} ${top + deep * 0.4}Z`;
  const stream = falls && [
    rect(14, deep * 1.3, fade('#e9f7ff', 0.95, 0), { radius: 7 }).from(width * 0.74, top + 4),
    line(`M${width * 0.74 + 7} ${top + 10}v${deep}`, 'white', 3, { opacity: 0.7 }),
  ];
  const standing = things.map(([x, thing]) => thing.on(width / 2 + x, top - 8));
  return canvas(
    width,
    top + deep + (falls ? deep * 0.4 : 0),
    stream,
    path(underside, ['#c9966a', '#9a6a45', '#7d5236']),
    path(`${rim}Q${width / 2} ${top + 16} 0 ${top}Z`, [lighten(grass, 0.25), grass]),
    line(rim, darken(grass, 0.15), 3),
    standing,
  ).pad(0, 40);
}

/** A light over the whole view, and the islands: each [x of its middle, y of its grass, drawing]. */
const VIEWS = {
  meadow: () => ({
    light: '#fff4c9',
    islands: [
      [
        180,
        170,
        island(
          230,
          '#7fd04c',
          [
            [-50, tree(70, '#58bb46', { fruit: 'red' })],
            [40, house(56)],
          ],
          { falls: true },
        ),
      ],
      [520, 120, island(150, '#8ed648', [[0, tree(60)]])],
      [
        800,
        190,
        island(260, '#6fce5c', [
          [-70, tree(62)],
          [0, tree(80, '#4db344')],
          [70, icon('sunflower', 40)],
        ]),
      ],
      [
        1130,
        140,
        island(
          190,
          '#98d44e',
          [
            [-30, house(50, { roof: 'blue' })],
            [50, tree(52)],
          ],
          { falls: true },
        ),
      ],
    ],
  }),
  town: () => ({
    light: '#e3f1ff',
    islands: [
      [
        200,
        150,
        island(
          260,
          '#8ed648',
          times(4, (i) => [-90 + i * 60, building(48, cycle([86, 62, 100], i), cycle(BRIGHT, i))]),
        ),
      ],
      [560, 200, island(170, '#7fd04c', [[0, icon('ferris-wheel', 84)]], { falls: true })],
      [
        900,
        130,
        island(
          240,
          '#98d44e',
          times(3, (i) => [-70 + i * 70, building(54, cycle([70, 108], i), cycle(BRIGHT, i + 4))]),
        ),
      ],
      [1190, 190, island(150, '#6fce5c', [[0, icon('circus-tent', 60)]])],
    ],
  }),
  desert: () => ({
    light: '#ffe9c4',
    islands: [
      [
        210,
        180,
        island(
          250,
          '#f3c26e',
          [
            [-60, palm(76)],
            [30, icon('tent', 50)],
          ],
          { falls: true },
        ),
      ],
      [580, 120, island(150, '#f7d68c', [[0, icon('camel', 56)]])],
      [
        900,
        200,
        island(230, '#f3c26e', [
          [-40, palm(64)],
          [50, palm(82)],
        ]),
      ],
      [1180, 140, island(170, '#fbdf9f', [[0, icon('cactus', 48)]], { falls: true })],
    ],
  }),
  blossom: () => ({
    light: '#ffe1f0',
    islands: [
      [
        170,
        140,
        island(200, '#c9b0f5', [
          [-30, tree(66, '#ff9ec7')],
          [50, tree(48, '#ffc4de')],
        ]),
      ],
      [
        480,
        200,
        island(
          260,
          '#b4e68c',
          [
            [-70, tree(58, '#ff9ec7')],
            [20, house(54, { roof: 'pink' })],
            [90, icon('tulip', 36)],
          ],
          { falls: true },
        ),
      ],
      [820, 120, island(160, '#c9b0f5', [[0, rainbow(120)]])],
      [
        1130,
        180,
        island(230, '#b4e68c', [
          [-50, tree(72, '#f59ac4')],
          [50, tree(56, '#ffb3d1')],
        ]),
      ],
    ],
  }),
  snow: () => ({
    light: '#e6f2ff',
    islands: [
      [
        200,
        190,
        island(240, '#f0f7ff', [
          [-60, pine(74, '#3aa57a', { snow: true })],
          [20, house(52, { roof: 'white', wall: '#d99a5e' })],
        ]),
      ],
      [540, 130, island(160, '#f0f7ff', [[0, icon('snowman-without-snow', 50)]], { falls: true })],
      [
        880,
        180,
        island(
          250,
          '#f0f7ff',
          times(4, (i) => [-90 + i * 60, pine(cycle([58, 76], i), '#3aa57a', { snow: true })]),
        ),
      ],
      [1180, 120, island(150, '#f0f7ff', [[0, pine(60, '#3a9a80', { snow: true })]])],
    ],
  }),
  castle: () => ({
    light: '#ffd9c9',
    islands: [
      [230, 130, island(280, '#9ed3a8', [[0, icon('castle', 120)]], { falls: true })],
      [
        600,
        200,
        island(170, '#c3e8c4', [
          [-30, pine(56, '#7d6cc9')],
          [40, pine(46, '#7d6cc9')],
        ]),
      ],
      [900, 150, island(200, '#9ed3a8', [[0, house(56, { roof: 'purple' })]])],
      [
        1180,
        200,
        island(
          190,
          '#c3e8c4',
          [
            [-40, tree(60, '#f59ac4')],
            [40, icon('crown', 34)],
          ],
          { falls: true },
        ),
      ],
    ],
  }),
};

/** Far puffs high in the sky and small glints, so that the islands seem to float in air. */
function air(seed) {
  return [
    times(6, (i) =>
      cloud(90 + (i % 3) * 30, { shape: i % 2 })
        .opacity(0.55)
        .at(100 + i * 200 + (seed % 3) * 20, 40 + (i % 2) * 36),
    ),
    times(9, (i) =>
      sparkle(14 + (i % 3) * 6)
        .opacity(0.8)
        .at(60 + i * 145, 70 + ((i * 53 + seed) % 90)),
    ),
  ];
}

export function cloudland(name) {
  const { light, islands } = VIEWS[name]();
  const seed = Object.keys(VIEWS).indexOf(name);
  // Small, high and hazy, so that no island is taken for a road to land on.
  const floating = islands.map(([x, y, drawing]) =>
    drawing.scale(0.62).on(x, y * 0.45 + drawing.height * 0.62 - 10),
  );
  return canvas(WIDTH, HEIGHT, air(seed), floating).tint(light, 0.3).tint('#dff1ff', 0.5);
}

/** The view over the bank of clouds above which the roads float. */
export function viewOverClouds(name) {
  const bank = (y, size, colour) =>
    times(WIDTH / size + 1, (i) => circle(size * 1.35, colour).at(i * size, y + (i % 2) * 14));
  return cloudland(name).with(bank(296, 110, mix('#eef0ff', '#dfe8ff')), bank(318, 66, 'white'));
}
