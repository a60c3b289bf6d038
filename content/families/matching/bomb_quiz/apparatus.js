// The bomb, its wires, its display and its explosion.
import {
  BRIGHT,
  CREAM_FILL,
  burstFrames,
  canvas,
  circle,
  confetti,
  cycle,
  ellipse,
  lettering,
  line,
  path,
  plate,
  polar,
  polygon,
  puffFrames,
  radial,
  rect,
  star,
  starPoints,
  times,
  tone,
} from '../../../kit/draw.js';

/**
 * A wire has the colour and the letter of its answer. `turn` is the angle at which the game shows it, and
 * `middle` is the middle of the stretch that neither the bomb nor the plate hides.
 */
export const WIRES = [
  { letter: 'A', colour: 'red', turn: 40, middle: 91 },
  { letter: 'B', colour: 'blue', turn: 145, middle: 96 },
  { letter: 'C', colour: 'green', turn: 145, middle: 68 },
  { letter: 'D', colour: 'orange', turn: 30, middle: 74 },
];

const COPPER = '#ffc46b';

function cable(route, colour) {
  const { light, main } = tone(colour);
  return [line(route, 'white', 17), line(route, main, 12), line(route, light, 3).moved(0, -2)];
}

function letterTag({ letter, colour }, size) {
  const face = circle(size, tone(colour).main, { stroke: 'white', strokeWidth: size / 12 });
  return face.with(lettering(letter, { size: size * 0.68, outline: colour }));
}

export function wholeWire(wire) {
  const uprightTag = letterTag(wire, 36).rotate(-wire.turn);
  return canvas(160, 40, cable('M9 20H151', wire.colour), uprightTag.at(wire.middle, 20));
}

export function cutWire({ colour, middle }) {
  const stump = (from, side) => {
    const [x, y] = [middle + side * 21, 20 + side * 7];
    const strands = [-5, 0, 5].map((spread) =>
      line(`M${x} ${y}l${-side * 15} ${side * 4 + spread}`, COPPER, 2.5),
    );
    return [strands, cable(`M${from} 20H${x + side * 20}Q${x + side * 9} 20 ${x} ${y}`, colour)];
  };
  return canvas(160, 40, stump(9, -1), stump(151, 1));
}

/** The game writes the answer in black, a little right of the centre. */
export function answerPlate(wire) {
  return plate(344, 72, wire.colour, { radius: 34 }).with(
    rect(266, 50, CREAM_FILL, { radius: 23 }).at(194, 35),
    lettering(wire.letter, { size: 46, outline: wire.colour }).at(35, 34),
  );
}

/** A round bomb with a face. Shown at 0.7, its display lies behind the countdown. */
export function bomb({ display = true } = {}) {
  const eye = (x) => [
    ellipse(36, 42, 'white').at(x, 128),
    circle(21, 'black').at(x, 132),
    circle(8, 'white').at(x - 4, 127),
  ];
  return canvas(
    200,
    300,
    line('M100 52Q98 24 122 26', '#e8c48a', 8),
    polygon(starPoints(130, 24, 23, 10, 8), radial(['white', 'yellow', 'orange'])),
    rect(50, 30, ['#d0d8e4', 'grey'], { radius: 8, stroke: 'white', strokeWidth: 4 }).at(100, 60),
    circle(192, radial(['#7a86b8', '#2b3054'], { x: 0.35, y: 0.25, radius: 0.7 }), {
      stroke: 'white',
      strokeWidth: 5,
    }).at(100, 160),
    ellipse(40, 18, 'white', { opacity: 0.45 }).rotate(-38).at(52, 98),
    eye(76),
    eye(124),
    [38, 162].map((x) => ellipse(24, 15, 'pink', { opacity: 0.8 }).at(x, 154)),
    display
      ? rect(104, 62, '#12141f', { radius: 14, stroke: '#d0d8e4', strokeWidth: 4 }).at(100, 191)
      : path('M68 176Q100 186 132 176Q128 216 100 216Q72 216 68 176Z', 'red', {
          stroke: 'white',
          strokeWidth: 4,
        }),
  );
}

export const smilingBomb = (size) => bomb({ display: false }).trim().fit(size);

// The bars of a seven-segment digit, and which of them each digit lights.
const SEGMENTS = {
  a: 'M22 7H42',
  b: 'M52 15V35',
  c: 'M52 53V73',
  d: 'M22 81H42',
  e: 'M12 53V73',
  f: 'M12 15V35',
  g: 'M22 44H42',
};
const LIT = ['abcdef', 'bc', 'abdeg', 'abcdg', 'bcfg', 'acdfg', 'acdefg', 'abc', 'abcdefg', 'abcdfg'];

export function ledDigit(digit) {
  const bars = Object.entries(SEGMENTS).map(([name, route]) =>
    line(route, LIT[digit].includes(name) ? '#ffe14d' : '#20232f', 12),
  );
  return canvas(64, 88, bars);
}

/** Seven frames of a harmless bang: a flash, then smoke and confetti. */
export function explosion() {
  const size = 400;
  const smoke = puffFrames(size).map((puff, i) => {
    const stars = times(8, (k) =>
      star(26, cycle(BRIGHT, k)).at(...polar(size / 2, size / 2, 145 + 12 * i, k * 45 + i * 8)),
    );
    return puff.with(
      canvas(size, size, confetti(size, size, { seed: i, count: 24 }), stars).opacity(1 - i / 4),
    );
  });
  return [...burstFrames(size), ...smoke];
}
