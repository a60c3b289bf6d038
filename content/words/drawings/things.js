// Household things, toys, instruments and plants that Noto lacks.
import { lettering, line, path, times } from '../../kit/draw.js';
import {
  BLUE,
  DARK_STEEL,
  DARK_WOOD,
  GREEN,
  INK,
  ORANGE,
  PINK,
  PURPLE,
  RED,
  STEEL,
  WOOD,
  YELLOW,
  dot,
  gleam,
  oval,
  pair,
  placed,
  rimmed,
  slab,
  turned,
} from './shorthand.js';

const SKIN = '#fadcbc';

const HOME = {
  table: () => [
    pair(slab(32, 52, 8, 42, 3, '#84522a'), slab(13, 54, 10, 56, 3, DARK_WOOD)),
    slab(14, 54, 100, 13, 2, DARK_WOOD),
    rimmed('M26 28H102L122 50H6Z', '#eab676'),
    slab(3, 49, 122, 9, 4, WOOD),
  ],
  sofa: () => [
    pair(slab(14, 96, 9, 10, 2, DARK_WOOD), slab(16, 26, 48, 52, 12, '#f4705f')),
    slab(10, 78, 108, 21, 5, '#c93a30'),
    pair(slab(20, 66, 43.5, 18, 7, '#ff9483'), slab(2, 54, 21, 44, 10, '#e04b3e')),
    pair(dot(40, 46, 2.5, '#c93a30')),
  ],
  tie: () => [
    rimmed('M57 26H71L84 102L64 123L44 102Z', RED, RED, 3),
    line('M55 52L72 42M51 76L76 61M48 99L79 80M61 115L82 101', YELLOW, 4),
    rimmed('M51 6H77L71 26H57Z', '#c62f28'),
  ],
  bridge: () => [
    slab(2, 88, 124, 18, 9, '#6cc6f5'),

    // prettier-ignore
    [[10, 60], [35, 40], [64, 33], [93, 40], [118, 60]].map(([x, y]) => line(`M${x} ${y - 4}v22`, RED, 5)),
    line('M10 62Q64 8 118 62', RED, 4),
    path('M2 80Q64 18 126 80V96H94C94 54 34 54 34 96H2Z', '#b9a99a'),
    line('M36 94C36 56 92 56 92 94', '#8c7b6c', 5),
    gleam('M48 98H62M70 101H82', 2),
  ],
  pan: () => [
    line('M84 62L100 52', DARK_STEEL, 7),
    line('M99 53L120 40', RED, 12),
    path('M3 68L10 88C22 106 72 106 84 88L91 68Z', '#3d4a54'),
    oval(47, 68, 44, 20, STEEL),
    oval(47, 68, 40, 16.5, '#3d4a54'),
    oval(47, 74, 31, 10.5, '#62737f'),
    gleam('M28 73Q34 68 46 68M15 86Q20 92 28 94', 2.5),
  ],
  lamp: () => [
    line('M82 60V78', DARK_STEEL, 2),
    dot(82, 80, 3, DARK_STEEL),
    slab(60, 56, 8, 24, 2, DARK_STEEL),
    oval(64, 96, 18, 22, BLUE),
    slab(42, 114, 44, 9, 4, '#1a73c4'),
    rimmed('M44 8H84L104 58H24Z', YELLOW),
    line('M24 58H104', ORANGE, 6),
    gleam('M49 16L38 46M55 86Q51 94 54 102'),
  ],
  fridge: () => [
    pair(slab(37, 118, 10, 7, 2, DARK_STEEL)),
    slab(30, 3, 68, 118, 9, '#5fb4cc'),
    slab(33, 6, 62, 39, 6, '#b4e6f2'),
    slab(33, 48, 62, 70, 6, '#b4e6f2'),
    line('M42 22V37M42 57V80', DARK_STEEL, 4),
    slab(68, 62, 17, 20, 1, 'white'),
    dot(76, 62, 3.5, RED),
    dot(80, 22, 4, YELLOW),
  ],
  box: () => [
    path('M64 14L116 34L64 56L12 34Z', '#eab676'),
    path('M12 34L64 56V118L12 94Z', WOOD),
    path('M116 34L64 56V118L116 94Z', '#bd7f40'),
    path('M32 26.3L44 21.7L96 42.5V62L84 67V47.5Z', '#ffedc9'),
    path('M22 66L44 76V94L22 84Z', 'white'),
  ],
  comb: () => [
    turned(
      -30,
      times(12, (i) => line(`M${14.5 + i * 9} 56V82`, '#ee5f98', 5)),
      path('M12 60V52Q12 42 26 41Q64 36 102 41Q116 42 116 52V60Z', PINK),
      gleam('M26 48Q50 44 72 45'),
    ),
  ],
  bowl: () => [
    slab(44, 96, 40, 12, 4, '#1a73c4'),
    path('M6 44C6 120 122 120 122 44Z', BLUE),
    oval(64, 44, 58, 17, '#8fd0ff'),
    oval(64, 45, 52, 13, '#e9f6ff'),

    // prettier-ignore
    [[24, 71], [43, 79], [64, 82], [85, 79], [104, 71]].map(([x, y]) => dot(x, y, 4.5, 'white')),
  ],
  cup: () => [
    line('M88 44C126 36 126 92 86 90', '#d3302a', 11),
    path('M14 28H94V94C94 120 14 120 14 94Z', RED),
    oval(54, 28, 40, 12, '#ff8a80'),
    oval(54, 29, 34, 8, '#b3241f'),

    // prettier-ignore
    [[34, 60], [58, 66], [80, 56], [42, 88], [72, 90]].map(([x, y]) => dot(x, y, 6, 'white')),
  ],
  fork: () => [
    turned(
      35,
      line('M50 4V30M59.3 4V30M68.7 4V30M78 4V30', STEEL, 5),
      path('M47.5 29H80.5C80.5 46 68 46 68 56V76H60V56C60 46 47.5 46 47.5 29Z', STEEL),
      slab(56, 70, 16, 60, 8, ORANGE),
      gleam('M61 80V112'),
    ),
  ],
  blackboard: () => [
    slab(3, 20, 122, 84, 5, WOOD),
    slab(9, 26, 110, 72, 2, '#2f6650'),
    line('M22 48L26 45V68M36 57H48M42 51V63M57 48L61 45V68M72 53H83M72 61H83', 'white', 3),
    line('M92 50C94 41 108 44 104 54L92 68H106', YELLOW, 3),
    slab(0, 100, 128, 7, 3, DARK_WOOD),
    slab(86, 91, 22, 9, 2, BLUE),
    slab(24, 96, 16, 4, 2, 'white'),
  ],
  // A tear-off calendar: a red head with two rings, and the day's number on its page.
  calendar: () => [
    slab(10, 24, 108, 98, 10, '#d5dde2'),
    slab(10, 20, 108, 96, 10, 'white'),
    path('M118 92V106Q118 116 108 116H94Z', '#c3ccd2'),
    slab(10, 20, 108, 32, 10, RED),
    slab(10, 40, 108, 12, 0, RED),
    slab(10, 48, 108, 4, 0, '#c62f28'),
    pair(dot(36, 22, 7, '#c62f28'), slab(32, 6, 8, 19, 4, STEEL)),
    lettering('17', { size: 62, colour: INK }).at(64, 86),
  ],
  submarine: () => [
    line('M62 42V20H50', DARK_STEEL, 6),
    oval(120, 66, 5, 11, DARK_STEEL),
    oval(120, 86, 5, 11, DARK_STEEL),
    rimmed('M96 66L110 54V98L96 86Z', ORANGE),
    line('M104 76H120', DARK_STEEL, 5),
    slab(44, 36, 36, 24, 7, ORANGE),
    oval(57, 76, 54, 27, YELLOW),
    [30, 56, 82].map((x) => [dot(x, 76, 10, ORANGE), dot(x, 76, 7, '#b4e6f2')]),
    gleam('M22 61Q36 54 52 54'),
  ],
};

