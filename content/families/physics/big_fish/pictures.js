// The fish, all facing right. Each fills the picture size that its body is measured by.
import {
  canvas,
  circle,
  ellipse,
  line,
  path,
  polar,
  polygon,
  soapBubble,
  starPoints,
  times,
  tone,
} from '../../../kit/draw.js';

const stripes = (colour, ...places) => places.map((x) => line(`M${x} 0q9 50 0 100`, colour, 9));
const spots = (colour) =>
  [
    [38, 40],
    [50, 30],
    [52, 46],
    [64, 36],
    [41, 55],
  ].map(([x, y]) => circle(8, colour).at(x, y));

/**
 * `girth` is the body's height in a drawing of 100 x 100. At each of its five scales the hero must look larger
 * than the fish that it can eat and smaller than the next, which leaves its size no room.
 */
export const HERO = {
  size: [116, 95],
  frames: 3,
  colour: 'orange',
  girth: 66,
  marks: stripes('white', 34, 54),
  crowned: true,
};

/** By kind, from kind 1. */
export const ENEMIES = [
  { size: [40, 40], frames: 2, colour: '#ffd91f', girth: 70, marks: [] },
  { size: [40, 40], frames: 4, colour: 'pink', girth: 76, marks: spots('#ffe0ee'), spiny: true },
  { size: [56, 56], frames: 3, colour: '#62cc35', girth: 72, marks: stripes('#f4ff9c', 28, 43, 58) },
  { size: [75, 75], frames: 2, colour: 'purple', girth: 74, marks: spots('#ffe580'), toothy: true },
  {
    size: [100, 83],
    frames: 4,
    colour: '#e8402f',
    girth: 78,
    marks: stripes('#a82020', 32, 50),
    toothy: true,
  },
  { size: [167, 100], frames: 2, shark: true },
];

function eye(x, y, size) {
  return [
    circle(size, 'white', { stroke: '#22242b', strokeWidth: 1.5 }).at(x, y),
    circle(size * 0.55, 'black').at(x + size * 0.12, y),
    circle(size * 0.2, 'white').at(x + size * 0.18, y - size * 0.12),
  ];
}

function mouth({ toothy, colour }, beat) {
  if (!toothy) return line(`M82 60q6 ${5 + 2 * beat} 13 0`, tone(colour).dark, 3);
  return [
    path(`M74 60L97 55L92 ${70 + 2 * beat}Z`, '#5c0d1c'),
    path('M79 59l4 6l3-7.5l4 6l4-7.5Z', 'white'),
    line('M68 27L86 33', '#22242b', 3),
  ];
}

/** `beat` swings the tail, from -1 to 1. */
function roundFish(fish, beat) {
  const { light, main, dark } = tone(fish.colour);
  const edge = { stroke: dark, strokeWidth: 3 };
  const top = 52 - fish.girth / 2;
  const body = ellipse(80, fish.girth, [main, main, light]);
  const crown = `M56 ${top + 4}l-3-20l10 8l7-11l5 12l11-5l-6 21Z`;
  return canvas(
    100,
    100,
    path('M28 52L5 30Q12 52 5 74Z', [light, main], edge).turned(12 * beat, 28, 52),
    fish.spiny
      ? polygon(starPoints(58, 52, 42, 33, 14), light, edge)
      : path(`M34 ${top + 12}Q38 ${top - 18} 68 ${top + 3}Z`, main, edge),
    body.at(58, 52),
    canvas(100, 100, fish.marks).clip(body.at(58, 52)),
    ellipse(80, fish.girth, null, edge).at(58, 52),
    path('M58 62Q44 60 42 72Q54 76 58 62Z', light, edge).turned(-15 * beat, 58, 62),
    eye(77, 43, 21),
    mouth(fish, beat),
    fish.crowned && path(crown, '#ffe14d', { stroke: '#b9740a', strokeWidth: 2.5 }),
  );
}

function shark(beat) {
  const edge = { stroke: '#27344f', strokeWidth: 2.5 };
  const skin = ['#9aabc6', '#5f7396'];
  const body = 'M24 52Q66 18 116 26Q150 31 164 50Q154 82 108 84Q60 84 24 58Z';
  return canvas(
    167,
    100,
    path('M34 55L6 20Q17 54 6 84Z', skin, edge).turned(8 * beat, 34, 55),
    path('M70 32Q74 12 70 3Q94 8 104 28Z', skin, edge),
    path(body, skin, edge),
    path('M44 67Q100 60 161 54Q150 81 108 82.5Q70 82 44 67Z', '#f2f6fc'),
    path('M96 68Q88 90 70 97Q72 80 76 68Z', skin, edge),
    path(`M118 60L158 56Q146 ${76 + 3 * beat} 118 60Z`, '#7d1428'),
    path('M122 59.5l5 7l4-8l5 8l4-9l5 8l4-9l4 6l3-6Z', 'white'),
    line('M92 42q-4 8 0 16M100 42q-4 8 0 16M108 42q-4 8 0 16M124 33l17 6', '#27344f', 2.5),
    eye(132, 44, 14),
  );
}

export function swimFrames(fish) {
  return times(fish.frames, (i) => {
    const beat = Math.cos((2 * Math.PI * i) / fish.frames + 0.6);
    const drawing = fish.shark ? shark(beat) : roundFish(fish, beat).trim();
    // A pale rim lifts it off the water.
    return drawing.outline(fish.crowned ? 4 : 2).stretch(...fish.size);
  });
}

export const portrait = (fish) => swimFrames(fish)[0];

/** The fish dwindles in a widening ring of bubbles. */
export function vanishFrames(fish) {
  return times(5, (i) => {
    const bubbles = times(7, (k) => soapBubble(18 + (k % 3) * 7).at(...polar(70, 70, 22 + i * 8, k * 51)));
    return canvas(140, 140, i < 3 && portrait(fish).fit(66 - i * 20), bubbles).opacity(1 - i * 0.14);
  });
}

/** Something good that rises in a bubble. */
export function pickup(sign, colour) {
  const { light, main } = tone(colour);
  return canvas(
    65,
    85,
    circle(65, [light, main], { stroke: 'white', strokeWidth: 4 }).with(sign.fit(44)).from(0, 0),
    circle(11, 'white', { opacity: 0.8 }).at(26, 73),
    circle(7, 'white', { opacity: 0.7 }).at(38, 81),
  );
}
