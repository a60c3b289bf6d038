// The shape of each kind of plant. A habit draws a full-grown plant standing on (0, 0), about 240 high,
// given `crop(size)`, the picture of its flower or fruit at its present ripeness.
import { canvas, circle, darken, lighten, line, path } from '../../../kit/draw.js';

const STEM = '#3f9f34';
const CANE = '#b98248';

/** Outlines in a box of 100 x 100, with the stalk at the middle of the lower edge. */
const BLADES = {
  oval: 'M50 99Q12 52 50 1Q88 52 50 99Z',
  strap: 'M50 99Q26 52 54 1Q70 52 50 99Z',
  heart: 'M50 88Q6 108 10 60Q16 28 50 1Q84 28 90 60Q94 108 50 88Z',
  toothed: 'M50 99L24 80L29 73L17 58L26 53L22 34L34 33L50 1L66 33L78 34L74 53L83 58L71 73L76 80Z',
  lobed:
    'M50 90Q14 108 12 78L24 68Q0 54 6 30L32 36Q34 12 50 1Q66 12 68 36L94 30Q100 54 76 68L88 78Q86 108 50 90Z',
};

/** Gives a function that places such a leaf by its stalk, turned clockwise from upright. */
function leaves(shape, colour) {
  const edge = darken(colour, 0.35);
  const blade = canvas(
    100,
    100,
    path(BLADES[shape], [lighten(colour, 0.3), colour], { stroke: edge, strokeWidth: 2.5 }),
    line('M50 97V28', edge, 2),
  );
  return (length, x, y, degrees) => blade.fit(length).on(x, y).turned(degrees, x, y);
}

const stem = (route, width = 6, colour = STEM) => line(route, colour, width);
const bothSides = (draw) => [-1, 1].map(draw);

/** `places` are written "x,y x,y ...", with y up. */
function at(places, draw) {
  return places.split(' ').map((place, i) => {
    const [x, y] = place.split(',').map(Number);
    return draw(x, -y, i);
  });
}

const hung = (picture, places) => at(places, (x, y) => picture.at(x, y));

/** A leaf at each place, pointing away from the middle of the plant. */
const spread = (leaf, length, places) => at(places, (x, y) => leaf(length, x, y, Math.sign(x) * 62));

/** `clumps` are the places of the round masses of leaves that make up its crown. */
function fruitTree({ trunk, bark, green, clumpSize, clumps, fruitSize, fruits }) {
  return (crop) => [
    stem(trunk, 13, bark),
    path('M-17 4Q-8-14-6-52H6Q8-14 17 4Z', bark),
    hung(circle(clumpSize + 6, darken(green, 0.3)), clumps),
    hung(circle(clumpSize, [lighten(green, 0.22), green]), clumps),
    hung(crop(fruitSize), fruits),
  ];
}

export function sprout() {
  const leaf = leaves('oval', '#55b838');
  return [stem('M0 0V-40'), bothSides((side) => leaf(44, 0, -36, side * 55))];
}

