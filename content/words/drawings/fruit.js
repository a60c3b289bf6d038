// Fruit that Noto lacks.
import { line, path, polar, radial, times } from '../../kit/draw.js';
import { GREEN, INK, dot, gleam, oval, placed, rimmed, ringOfCorners, turned } from './shorthand.js';

const STALK = '#7a5230';
const LEAF = '#4c9a2a';

const ripe = (light, deep) => radial([light, deep], { x: 0.35, y: 0.3, radius: 0.7 });
const leaf = (x, y, degrees) => path('M0 0Q16 -16 36 -2Q18 14 0 0Z', GREEN).turned(degrees).moved(x, y);

/** `count` marks spread evenly over a disc. */
const scattered = (count, x, y, radius, mark) =>
  times(count, (i) => mark(...polar(x, y, radius * Math.sqrt((i + 0.5) / count), i * 137.5)));

const stoneFruit = (light, deep, crease, width) => [
  line('M64 30Q62 16 56 8', STALK, 5),
  oval(64, 74, width, 48, ripe(light, deep)),
  line('M64 29Q88 66 72 118', crease, 3),
  leaf(62, 20, -12),
  gleam('M32 66Q34 50 46 42', 5),
];

const haw = (x, y) => [
  dot(x, y, 27, ripe('#ff5a45', '#c4161c')),
  scattered(14, x, y - 2, 23, (px, py) => dot(px, py, 1.2, '#ffe2b0')),
  placed(x - 6, y + 10, 0.12, path(ringOfCorners([60, 24, 60, 24, 60, 24, 60, 24, 60, 24]), '#4a2412')),
];

