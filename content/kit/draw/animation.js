// Frame animations. Each function returns a list of drawings of one size, for `assets.frames`.
import { cycle, times } from '../lists.js';
import { seededRandom } from '../random.js';
import { BRIGHT, tone } from './colour.js';
import { canvas } from './drawing.js';
import { radial } from './markup.js';
import { circle, haze, polar, polygon, rect, sparkle, star, starPoints } from './shapes.js';

const arch = (t) => Math.sin(Math.PI * t);

/** Draws each frame on a square of 200, given its progress from 0 to 1. */
function effect(size, count, draw) {
  return times(count, (i) => canvas(200, 200, draw(count > 1 ? i / (count - 1) : 0.5)).fit(size));
}

function ring(count, radius, offset, piece) {
  return times(count, (i) => piece(i).at(...polar(100, 100, radius, offset + (i * 360) / count)));
}

/** A friendly bang: a flash that opens into flying stars. */
export function burstFrames(size) {
  const { light, main } = tone('orange');
  const flash = (radius, fill, turn) =>
    polygon(starPoints(100, 100, radius, radius * 0.62, 10), fill).turned(turn, 100, 100);
  return effect(size, 3, (t) => {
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
  const pieces = times(count, (i) => {
    const shape = cycle(shapes, i);
    const piece = shape(cycle(BRIGHT, i)).rotate(random.between(0, 180));
    return piece.at(random.between(size, width - size), random.between(size, height - size));
  });
  return canvas(width, height, pieces);
}