const TOYS = {
  robot: () => [
    line('M64 8V20', DARK_STEEL, 3),
    dot(64, 7, 5, RED),
    pair(line('M42 64L24 74V88M53 96V116', DARK_STEEL, 8), slab(39, 114, 22, 11, 4, RED)),
    pair(line('M17 99C12 84 36 84 31 99', RED, 5), slab(34, 28, 8, 14, 3, RED)),
    slab(57, 50, 14, 10, 0, DARK_STEEL),
    slab(40, 17, 48, 36, 9, '#8fcbe6'),
    pair(dot(53, 31, 7, 'white'), dot(53, 31, 3.5, INK)),
    line('M56 43Q64 48 72 43', INK, 2.5),
    slab(39, 57, 50, 43, 8, '#8fcbe6'),
    slab(48, 65, 32, 15, 3, YELLOW),
    [RED, GREEN, PURPLE].map((colour, i) => dot(53 + i * 11, 89, 3.5, colour)),
  ],
  doll: () => [
    pair(line('M55 96V118', SKIN, 8), oval(53, 121, 8, 5, RED), line('M52 62L32 80', SKIN, 8)),
    pair(oval(33, 38, 9, 17, DARK_WOOD, 20)),
    rimmed('M54 54H74L94 100Q64 110 34 100Z', PINK),
    line('M35 100Q64 110 93 100', 'white', 5),
    dot(64, 29, 26, DARK_WOOD),
    path('M42 32Q58 28 64 16Q70 28 86 32C86 62 42 62 42 32Z', SKIN),
    pair(dot(39, 22, 5, RED), dot(55, 36, 3, INK), dot(50, 43, 3.5, '#ffa6a6')),
    line('M60 45Q64 49 68 45', RED, 2),
    dot(64, 68, 2.5, 'white'),
    dot(64, 79, 2.5, 'white'),
  ],
  blocks: () => [
    path('M8 120V84H84V120H62C62 96 30 96 30 120Z', BLUE),
    slab(86, 84, 36, 36, 2, GREEN),
    slab(20, 48, 34, 34, 2, YELLOW),
    slab(56, 48, 22, 34, 2, PURPLE),
    path('M86 82C86 56 122 56 122 82Z', ORANGE),
    rimmed('M17 44L49 10L81 44Z', RED, RED, 4),
    gleam('M26 55V68M92 91V104M14 90H30M34 36L47 22'),
  ],
  'spinning-top': () => [
    turned(
      14,
      line('M64 104V120', DARK_STEEL, 6),
      path('M12 54C18 82 50 92 64 114C78 92 110 82 116 54Z', BLUE),
      path('M12 54Q15 67 25 77Q64 96 103 77Q113 67 116 54Z', YELLOW),
      oval(64, 52, 52, 20, RED),
      oval(64, 50, 32, 11, 'white'),
      oval(64, 49, 19, 6, GREEN),
      line('M64 14V46', DARK_WOOD, 9),
    ),
  ],
  pinwheel: () => [
    line('M64 48V124', WOOD, 5),
    [
      [RED, '#c62f28'],
      [YELLOW, ORANGE],
      [GREEN, '#4c9a2a'],
      [BLUE, '#1a73c4'],
    ].map(([front, fold], i) =>
      placed(
        16,
        0,
        0.75,
        turned(20 + i * 90, path('M64 64V0Q98 16 96 40Z', front), path('M64 64L96 40Q98 54 92 64Z', fold)),
      ),
    ),
    dot(64, 48, 4.5, 'white'),
  ],
  swing: () => [
    pair(line('M49 16V90', DARK_WOOD, 3), line('M24 16L6 118M24 16L33 110', BLUE, 6)),
    line('M16 15H112', RED, 9),
    slab(42, 88, 44, 9, 4, YELLOW),
  ],
};

