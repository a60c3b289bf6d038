// The signs on buttons, each on a square of 100.
import { canvas } from './drawing.js';
import { line, path } from './shapes.js';

const LOUDSPEAKER = 'M12 39H28L48 21V79L28 61H12Z';

/** `solid` is filled, `stroke` is drawn with a pen of `width`. */
const SYMBOLS = {
  back: { stroke: 'M84 50H18M46 20L16 50L46 80' },
  forward: { stroke: 'M16 50H82M54 20L84 50L54 80' },
  up: { stroke: 'M50 84V18M20 46L50 16L80 46' },
  down: { stroke: 'M50 16V82M20 54L50 84L80 54' },
  prev: { stroke: 'M62 16L27 50L62 84', width: 20 },
  next: { stroke: 'M38 16L73 50L38 84', width: 20 },
  close: { stroke: 'M22 22L78 78M78 22L22 78' },
  tick: { stroke: 'M15 53L40 77L86 25' },
  plus: { stroke: 'M50 16V84M16 50H84' },
  play: { solid: 'M30 16L86 50L30 84Z' },
  pause: { stroke: 'M32 20V80M68 20V80', width: 20 },
  skip: { solid: 'M14 22L48 50L14 78ZM56 22L90 50L56 78Z' },
  retry: { stroke: 'M79 66A33 33 0 1 1 70 27', solid: 'M88 14V43H59Z', width: 15 },
  menu: { solid: 'M18 18H40V40H18ZM60 18H82V40H60ZM18 60H40V82H18ZM60 60H82V82H60Z' },
  list: { stroke: 'M16 22H17M40 22H84M16 50H17M40 50H84M16 78H17M40 78H84', width: 14 },
  music: {
    stroke: 'M36 74V22L82 12V64M36 34L82 24',
    solid: 'M36 75a12 10 0 1 0 0 1ZM82 65a12 10 0 1 0 0 1Z',
    width: 9,
  },
  speaker: { solid: LOUDSPEAKER, stroke: 'M66 36Q75 50 66 64M79 22Q98 50 79 78', width: 9 },
  mute: { solid: LOUDSPEAKER, stroke: 'M67 38L91 62M91 38L67 62', width: 9 },
  pencil: { solid: 'M14 86L19 66L56 29L71 44L34 81ZM68 17L73 12L88 27L83 32Z' },
  eraser: { solid: 'M58 14L88 44L64 68L34 38Z', stroke: 'M34 38L11 61L35 85H47L64 68M47 85H88', width: 9 },
  lock: { solid: 'M22 48H78V86H22Z', stroke: 'M32 46V31A18 18 0 0 1 68 31V46', width: 12 },
};

SYMBOLS.left = SYMBOLS.back;
SYMBOLS.right = SYMBOLS.forward;

export function symbol(name, size, colour = 'white') {
  if (!SYMBOLS[name])
    throw new Error(`unknown symbol "${name}": there are ${Object.keys(SYMBOLS).join(', ')}`);
  const { solid, stroke, width = 18 } = SYMBOLS[name];
  return canvas(
    100,
    100,
    solid && path(solid, colour, { stroke: colour, strokeWidth: 9 }),
    stroke && line(stroke, colour, width),
  ).fit(size);
}
