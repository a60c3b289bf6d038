// The enemies of the side-scrolling games, facing left. Each is drawn on a square of 100 at time t of its cycle
// (0 up to 1), with its body round the middle and the ground at y = 90.
import { canvas, circle, ellipse, line, path, polar, polygon, rect, times, tone } from '../../kit/draw.js';

const INK = '#3a2418';
const PEN = { stroke: INK, strokeWidth: 3 };
const wave = (t) => Math.sin(2 * Math.PI * (t + 0.1));
const shaded = (colour) => [tone(colour).light, tone(colour).main];

function eye(x, y, size = 17) {
  const white = ellipse(size, size * 1.15, 'white', { stroke: INK, strokeWidth: 2 });
  return [white.at(x, y), circle(size * 0.5, INK).at(x - size * 0.14, y + 1)];
}

/** Two eyes under mischievous brows, about (x, y). */
function scowl(x, y) {
  const brows = line(`M${x - 17} ${y - 14}l12 4M${x + 17} ${y - 14}l-12 4`, INK, 3.5);
  return [eye(x - 9, y), eye(x + 9, y), brows];
}

function feet(t, places, colour) {
  return places.map((x, i) => {
    const phase = t + i / 2;
    const lift = 5 * Math.max(0, wave(phase + 0.25));
    return ellipse(22, 13, colour, PEN).on(x - 7 * wave(phase), 91 - lift);
  });
}

function ladybird(t) {
  const spots = [[52, 36], [74, 46], [56, 60], [80, 66]]; // prettier-ignore
  return [
    feet(t, [34, 54, 74], INK),
    path('M22 78C16 6 100 6 95 78Z', shaded('red'), PEN),
    spots.map((spot) => circle(13, INK).at(...spot)),
    line(`M20 44q-2 -14 ${-10 + 3 * wave(t)} -18M30 42q2 -14 ${-3 + 3 * wave(t)} -22`, INK, 3),
    circle(42, '#55485e', PEN).at(24, 61),
    eye(15, 58, 15),
    eye(30, 58, 15),
  ];
}

function toadstool(t) {
  const spots = [[28, 32, 15], [54, 21, 17], [75, 37, 13]]; // prettier-ignore
  const cap = canvas(
    100,
    100,
    path('M6 46C6 -4 94 -4 94 46Q50 58 6 46Z', shaded('purple'), PEN),
    spots.map(([x, y, size]) => ellipse(size, size * 0.8, 'white').at(x, y)),
  );
  return [
    feet(t, [38, 62], 'brown'),
    rect(54, 46, ['#fff6e0', '#f3d7a4'], { radius: 20, ...PEN }).at(50, 62),
    cap.from(0, 0).turned(5 * wave(t), 50, 60),
    eye(36, 64, 14),
    eye(53, 64, 14),
    line('M39 77q6 -4 12 0', INK, 2.5),
  ];
}

function frog(t) {
  const rise = 4 * wave(t);
  const body = canvas(
    100,
    100,
    path('M8 54C8 22 60 18 82 46C98 70 86 86 54 86C24 86 8 74 8 54Z', shaded('teal'), PEN),
    path('M14 64Q36 76 56 66Q60 82 48 84Q22 82 14 64Z', '#f4ffd0'),
    line('M11 56Q28 68 46 57', INK, 3),
    eye(24, 28, 23),
    eye(46, 27, 23),
  );
  return [
    body.from(0, rise - 2),
    ellipse(34, 30 - rise, shaded('teal'), PEN).on(76, 88),
    [30, 72].map((x) => ellipse(28, 11, 'teal', PEN).on(x + rise, 91)),
  ];
}

function snail(t) {
  const reach = 4 * wave(t);
  const neck = 20 - reach;
  return [
    line(`M${neck - 4} 48l-4 -16M${neck + 6} 48l4 -16`, INK, 4),
    path(
      `M${neck - 13} 56C${neck - 13} 38 ${neck + 15} 38 ${neck + 15} 58V70H80L${95 + reach} 90H24Q${neck - 13} 88 ${neck - 13} 56Z`,
      shaded('yellow'),
      PEN,
    ),
    circle(62, shaded('pink'), PEN).at(62, 48 + reach / 3),
    line('M62 50a5 5 0 1 1 6 -8a12 12 0 1 1 -20 -2a19 19 0 0 1 34 2', tone('pink').dark, 4).moved(
      0,
      reach / 3,
    ),
    eye(neck - 8, 28, 15),
    eye(neck + 10, 28, 15),
    line(`M${neck - 7} 60q6 6 12 0`, INK, 2.5),
  ];
}

function hedgehog(t) {
  const spines = times(19, (i) => polar(56, 58, i % 2 ? 31 : 43 + 2 * wave(t), -62 + i * 10.5));
  return [
    feet(t, [38, 68], '#e8b07a'),
    polygon([...spines, [34, 82]], ['#a96d38', '#68401d'], PEN),
    path('M4 64Q20 58 26 44Q46 34 54 58Q58 84 36 84Q16 82 4 64Z', ['#ffe9c9', '#f3c890'], PEN),
    circle(11, INK).at(7, 63),
    eye(31, 58, 16),
    line('M23 46l16 -3M17 73q7 4 13 1', INK, 3),
  ];
}

function jelly(t) {
  const body = canvas(
    100,
    90,
    path(
      'M8 74C4 34 30 22 44 16Q52 12 54 4Q66 12 66 20C86 30 96 50 92 74Q90 89 50 89Q10 89 8 74Z',
      shaded('pink'),
      PEN,
    ),
    ellipse(16, 9, 'white', { opacity: 0.7 }).rotate(45).at(74, 40),
    scowl(40, 52),
    path('M30 69q11 12 22 0z', '#8d1f4f'),
  );
  return body.scale(1 + 0.06 * wave(t), 1 - 0.08 * wave(t)).on(50, 91);
}

function cactus(t) {
  const arms = `M50 66H26q-8 0 -8 -9V${40 + 5 * wave(t)}M50 58H74q8 0 8 -9V${34 - 5 * wave(t)}`;
  const prickles = 'M31 26l-7 -3M69 24l7 -4M31 78l-8 1M69 72l8 2M11 54l-7 1M89 48l7 1M46 72v6M56 78v6';
  return [
    line(arms, INK, 18),
    line(arms, 'green', 12),
    path('M30 91V28C30 2 70 2 70 28V91Z', shaded('green'), PEN),
    line(prickles, INK, 2.5),
    times(5, (i) => circle(9, 'red').at(...polar(56, 9, 4.5, i * 72))),
    scowl(48, 38),
    line('M42 57q6 -5 12 0', INK, 3),
  ];
}

function spitter(t) {
  const puff = 3 * wave(t);
  return [
    line('M58 60Q66 76 56 88', tone('green').dark, 8),
    [38, 76].map((x) => ellipse(34, 14, shaded('green'), PEN).on(x, 91)),
    times(9, (i) => circle(24, shaded('red'), PEN).at(...polar(58, 42, 26 + puff / 2, i * 40 + puff * 2))),
    circle(50 + puff, shaded('yellow'), PEN).at(56, 42),
    rect(30, 18, shaded('yellow'), { radius: 5, ...PEN }).at(26 - puff, 50),
    ellipse(14, 26, '#7a3b10', PEN).at(12 - puff, 50),
    scowl(55, 38),
  ];
}

const CREATURES = { ladybird, toadstool, frog, snail, hedgehog, jelly, cactus, spitter };

export function creatureFrames(name, count) {
  return times(count, (i) => canvas(100, 100, CREATURES[name](i / count)));
}