export const FRUIT = {
  plum: () => stoneFruit('#c04a8c', '#5e1a5c', '#48124a', 44),
  apricot: () => stoneFruit('#ffd65c', '#ff9628', '#e87a14', 49),
  persimmon: () => [
    path(
      'M64 32C104 22 124 50 120 78C116 106 92 114 64 114C36 114 12 106 8 78C4 50 24 22 64 32Z',
      ripe('#ffab3d', '#f4600c'),
    ),
    rimmed('M64 28L92 22L84 36L98 52L70 46L58 60L50 44L28 42L44 32L42 20Z', '#5f8a2b', '#4a6f1e', 4),
    line('M64 36L68 16', STALK, 7),
    gleam('M22 76Q22 62 30 54', 5),
  ],
  pomegranate: () => [
    rimmed('M46 32L40 10L51 17L57 6L63 17L74 10L68 32Z', '#c62833'),
    dot(57, 72, 48, ripe('#ff6a55', '#c21f33')),
    gleam('M22 64Q24 48 38 40', 5),
    dot(92, 92, 33, '#b01a2e'),
    dot(92, 92, 28, '#fff0cf'),
    scattered(19, 92, 92, 24, (x, y) => dot(x, y, 4.3, '#e0173c')),
  ],
  lychee: () => [
    line('M46 32Q54 10 76 8', STALK, 4),
    leaf(66, 10, 16),
    oval(45, 68, 37, 41, ripe('#ff7b73', '#d42440')),
    scattered(46, 45, 68, 36, (x, y) => line(`M${x - 3} ${y}l3 3l3 -3`, '#a3142f', 1.8)),
    oval(93, 87, 28, 32, ripe('#ffffff', '#e6dfd0')),
    rimmed('M66 94L75 100L83 93L93 101L103 93L111 100L120 94Q116 120 93 120Q70 120 66 94Z', '#d42440'),
  ],
  'dragon-fruit': () => [
    rimmed('M26 44L18 18L36 28L42 4L54 26L70 12L68 40ZM14 66L2 52L20 54ZM18 98L4 88L16 80Z', '#9ccc3c'),
    oval(47, 72, 37, 48, ripe('#ff6fae', '#e01a72')),
    [
      [30, 62],
      [50, 48],
      [32, 94],
    ].map(([x, y]) =>
      path(`M${x - 8} ${y + 8}L${x - 3} ${y - 14}L${x + 9} ${y + 6}Z`, ['#b5e04a', '#f0408e']),
    ),
    oval(88, 84, 37, 41, '#d81b70'),
    oval(88, 84, 31, 35, '#fffaf5'),
    scattered(40, 88, 84, 29, (x, y) => oval(x, y, 1.2, 1.8, INK)),
  ],
  papaya: () => {
    const outline = 'M64 4C84 4 84 34 94 58C108 92 94 124 64 124C34 124 20 92 34 58C44 34 44 4 64 4Z';
    return turned(
      40,
      rimmed(outline, ripe('#ff8434', '#ffb347'), '#8fb833', 9),
      oval(64, 80, 17, 31, '#f2611d'),
      times(15, (i) => dot(64 + ((i % 3) - 1) * 8, 58 + 3.2 * i, 4, '#33241c')),
    );
  },
  'star-fruit': () => {
    const slice = (radius) => ringOfCorners(times(10, (i) => (i % 2 ? radius * 0.48 : radius)));
    return [
      rimmed('M6 84Q10 14 100 8Q104 78 6 84Z', ['#f3e04a', '#d9c21f'], '#a5b82a'),
      line('M8 82Q34 28 99 9M8 82Q72 62 99 9', '#a5b82a', 3.5),
      placed(46, 46, 0.66, rimmed(slice(60), '#fff3a0', '#d9c21f', 12)),
      times(5, (i) => dot(...polar(88, 88, 10, i * 72), 2.6, '#a8762a')),
    ];
  },
  durian: () => [
    line('M64 18L68 2', STALK, 8),
    placed(0, 6, 1, path(ringOfCorners(times(48, (i) => (i % 2 ? 47 : 58))), ripe('#c2c44a', '#7f922b'))),
    scattered(40, 64, 70, 45, (x, y) => line(`M${x - 4} ${y + 3}l4 -7l4 7`, '#5f7020', 2)),
    path('M74 26Q122 70 74 116Q34 70 74 26Z', '#fff7dc'),
    oval(76, 56, 14, 19, ripe('#ffe866', '#f7c21a')),
    oval(76, 86, 14, 19, ripe('#ffe866', '#f7c21a')),
  ],
  mangosteen: () => [
    dot(48, 60, 42, ripe('#8f3a6c', '#46163c')),
    [[30, 26], [66, 26], [40, 33], [57, 33]].map(([x, y]) => oval(x, y, 13, 9, y > 30 ? GREEN : LEAF)), // prettier-ignore
    line('M48 26L52 6', LEAF, 8),
    dot(88, 88, 37, '#46163c'),
    dot(88, 88, 33, '#c23a6b'),
    times(6, (i) => oval(88, 75, 8.5, 13, ripe('#ffffff', '#eadfd8')).turned(i * 60, 88, 88)),
  ],
  fig: () => {
    const outline = 'M58 10H70C70 44 114 52 114 86C114 130 14 130 14 86C14 52 58 44 58 10Z';
    return [
      placed(-8, 0, 0.88, path(outline, ['#8fae3c', '#7b3a78', '#55245e']), line('M56 44Q30 76 40 108', '#a866a0', 3)), // prettier-ignore
      placed(46, 40, 0.68, rimmed(outline, '#fbf0c8', '#55245e', 12), oval(64, 84, 36, 28, '#dd4257')),
      scattered(22, 89.5, 97, 17, (x, y) => dot(x, y, 1.3, '#ffe08a')),
    ];
  },
  hawthorn: () => [
    line('M34 66Q44 30 66 10Q82 30 94 70', STALK, 3),
    leaf(66, 12, -4),
    leaf(64, 12, 170),
    haw(32, 84),
    haw(94, 90),
  ],
  pomelo: () => [
    path(
      'M54 12C72 12 74 28 88 44C114 76 94 116 54 116C14 116 -6 76 20 44C34 28 36 12 54 12Z',
      ripe('#fbf07a', '#d6cb34'),
    ),
    scattered(26, 52, 72, 38, (x, y) => dot(x, y, 1, '#b5a824')),
    leaf(54, 13, -14),
    path('M54 90H126A36 34 0 0 1 54 90Z', '#d6cb34'),
    path('M57 90H123A33 31 0 0 1 57 90Z', '#fffbe6'),
    path('M64 90H116A26 24 0 0 1 64 90Z', '#ff8f85'),
    line('M90 90L72 107M90 90V114M90 90L108 107', '#fffbe6', 2),
  ],
};
