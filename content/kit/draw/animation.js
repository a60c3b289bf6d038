// Frame animations. Each function returns a list of drawings of one size, for `assets.frames`.
import { cycle, times } from '../lists.js';
import { seededRandom } from '../random.js';
import { BRIGHT, tone } from './colour.js';
import { canvas, cornersOf, hull } from './drawing.js';
import { radial } from './markup.js';
import { circle, haze, polar, polygon, rect, sparkle, star, starPoints } from './shapes.js';

const wave = (t, turns = 1) => Math.sin(2 * Math.PI * t * turns);
const arch = (t) => Math.sin(Math.PI * t);

/**
 * The pose at time t, from 0 up to 1. `x` and `y` (up) are fractions of the drawing's size; `turn` is in degrees
 * about `pivot`, a fraction of the height from the top; `wide` and `tall` are factors.
 */
const MOTIONS = {
  hop: (t) => ({ y: 0.16 * arch(t), wide: 1.05 - 0.08 * arch(t), tall: 0.93 + 0.1 * arch(t) }),
  sway: (t) => ({ turn: 8 * wave(t) }),
  swing: (t) => ({ turn: 9 * wave(t), pivot: 0 }),
  walk: (t) => ({ turn: 5 * wave(t), y: 0.04 * Math.abs(wave(t)), tall: 1 - 0.03 * wave(t + 0.25) }),
  drive: (t) => ({ x: 0.06 * wave(t), y: 0.025 * arch(t), turn: -2.5 * wave(t + 0.25) }),
  fly: (t) => ({ y: 0.06 * wave(t), turn: 5 * wave(t + 0.25), pivot: 0.5 }),
  swim: (t) => ({ x: 0.04 * wave(t), turn: 6 * wave(t + 0.25), wide: 1 - 0.06 * arch(t), pivot: 0.5 }),
  shake: (t) => ({ x: 0.04 * wave(t + 0.25), turn: 4 * wave(t + 0.1), pivot: 0.5 }),
  pulse: (t) => ({ wide: 1 + 0.12 * arch(t), tall: 1 + 0.12 * arch(t), pivot: 0.5 }),
  squash: (t) => ({ wide: 1 + 0.12 * arch(t), tall: 1 - 0.18 * arch(t) }),
  grow: (t) => ({ wide: 0.4 + 0.8 * t, tall: 0.4 + 0.8 * t }),
  spin: (t) => ({ turn: 360 * t, pivot: 0.5 }),
};

/** `motion` is a name above or a function like them. The frames keep the drawing's size, and nothing is cut off. */
export function animate(drawing, motion, count = 4) {
  const poseAt = MOTIONS[motion] ?? motion;
  if (typeof poseAt !== 'function') {
    throw new Error(`unknown motion "${motion}": there are ${Object.keys(MOTIONS).join(', ')}`);
  }
  const { width, height } = drawing;
  const posed = (subject, i) => {
    const { x = 0, y = 0, turn = 0, wide = 1, tall = 1, pivot = 1 } = poseAt(i / count);
    return subject
      .scale(wide, tall)
      .at(0, 0, [0.5, pivot])
      .turned(turn)
      .moved(x * width, -y * height);
  };
  const [left, top, right, bottom] = hull(
    times(count, (i) => cornersOf(posed(canvas(width, height), i))).flat(),
  );
  return times(count, (i) =>
    canvas(right - left, bottom - top, posed(drawing, i).moved(-left, -top)).boxed(width, height),
  );
}

/** Draws each frame on a square of 200, given its progress from 0 to 1. */
function effect(size, count, draw) {
  return times(count, (i) => canvas(200, 200, draw(count > 1 ? i / (count - 1) : 0.5)).fit(size));
}

function ring(count, radius, offset, piece) {
  return times(count, (i) => piece(i).at(...polar(100, 100, radius, offset + (i * 360) / count)));
}

/** A friendly bang: a flash that opens into flying stars. */
export function burstFrames(size, { count = 3, colour = 'orange' } = {}) {
  const { light, main } = tone(colour);
  const flash = (radius, fill, turn) =>
    polygon(starPoints(100, 100, radius, radius * 0.62, 10), fill).turned(turn, 100, 100);
  return effect(size, count, (t) => {
    const radius = 52 + 44 * arch(t * 1.1);
    const core = canvas(
      200,
      200,
      flash(radius, radial([light, main]), t * 20),
      flash(radius * 0.72, '#ffe45e', 18 + t * 20),
      flash(radius * 0.42, 'white', t * 20),
    );
    return [
      core,
      ring(8, 50 + 37 * t, 10, (i) => star(13 + 11 * t, cycle(BRIGHT, i)).rotate(i * 40 + t * 60)),
      ring(8, 38 + 40 * t, 32, () => circle(7, 'white')),
    ];
  });
}

/** A cloud of smoke that swells and drifts apart. */
export function puffFrames(size, { count = 4, colour = '#d5deee' } = {}) {
  const smoke = radial(['white', 'white', colour], { x: 0.4, y: 0.3, radius: 0.75 });
  return effect(size, count, (t) => {
    const billow = (i) => circle((54 + (i % 3) * 9) * (1 + 0.6 * arch(t) - 0.5 * t * t), smoke);
    const cloud = canvas(
      200,
      200,
      ring(7, 26 + 48 * t * (0.5 + t / 2), t * 30, billow),
      t < 0.6 && circle(80, smoke),
    );
    return cloud.opacity(1 - 0.5 * t * t);
  });
}

/** A glint that flares and fades. */
export function sparkleFrames(size, { count = 4, colour = '#ffe45e' } = {}) {
  return effect(size, count, (t) => {
    const flare = arch(0.14 + 0.72 * t);
    return [
      haze(170 * flare, 170 * flare, colour, 0.75),
      sparkle(180 * flare, radial(['white', colour])).rotate(t * 30 - 15),
      sparkle(90 * flare).rotate(30 + t * 30),
      ring(4, 45 + 38 * t, 45, () => sparkle(14 + 20 * flare)),
    ];
  });
}

/** A sunburst that fades outwards, to go behind a prize. */
export function rays(size, colour = '#ffe45e', count = 14) {
  const beam = (i) => [
    [100, 100],
    ...[0, 0.5].map((edge) => polar(100, 100, 101, ((i + edge) * 360) / count)),
  ];
  const beams = times(count, (i) => polygon(beam(i), 'white'));
  return canvas(200, 200, haze(200, 200, colour).clip(beams), haze(150, 150, colour, 0.8)).fit(size);
}

export function confetti(width, height, { count = 40, size = 14, seed = 1 } = {}) {
  const random = seededRandom(seed);
  const shapes = [
    (colour) => rect(size, size * 0.5, colour, { radius: 2 }),
    (colour) => circle(size * 0.6, colour),
    (colour) => star(size * 1.2, colour),
  ];
  const pieces = times(count, (i) =>
    cycle(
      shapes,
      i,
    )(cycle(BRIGHT, i))
      .rotate(random.between(0, 180))
      .at(random.between(size, width - size), random.between(size, height - size)),
  );
  return canvas(width, height, pieces);
}
