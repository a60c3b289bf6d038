// Things of the landscape, in the manner of the scenery. Each is a drawing.
import { cycle, times } from '../../lists.js';
import { darken, lighten, mix, tone } from '../colour.js';
import { canvas } from '../drawing.js';
import { radial } from '../markup.js';
import { circle, ellipse, haze, line, path, polar, polygon, rect } from '../shapes.js';

const BARK = '#96623a';
const RAINBOW = ['#ff7b7b', '#ffb35c', '#ffe66e', '#8fe07a', '#6cc6ff', '#b491f5'];

const tall = (drawing, height) => drawing.scale(height / drawing.height);

const CLOUD_OUTLINES = [
  'M30 84A27 27 0 0 1 34 31A30 30 0 0 1 58 33A42 42 0 0 1 138 34A26 26 0 0 1 168 42A21 21 0 0 1 176 84Z',
  'M22 84A20 20 0 0 1 26 44A28 28 0 0 1 72 28A36 36 0 0 1 140 36A22 22 0 0 1 170 52A16 16 0 0 1 182 84Z',
];

export function cloud(width, { shape = 0, colours = ['white', 'white', '#dcefff'] } = {}) {
  return canvas(200, 85, path(cycle(CLOUD_OUTLINES, shape), colours)).scale(width / 200);
}

export function rainbow(width) {
  const arc = (radius) => `M${200 - radius} 200A${radius} ${radius} 0 0 1 ${200 + radius} 200`;
  const bands = RAINBOW.map((colour, i) => line(arc(193 - i * 12), colour, 12.5));
  return canvas(400, 200, bands).rounded(0).fit(width);
}

/** Overlapping balls of leaves, each [x, y, diameter], lit from the upper left. */
function foliage(balls, colour) {
  const layer = (fill, shrink, shift) =>
    balls.map(([x, y, size]) => circle(size * shrink, fill).at(x - size * shift, y - size * shift * 1.4));
  return [
    layer(darken(colour, 0.14), 1, 0),
    layer(colour, 0.86, 0.035),
    layer(lighten(colour, 0.16), 0.42, 0.13),
  ];
}

/** A round tree; `fruit` is a colour. */
export function tree(height, colour = '#5cbf45', { fruit } = {}) {
  const crown = [[60, 34, 66], [28, 62, 56], [92, 62, 56], [46, 80, 46], [76, 80, 46], [60, 56, 56]]; // prettier-ignore
  const fruits = [[30, 58], [56, 26], [84, 46], [62, 66], [96, 72], [42, 84]]; // prettier-ignore
  const drawing = canvas(
    120,
    150,
    path('M53 90Q55 130 45 150H75Q65 130 67 90Z', [darken(BARK), BARK]),
    foliage(crown, colour),
    fruit &&
      fruits.map((place) => circle(11, radial([lighten(fruit), fruit], { x: 0.35, y: 0.3 })).at(...place)),
  );
  return tall(drawing, height);
}

export function pine(height, colour = '#2f9e63', { snow = false } = {}) {
  const tier = (top, half, drop) => [
    path(
      `M50 ${top}q${half * 0.4} ${drop * 0.6} ${half} ${drop}q${-half} 16 ${-2 * half} 0q${half * 0.6} ${-drop * 0.4} ${half} ${-drop}Z`,
      [lighten(colour, 0.2), darken(colour, 0.12)],
    ),
    snow &&
      path(
        `M50 ${top}l${half * 0.68} ${drop * 0.76}q${-half * 0.3} 9 ${-half * 0.45} 0q${-half * 0.23} 12 ${-half * 0.46} 0q${-half * 0.15} 9 ${-half * 0.45} 0Z`,
        'white',
      ),
  ];
  const trunk = rect(14, 30, darken(BARK, 0.15), { radius: 3 }).on(50, 150);
  return tall(canvas(100, 150, trunk, tier(56, 50, 66), tier(28, 40, 58), tier(0, 29, 52)), height);
}

