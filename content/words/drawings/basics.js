// Numbers, shapes and colours.
import { darken, line, times } from '../../kit/draw.js';
import {
  BLUE,
  GREEN,
  ORANGE,
  PINK,
  PURPLE,
  RED,
  YELLOW,
  dot,
  gleam,
  placed,
  rimmed,
  ringOfCorners,
} from './shorthand.js';

const TEAL = '#19bfb4';

// Each digit as a child is taught to write it, in a box 44 wide and 68 high.
const DIGITS = [
  'M22 0C-4 0 -4 68 22 68S48 0 22 0Z',
  'M9 12L24 0V68M10 68H37',
  'M3 15C6 -6 44 -5 40 20C38 36 14 48 3 68H42',
  'M5 8C20 -8 44 2 38 19Q34 31 19 32C54 32 46 84 3 62',
  'M32 68V0L0 47H44',
  'M38 0H10L6 30C52 12 54 86 3 63',
  'M34 1C-4 2 -6 68 22 68C50 68 48 12 4 39',
  'M2 0H42L16 68',
  'M22 31C-2 24 2 0 22 0S46 24 22 31C-6 40 0 68 22 68S50 40 22 31Z',
  'M10 67C48 66 50 0 22 0C-6 0 -4 56 40 29',
];

/** The numeral, above as many beads in rows of five. */
function numeral(value, colour) {
  const digits = [...String(value)];
  const figures = digits.map((digit, i) =>
    placed(
      42 + (i - (digits.length - 1) / 2) * 50,
      12,
      1,
      line(DIGITS[digit], 'white', 21),
      line(DIGITS[digit], colour, 14),
    ),
  );
  const beads = times(value, (i) => {
    const x = 64 + ((i % 5) - (Math.min(value, 5) - 1) / 2) * 18;
    const y = 102 + Math.floor(i / 5) * 17;
    return [dot(x, y, 8, 'white'), dot(x, y, 6, colour)];
  });
  return [...figures, ...beads];
}

const NUMBERS = [
  ['zero', TEAL],
  ['one', RED],
  ['two', ORANGE],
  ['three', GREEN],
  ['four', BLUE],
  ['five', PURPLE],
  ['six', PINK],
  ['seven', TEAL],
  ['eight', ORANGE],
  ['nine', BLUE],
  ['ten', RED],
];

const SHAPES = [
  ['circle', RED, 'M8 64a56 56 0 1 0 112 0a56 56 0 1 0 -112 0Z'],
  ['square', BLUE, 'M12 12H116V116H12Z'],
  ['triangle', GREEN, 'M64 14L121 113H7Z'],
  ['rectangle', ORANGE, 'M6 31H122V97H6Z'],
  ['oval', PURPLE, 'M6 64a58 38 0 1 0 116 0a58 38 0 1 0 -116 0Z'],
  ['rhombus', TEAL, 'M64 6L104 64L64 122L24 64Z'],
  ['trapezoid', YELLOW, 'M34 28H94L122 100H6Z'],
  ['semicircle', GREEN, 'M6 93a58 58 0 0 1 116 0Z'],
  ['pentagon', ORANGE, ringOfCorners(Array(5).fill(58))],
  ['hexagon', BLUE, ringOfCorners(Array(6).fill(58))],
  ['heart', PINK, 'M64 34C46 -4 -6 18 10 60Q22 88 64 116Q106 88 118 60C134 18 82 -4 64 34Z'],
];

const COLOURS = [
  ['red', '#ee2222'],
  ['orange-colour', '#ff8800'],
  ['yellow', '#ffe01a'],
  ['green', '#2eb135'],
  ['blue', '#1a73e8'],
  ['purple', '#8e3fd0'],
  ['pink', '#ff9cc4'],
  ['brown', '#8a5428'],
  ['black', '#1c1c1c'],
  ['white', 'white'],
  ['gray', '#969696'],
];

const SPLASH =
  'M54 22C54 2 82 4 78 24C78 36 90 32 96 26C112 14 126 38 106 48C96 56 104 62 112 64' +
  'C130 72 118 94 102 86C90 82 88 92 92 100C98 122 68 126 68 106C66 94 56 96 52 104' +
  'C40 124 16 106 32 92C40 82 30 78 22 78C0 78 4 50 24 54C36 54 34 46 28 40' +
  'C16 24 36 12 44 26C48 34 54 32 54 22Z';

const paintSplash = (colour) => [
  rimmed(SPLASH, colour, darken(colour, 0.2), 3),
  gleam('M46 56Q50 46 62 44', 4),
];

export const BASICS = Object.fromEntries([
  ...NUMBERS.map(([id, colour], value) => [id, () => numeral(value, colour)]),
  ...SHAPES.map(([id, colour, outline]) => [id, () => [rimmed(outline, colour, 'white', 8)]]),
  ...COLOURS.map(([id, colour]) => [id, () => paintSplash(colour)]),
]);