export const HABITS = {
  sunflower: (crop) => [
    stem('M0 0V-175M0-34L-16-42M0-58L16-66M0-92L-14-100', 8),
    spread(leaves('heart', '#4aa832'), 62, '-10,40 10,64 -8,98'),
    leaves('oval', '#4aa832')(30, 0, -165, 0),
    crop(124).at(0, -180),
  ],

  carrot(crop) {
    const frond = leaves('toothed', '#5cc23a');
    const tuft = (x, y, height) =>
      [-26, 26, 0].map((degrees) => [
        stem(`M${x} ${y}v${-height}`, 4).turned(degrees, x, y),
        [-50, 50, 0].map((turn) => frond(40, x, y - height, turn).turned(degrees, x, y)),
      ]);
    return at('-66,36 66,36 0,50', (x, y) => {
      const root = crop(20 - y * 1.2);
      return [tuft(x, 14 - root.height, 30 - y), root.on(x, 10)];
    });
  },

  tomato: (crop) => [
    stem('M8 0V-232', 7, CANE),
    stem('M0 0Q-14-60 4-110T0-200M-4-62Q-30-96-52-76M2-98Q34-122 54-96M4-150Q-22-176-44-148'),
    spread(leaves('toothed', '#3f9f34'), 58, '-2,24 2,44 -2,104 6,150 -2,186 2,196'),
    hung(crop(54), '-52,58 54,78 -44,130 40,160'),
  ],

  apple: fruitTree({
    trunk: 'M0 0V-110M0-60L-36-104M0-66L36-108',
    bark: '#9a6238',
    green: '#4fb23c',
    clumpSize: 92,
    clumps: '-34,190 34,190 -62,142 62,142 0,140',
    fruitSize: 44,
    fruits: '-66,134 0,124 66,138 -32,188 34,184',
  }),

  strawberry(crop) {
    const leaf = leaves('toothed', '#35994a');
    const trefoil = (x, y) => [
      stem(`M0 0Q0 ${y / 2} ${x} ${y}`, 5),
      [-85, 85, 0].map((degrees) => leaf(54, x, y, degrees + x / 3)),
    ];
    return [
      at('0,150 -62,112 62,112', trefoil),
      stem('M0 0Q-56-110-100-50M0 0Q56-110 100-50M0 0Q-6-110-30-70M0 0Q10-100 34-56', 4),
      hung(crop(66), '-102,26 102,26 -32,50 36,36'),
    ];
  },

  corn(crop) {
    const leaf = leaves('strap', '#6cbf3a');
    return [
      stem('M0 0V-205', 11, '#7cc242'),
      stem('M0-205V-240M0-205L-18-232M0-205L18-232', 4, '#e6b84a'),
      at('-1,16 1,30 -1,126 1,150', (x, y) => leaf(112, 0, y, x * 56)),
      crop(84).at(38, -102),
      crop(84).flip().at(-38, -84),
    ];
  },

  tulip: (crop) => [
    stem('M0 0V-170M-8 0Q-20-70-66-120M8 0Q20-70 66-120'),
    [-52, 52, -14, 14].map((degrees) => leaves('strap', '#3fae7a')(124, 0, 0, degrees)),
    crop(92).at(0, -196),
    bothSides((side) =>
      crop(76)
        .rotate(side * 28)
        .at(side * 76, -144),
    ),
  ],

  watermelon: (crop) => [
    stem('M-112-4Q-60-110 0-4Q60-100 112-4M0 0V-76M0-76q26-30 32-6q-4 14-14 4'),
    at('-92,38 -52,56 0,70 54,52 92,34', (x, y) => leaves('lobed', '#86c95a')(58, x, y, x / 2.5)),
    crop(118).on(-48, 8),
    crop(88).on(62, 8),
  ],

  grapes: (crop) => [
    stem('M-92 8V-205M92 8V-205M-110-185H110', 9, CANE),
    stem('M0 0Q-22-50 0-95T0-185M-96-180Q-45-205 0-185T96-188', 9, '#7a4e2a'),
    at('-84,176 84,176 -44,186 44,186 0,184', (x, y) => leaves('lobed', '#5cb53a')(56, x, y, x / 2.5)),
    hung(crop(78), '-48,138 48,132'),
  ],

  rose: (crop) => [
    at('0,26 0,112 0,136', (x, y, i) => path(`M0 ${y}l${i % 2 ? 15 : -15}-9L0 ${y - 12}Z`, '#9c4a2a')),
    stem('M0 0V-180M0-50Q-54-66-64-116M0-70Q54-84 66-128', 6, '#2d7a3c'),
    spread(leaves('toothed', '#2d8a48'), 48, '2,24 -26,60 30,80 -1,140'),
    leaves('oval', '#2d8a48')(26, 0, -172, 0),
    crop(88).at(0, -194),
    hung(crop(62), '-66,128 68,140'),
  ],

  eggplant: (crop) => [
    stem('M0 0V-150M0-70Q-40-140-64-112M0-84Q40-156 66-124', 7, '#6a4a8c'),
    at('-16,20 16,20 -34,128 34,140 0,150', (x, y) => leaves('heart', '#3f8f58')(66, x / 2, y, x * 1.6)),
    crop(78).flip().rotate(-32).at(-66, -76),
    crop(78).rotate(32).at(68, -88),
  ],

  peach: fruitTree({
    trunk: 'M0 0V-40Q-10-70-62-116M0-40Q10-70 62-116M0-40V-130',
    bark: '#84503c',
    green: '#86c944',
    clumpSize: 68,
    clumps: '-44,178 44,178 0,188 -86,142 86,142 -36,144 36,144',
    fruitSize: 46,
    fruits: '-84,128 -28,130 30,180 84,132 -44,182',
  }),

  chili: (crop) => [
    stem('M0 0V-190M0-50Q-40-110-78-104M0-60Q40-120 78-114M0-120Q-24-168-48-164M0-130Q24-178 48-174', 5),
    spread(leaves('oval', '#2f9a3c'), 44, '-1,22 1,34 -50,98 50,108 -24,156 24,166 0,186'),
    hung(crop(56), '-76,78 80,88 -46,136 50,148 26,62'),
  ],

  cucumber: (crop) => [
    stem('M-84 8L14-236M84 8L-14-236M-58-70H58M-36-140H36', 7, CANE),
    stem('M0 0Q-84-30-48-80T-20-160T0-214M0 0Q84-30 48-80T20-160', 5),
    spread(leaves('heart', '#63bf3f'), 48, '-52,46 52,46 -36,122 36,122 -8,186 8,186'),
    hung(crop(86), '-20,66 20,100'),
  ],

  pear: fruitTree({
    trunk: 'M0 0V-100',
    bark: '#7d6650',
    green: '#2c8a52',
    clumpSize: 74,
    clumps: '0,204 -24,160 24,160 -48,108 48,108 0,104',
    fruitSize: 48,
    fruits: '0,198 -28,150 30,152 -50,98 0,100 52,100',
  }),

  cherry: fruitTree({
    trunk: 'M0 0V-50Q8-110-8-186M0-60Q-30-84-70-116M2-84Q40-100 70-140',
    bark: '#8a3f34',
    green: '#6cc46a',
    clumpSize: 62,
    clumps: '-30,198 18,206 -4,184 -90,132 -52,134 56,158 92,146',
    fruitSize: 44,
    fruits: '-88,106 -48,114 -26,180 20,186 56,132 94,122',
  }),
};