export function palm(height, colour = '#3db55a') {
  const frond = (turn, i) =>
    path('M0 0Q34 -30 72 8Q36 -6 0 0Z', i % 2 ? colour : darken(colour, 0.15), {
      stroke: colour,
      strokeWidth: 2,
    }).turned(turn);
  const fronds = [-55, -20, 12, 42].map(frond);
  const drawing = canvas(
    150,
    200,
    path('M70 58Q44 130 50 200H70Q60 130 80 58Z', ['#c99559', '#a8733f']),
    fronds.map((leaf) => [leaf.moved(75, 58), leaf.transformed([-1, 0, 0, 1, 75, 58])]),
    [68, 82].map((x) => circle(15, '#7a4b26').at(x, 66)),
  );
  return tall(drawing, height);
}

/** `blossom` is a colour. */
export function bush(width, colour = '#4db344', { blossom } = {}) {
  const balls = [[22, 46, 44], [98, 46, 44], [46, 30, 56], [76, 34, 52], [60, 54, 50]]; // prettier-ignore
  const blooms = [[22, 42], [44, 20], [62, 42], [82, 26], [100, 46]]; // prettier-ignore
  const flowers = blossom && blooms.map((place) => flowerHead(13, blossom).at(...place));
  return canvas(120, 58, foliage(balls, colour), flowers).rounded(0).fit(width);
}

export function flowerHead(size, colour = 'white') {
  const petals = times(5, (i) => circle(17, colour).at(...polar(20, 20, 11.5, i * 72)));
  return canvas(40, 40, petals, circle(13, colour === 'yellow' ? 'orange' : '#ffd23f')).fit(size);
}

export function flower(height, colour = 'pink') {
  const stalk = [line('M20 30V69', '#3c9a35', 3.5), path('M20 62Q22 46 38 46Q36 62 20 62Z', '#4db344')];
  return tall(canvas(40, 70, stalk, flowerHead(38, colour).at(20, 19)), height);
}

export function grassTuft(height, colour = '#3f9f34') {
  const blades = 'M9 30Q8 17 0 9Q12 13 15 24Q14 10 20 0Q25 12 23 24Q28 13 40 10Q31 18 30 30Z';
  return tall(canvas(40, 30, path(blades, colour)), height);
}

export function rock(width, colour = '#a9b1bf') {
  const body = path('M2 50Q0 26 20 14Q40 -4 64 6Q92 18 98 50Q50 58 2 50Z', [
    lighten(colour, 0.25),
    darken(colour, 0.15),
  ]);
  return canvas(100, 55, body, line('M22 22Q36 10 52 11', 'white', 4, { opacity: 0.35 })).fit(width);
}

export function fence(width, height = 44, colour = '#fffaf0') {
  const picket = path('M0 10L8 0L16 10V60H0Z', [colour, darken(colour, 0.12)], {
    stroke: darken(colour, 0.2),
    strokeWidth: 1,
  });
  const length = (width * 60) / height;
  const rails = [20, 42].map((y) => rect(length, 7, darken(colour, 0.16)).from(0, y));
  const pickets = times(Math.floor((length + 6) / 28), (i) => picket.moved(5 + i * 28, 0));
  return tall(canvas(length, 60, rails, pickets), height);
}

function windowPane(width, height, glass) {
  const bars = [rect(2, height, 'white'), rect(width, 2, 'white')];
  return rect(width, height, glass, { radius: 3, stroke: 'white', strokeWidth: 2.5 }).with(bars);
}

export function house(height, { roof = 'red', wall = '#fff1d0', glass = '#9fdcff' } = {}) {
  const { light, main } = tone(roof);
  const drawing = canvas(
    120,
    104,
    rect(13, 28, mix(main, 'brown')).from(84, 8),
    rect(92, 58, [darken(wall, 0.14), wall, wall]).on(60, 104),
    path('M4 50L34 14H86L116 50Z', [light, main], { stroke: main, strokeWidth: 6 }),
    path('M28 104V78a11 11 0 0 1 22 0V104Z', BARK),
    windowPane(28, 24, glass).at(80, 76),
  );
  return tall(drawing, height);
}

