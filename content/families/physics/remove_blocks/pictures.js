// Sweets (jelly and cake) can be tapped away; stone and wood cannot. Jelly and stone stay where they
// are; cake and wood are loose. Every picture is exactly as large as its body.
import {
  BRIGHT,
  canvas,
  circle,
  cycle,
  ellipse,
  line,
  path,
  polar,
  radial,
  rect,
  seededRandom,
  sparkle,
  times,
} from '../../../kit/draw.js';

/** The centres of `count` equal steps along a length. */
const steps = (length, count) => times(count, (i) => ((i + 0.5) * length) / count);

function stone(width, height) {
  const bricks = Math.max(1, Math.round(width / 40));
  const joints = times(bricks - 1, (i) => ((i + 1) * width) / bricks).map((x) =>
    line(`M${x} 2V${height - 2}`, '#66728a', 1.5),
  );
  const glints = steps(width, bricks).map((x) => line(`M${x - 13} 6h20`, 'white', 2, { opacity: 0.5 }));
  const face = rect(width, height, ['#c3ccda', '#8794aa'], { radius: 4, stroke: '#525e74', strokeWidth: 2 });
  return face.with(joints, glints);
}

function jelly(width, height) {
  const sparkles = steps(width, Math.ceil(width / 80)).map((x) => sparkle(18).at(x, height * 0.58));
  const face = rect(width, height, ['#a5f56b', '#27b847'], { radius: 10, stroke: '#157a33', strokeWidth: 2 });
  return face.with(rect(width - 14, 7, 'white', { radius: 4, opacity: 0.65 }).from(7, 5), sparkles);
}

function plank(width, height) {
  const grain = `M16 ${height * 0.35}H${width * 0.6}M${width * 0.35} ${height * 0.68}H${width - 16}`;
  const face = rect(width, height, ['#d9a263', '#a96d38'], { radius: 3, stroke: '#68401d', strokeWidth: 2 });
  const nails = [8, width - 8].map((x) => circle(5, '#68401d').at(x, height / 2));
  return face.with(line(grain, '#8a5528', 1.5), nails);
}

function cake(width, height) {
  const icing = steps(width, width / 20).map((x) => circle(20, '#ff8fc0').at(x, 11));
  const fillings = times(height / 20 - 1, (i) => rect(width, 5, '#fffaf0').from(0, 26 + i * 20));
  const sprinkles = steps(width, width / 10).map((x, i) => circle(4, 'white').at(x, i % 2 ? 7 : 12));
  return rect(width, height, ['#ffe08a', '#f7b94a'])
    .with(fillings, rect(width, 11, '#ff8fc0').from(0, 0), icing, sprinkles)
    .rounded(6)
    .with(rect(width, height, null, { radius: 6, stroke: '#b8446f', strokeWidth: 2 }));
}

function boulder(size) {
  const random = seededRandom(size);
  const skin = radial(['#a9b8e8', '#5668ad'], { x: 0.35, y: 0.3, radius: 0.7 });
  const dents = times(5, (i) =>
    circle(random.between(10, 19), '#44549a', { opacity: 0.55 }).at(
      ...polar(50, 50, random.between(18, 33), i * 72),
    ),
  );
  return circle(100, skin, { stroke: '#2c3a78' }).with(dents).fit(size);
}

const BOXES = { staticbox: stone, delbox: jelly, box: plank, cake };

/** The picture of a box or a ball of a level. */
export function piecePicture({ kind, width, height }) {
  if (kind === 'ball') return boulder(width);
  const standsOnEnd = height > width && kind !== 'cake';
  return standsOnEnd ? BOXES[kind](height, width).rotate(-90) : BOXES[kind](width, height);
}

export function ground() {
  return rect(800, 20, ['#8fd94f', '#3f9f34']).with(rect(800, 3, '#2d7a1c').from(0, 0));
}

/** A hamster rolled into a ball. */
export function hamster({ awake }) {
  const edge = { stroke: '#8a4a12', strokeWidth: 3 };
  const eye = (x) =>
    awake
      ? [ellipse(13, 16, '#35200a').at(x, 45), circle(5, 'white').at(x - 2, 41)]
      : line(`M${x - 8} 45q8 8 16 0`, '#35200a', 3.5);
  return canvas(
    100,
    100,
    [17, 83].map((x) => circle(30, '#ff9fb0', edge).at(x, 15)),
    circle(100, ['#ffc266', '#f5922a'], edge),
    path('M8 62Q26 48 42 56L50 34L58 56Q74 48 92 62Q84 95 50 96Q16 95 8 62Z', '#fff6e0'),
    [31, 69].map(eye),
    [21, 79].map((x) => ellipse(16, 11, '#ffa3b5').at(x, 66)),
    ellipse(11, 8, '#e0567c').at(50, 59),
    awake ? ellipse(15, 17, '#ad2b20').at(50, 76) : line('M39 68q6 7 11-1q5 8 11 1', '#8a4a12', 3),
  ).fit(60);
}

/** A whirl of colours round a little house. */
export function home() {
  const blades = times(8, (i) =>
    path('M40 40Q28 18 40 3A37 37 0 0 1 66.2 13.8Q47 16 40 40Z', cycle(BRIGHT, i)).turned(i * 45, 40, 40),
  );
  return circle(80, 'white', { stroke: 'purple', strokeWidth: 2 }).with(
    blades,
    circle(42, 'white'),
    path('M40 25L55 39H51V52H29V39H25Z', '#f4533f'),
    rect(8, 11, 'white', { radius: 2 }).on(40, 53),
  );
}