const INSTRUMENTS = {
  piano: () => [
    slab(12, 14, 104, 98, 3, '#4a3b47'),
    slab(8, 10, 112, 8, 3, '#64525f'),
    slab(20, 86, 88, 20, 2, '#382c36'),
    slab(46, 26, 36, 26, 1, '#fff6df'),
    line('M59 45V33L71 31V43', INK, 1.8),
    dot(56.5, 45, 3, INK),
    dot(68.5, 43, 3, INK),
    pair(slab(6, 76, 9, 44, 3, '#64525f'), oval(57, 113, 4, 3, YELLOW)),
    slab(3, 57, 122, 25, 3, '#64525f'),
    times(14, (i) => slab(8.4 + i * 8, 60, 7.2, 18, 1, 'white')),
    [1, 2, 4, 5, 6, 8, 9, 11, 12, 13].map((i) => slab(5.7 + i * 8, 60, 4.6, 11, 1, INK)),
  ],
  xylophone: () => [
    line('M6 30L122 44M6 80L122 66', DARK_WOOD, 6),
    [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE].flatMap((colour, i) => [
      slab(10 + i * 18.4, 14 + i * 4, 16, 82 - i * 8, 4, colour),
      dot(18 + i * 18.4, 31.5 + i * 2.2, 2, 'white'),
      dot(18 + i * 18.4, 78.5 - i * 2.2, 2, 'white'),
    ]),
    line('M44 120L104 96', WOOD, 4),
    dot(106, 95, 8, RED),
  ],
  tambourine: () => [
    path('M6 48V76C6 120 122 120 122 76V48Z', RED),
    oval(64, 48, 58, 32, '#c62f28'),
    oval(64, 47, 53, 28, '#ffedc9'),

    // prettier-ignore
    [[14, 79, 40], [42, 92, 12], [86, 92, -12], [114, 79, -40]].map(([x, y, tilt]) => [
      oval(x, y + 4, 12, 5, '#e89c06', tilt),
      oval(x, y - 1, 12, 5, YELLOW, tilt),
    ]),
  ],
  gong: () => [
    pair(line('M14 14V118M5 120H25', '#b3241f', 7), line('M48 14L52 32', INK, 2)),
    line('M5 9Q10 14 20 14H108Q118 14 123 9', RED, 8),
    dot(64, 68, 40, '#e89c06'),
    dot(64, 68, 34, YELLOW),
    dot(64, 68, 14, '#f5b014'),
    gleam('M38 62Q42 46 56 42'),
    line('M100 120L82 92', DARK_WOOD, 4),
    dot(80, 89, 8, RED),
  ],
};