export function barn(height) {
  const doors = rect(48, 50, '#b93a2e', { stroke: 'white', strokeWidth: 4 }).with(
    line('M3 3L45 47M45 3L3 47', 'white', 3.5),
  );
  const drawing = canvas(
    170,
    124,
    rect(36, 86, ['#e4e9f0', '#bcc6d4']).from(128, 38),
    path('M126 40a20 22 0 0 1 40 0Z', '#6f8fb5'),
    path('M12 124V58L30 24L70 8L110 24L128 58V124Z', ['#f0624d', '#d2432f']),
    line('M6 62L28 22L70 5L112 22L134 62', '#7b4a3a', 9),
    doors.on(70, 124),
    circle(22, '#ffe9a8', { stroke: 'white', strokeWidth: 4 }).at(70, 44),
  );
  return tall(drawing, height);
}

export function windmill(height) {
  const sail = rect(17, 46, '#fffaf0', { stroke: BARK, strokeWidth: 2 }).with(
    line('M1 15H16M1 30H16', BARK, 1.5),
  );
  const sails = times(4, (i) =>
    [line('M60 60V6', BARK, 3), sail.from(60, 4)].map((part) => part.turned(25 + i * 90, 60, 60)),
  );
  const drawing = canvas(
    120,
    160,
    path('M44 62H76L86 160H34Z', ['#fff1d0', '#ecd2a4']),
    path('M39 66Q60 26 81 66Z', 'red'),
    path('M51 160V142a9 9 0 0 1 18 0V160Z', BARK),
    sails,
    circle(10, darken(BARK)).at(60, 60),
  );
  return tall(drawing, height);
}

export function building(width, height, colour, glass = '#eaf8ff') {
  const columns = Math.max(2, Math.floor(width / 27));
  const pane = rect(13, 17, glass, { radius: 2.5 });
  const panes = times(Math.max(1, Math.floor((height - 48) / 28)), (floor) =>
    times(columns, (i) => pane.at(5 + ((i + 0.5) * (width - 10)) / columns, 30 + floor * 28)),
  );
  return canvas(
    width,
    height,
    rect(width - 6, height - 6, [lighten(colour, 0.2), colour]).on(width / 2, height),
    rect(width, 11, darken(colour, 0.2), { radius: 3 }).from(0, 0),
    panes,
    rect(18, 24, darken(colour, 0.35), { radius: 2 }).on(width / 2, height),
  );
}

export function mountain(width, height, colour = '#8fa9d6', { snow = true } = {}) {
  const drawing = canvas(
    200,
    100,
    path('M0 100L92 5Q100 -3 108 5L200 100Z', [colour, lighten(colour, 0.35)]),
    snow && path('M92 5Q100 -3 108 5L133 31L119 27L110 38L98 28L85 36L80 27L67 31Z', 'white'),
    path('M102 1Q105 2 108 5L200 100H128L108 62L116 44L103 24Z', 'navy', { opacity: 0.12 }),
  );
  return drawing.stretch(width, height);
}

export function seaweed(height, colour = '#2fb984') {
  const blade = (x, top, lean, fill) => {
    const step = (160 - top) / 4;
    return path(
      `M${x} 160q${-lean} ${-step} 0 ${-2 * step}t4 ${-2 * step}q${lean + 12} ${step} 9 ${2 * step}t-2 ${2 * step}Z`,
      fill,
    );
  };
  const blades = [blade(10, 46, 16, darken(colour, 0.12)), blade(42, 62, 12, darken(colour, 0.2))];
  return tall(canvas(70, 160, blades, blade(25, 0, 20, [lighten(colour, 0.25), colour])), height);
}

export function coral(height, colour = '#ff7f96') {
  const branches =
    'M50 96V50Q50 30 40 10M50 76Q22 72 18 40M50 62Q76 58 80 22M24 60Q10 60 7 54M74 46Q90 48 93 40M48 36Q60 30 61 12';
  return tall(
    canvas(100, 102, line(branches, colour, 12), line(branches, lighten(colour), 3).moved(-2, -1)),
    height,
  );
}

export function soapBubble(size) {
  const film = radial([0.04, 0.1, 0.45].map((opacity) => ({ colour: 'white', opacity })));
  const rim = circle(100, null, { stroke: 'white', strokeWidth: 4, opacity: 0.6 });
  return circle(100, film)
    .with(rim, line('M22 42Q26 26 42 21', 'white', 7, { opacity: 0.85 }))
    .fit(size);
}

export function planet(size, colour, { ring = false } = {}) {
  const skin = radial([lighten(colour), colour, darken(colour, 0.35)], { x: 0.3, y: 0.3, radius: 0.85 });
  const craters = [[30, 36, 18], [64, 62, 24], [60, 24, 10], [32, 70, 11]]; // prettier-ignore
  const spots = craters.map(([x, y, width]) => circle(width, darken(colour), { opacity: 0.3 }).at(x, y));
  const globe = circle(100, skin).with(spots);
  if (!ring) return globe.fit(size);
  const band = { stroke: '#ffe9b8', strokeWidth: 8 };
  const front = line('M4 50A86 18 0 0 0 176 50', band.stroke, band.strokeWidth);
  return canvas(180, 100, ellipse(180, 44, null, band), globe, front)
    .rotate(-16)
    .scale(size / 100);
}

export function hotAirBalloon(height, colour) {
  return canvas(
    80,
    112,
    line('M28 80L33 100M52 80L47 100', 'brown', 1.5),
    path('M28 84C-26 30 16 0 40 0C64 0 106 30 52 84Z', [tone(colour).light, colour]),
    path('M35 84C12 30 28 0 40 0C52 0 68 30 45 84Z', '#fffaf0'),
    rect(20, 14, 'brown', { radius: 4 }).on(40, 112),
  ).fit(height);
}

export function lollipop(height, colour = 'pink') {
  const swirl = line(
    'M40 40a5 5 0 0 1 10 0a12 12 0 0 1 -24 0a19 19 0 0 1 38 0a26 26 0 0 1 -52 0',
    'white',
    6,
  );
  const sweet = circle(80, [tone(colour).light, colour]).with(swirl.moved(1, -1));
  return tall(canvas(80, 150, rect(8, 90, '#fffaf0', { radius: 4 }).on(40, 150), sweet.from(0, 0)), height);
}

/** A string of little flags that sags across `width`. */
export function bunting(width, colours = RAINBOW) {
  const count = Math.max(3, Math.round(width / 40));
  const cord = (t) => [t * width, 2 + 104 * t * (1 - t)];
  const flags = times(count, (i) => {
    const [x, y] = cord((i + 0.5) / count);
    return polygon([cord((i + 0.12) / count), cord((i + 0.88) / count), [x, y + 30]], cycle(colours, i));
  });
  return canvas(width, 60, flags, line(`M0 2Q${width / 2} 54 ${width} 2`, '#fffaf0', 2.5));
}

export function sun(size, colour = '#ffe36b') {
  const halos = [190, 145].map((diameter) => circle(diameter, lighten(colour, 0.6), { opacity: 0.2 }));
  const disc = circle(100, radial([lighten(colour, 0.7), colour], { x: 0.42, y: 0.4, radius: 0.62 }));
  return canvas(200, 200, haze(200, 200, lighten(colour), 0.9), halos, disc).fit(size);
}

export function moon(size) {
  const crescent = path('M112 54A48 48 0 1 0 146 114A40 40 0 0 1 112 54Z', ['#fffbe0', '#ffe58a']);
  return canvas(200, 200, haze(200, 200, '#cfd9ff', 0.45), crescent).fit(size);
}