const bambooStem = (x, top) =>
  times(4, (i) => {
    const joint = (124 - top) / 4;
    const y = top + i * joint;
    return [slab(x - 6, y, 12, joint, 3, GREEN), line(`M${x - 6} ${y}h12`, '#3f8a25', 3)];
  });

const OUTDOORS = {
  rainbow: () => [
    [RED, ORANGE, YELLOW, GREEN, '#2fd0d0', BLUE, PURPLE].map((colour, i) =>
      line(`M${8 + i * 5} 86a1 1 0 0 1 ${112 - i * 10} 0`, colour, 5.5),
    ),
    pair(dot(11, 91, 10, 'white'), dot(24, 89, 13, 'white'), dot(38, 91, 10, 'white')),
  ],
  radish: () => [
    line('M64 50Q58 30 40 12', '#3f8a24', 5),
    line('M64 50Q66 26 80 6', '#3f8a24', 5),
    oval(40, 22, 12, 22, GREEN, -40),
    oval(82, 18, 12, 22, '#4c9a2a', 30),
    oval(62, 20, 10, 20, '#8fd44f', -5),
    line('M64 114Q66 122 72 126', '#f3ece4', 3),
    path('M36 88Q64 128 92 88Z', '#f7f1ea'),
    path(
      'M26 78C26 54 44 44 64 44C84 44 102 54 102 78C102 90 96 96 92 98Q64 106 36 98C32 96 26 90 26 78Z',
      '#e8344f',
    ),
    path('M36 98Q64 106 92 98Q84 112 64 114Q44 112 36 98Z', '#f7f1ea'),
    gleam('M38 72Q40 60 50 54', 5),
  ],
  pumpkin: () => [
    line('M64 38Q62 22 74 16', '#4c9a2a', 9),
    pair(oval(32, 74, 28, 37, '#ee7200')),
    pair(oval(47, 75, 24, 40, '#ff8a0d')),
    oval(64, 76, 18, 41, '#ffa22e'),
    oval(44, 30, 15, 7, GREEN, 15),
    gleam('M58 48Q54 56 54 66'),
  ],
  bamboo: () => [
    bambooStem(52, 6),
    bambooStem(76, 26),

    // prettier-ignore
    [[30, 28, 20], [29, 42, -15], [31, 86, 25], [98, 42, -30], [100, 56, 10], [98, 92, -25], [72, 10, -20]].map(([x, y, tilt]) => oval(x, y, 18, 4.5, '#4c9a2a', tilt)),
  ],
  grass: () => [
    pair(path('M36 112Q30 78 4 62Q44 68 56 112Z', '#4c9a2a')),
    pair(path('M46 112Q46 62 26 30Q64 58 66 112Z', GREEN)),
    path('M54 112Q52 56 68 14Q78 60 76 112Z', '#8fd44f'),
  ],
};

export const THINGS = { ...HOME, ...TOYS, ...INSTRUMENTS, ...OUTDOORS };
