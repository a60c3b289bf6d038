// Whole animals where Noto has only a face, an odd pose, or nothing.
import { icon, line, path, polar, times } from '../../kit/draw.js';
import { INK, ORANGE, dot, oval, pair, placed, rimmed, ringOfCorners, turned } from './shorthand.js';

const face = (name) => icon(name, 120);

/** A scallop, its ribs fanning up from the hinge between two small ears. */
function scallop(fill, rib, edge) {
  const hinge = [64, 108];
  const ribs = [-60, -40, -20, 0, 20, 40, 60];
  const at = (degrees, radius) => polar(...hinge, radius, degrees);
  const bumps = ribs
    .slice(1)
    .map((degrees, i) => `Q${at((degrees + ribs[i]) / 2, 104)} ${at(degrees, 90)}`)
    .join('');
  const outline = `M${hinge}L${at(ribs[0], 90)}${bumps}Z`;
  return [
    rimmed('M64 104L34 92L30 118H98L94 92Z', rib, rib, 4),
    rimmed(outline, fill, rib, 5),
    ribs.slice(1, -1).map((degrees) => line(`M${at(degrees, 14)}L${at(degrees, 86)}`, rib, 3)),
    line(`M${at(-56, 80)}Q${at(0, 96)} ${at(56, 80)}`, edge, 3, { opacity: 0.8 }),
  ];
}

/** Sits upright like a toy, with the soles of its feet showing. */
function sitting(head, { fur, limbs, belly, soles, rim = fur }, ...held) {
  return [
    rimmed('M44 54C30 74 28 120 64 120S98 74 84 54Z', fur, rim, 3),
    oval(64, 96, 18, 20, belly),
    pair(line('M43 68Q29 76 28 90', limbs, 15), oval(37, 112, 15, 13, limbs, 25)),
    pair(oval(36, 113, 8, 6.5, soles, 25)),
    placed(28, 0, 0.5625, head),
    ...held,
  ];
}

/** Stands on four legs, with its head at the left. */
function standing(head, { fur, shade, belly, paws = fur }, ...tail) {
  const leg = (x, colour, paw) => [line(`M${x} 88V116`, colour, 11), oval(x - 2, 118, 8, 5, paw)];
  return [
    ...tail,
    leg(51, shade, shade),
    leg(80, shade, shade),
    path('M28 58Q60 62 84 62C108 64 106 100 86 100H48C32 100 26 80 28 58Z', fur),
    path('M29 62H50Q54 86 40 94Q28 82 29 62Z', belly),
    leg(38, fur, paws),
    leg(94, fur, paws),
    placed(0, 8, 0.56, head),
  ];
}

const bushyTail = (fur, tip) => [
  path('M94 76C82 52 98 30 122 24C130 48 126 76 94 76Z', fur),
  path('M122 24Q109 27 101 36L110 38L112 46L119 43L125 50Q126 36 122 24Z', tip),
];

const DONKEY = { fur: '#a39b98', shade: '#7d7471', belly: '#a39b98', paws: '#4a4240' };

const donkeyFace = () => [
  pair(oval(36, 6, 13, 36, DONKEY.fur, -18), oval(36, 6, 6, 26, '#f3c3bd', -18)),
  oval(64, 66, 38, 42, DONKEY.fur),
  rimmed('M50 28L54 12L62 22L68 8L72 22L80 16L76 32L64 44Z', DONKEY.paws),
  oval(64, 104, 35, 27, '#f2ebe4'),
  pair(oval(46, 64, 5.5, 7.5, INK), oval(51, 98, 4, 5, DONKEY.shade)),
  line('M50 114Q64 123 78 114', DONKEY.paws, 4),
];

export const ANIMALS = {
  donkey: () =>
    placed(
      4,
      14,
      0.9,
      standing(
        donkeyFace(),
        DONKEY,
        line('M98 70Q116 72 116 92', DONKEY.fur, 4),
        oval(116, 98, 5, 10, DONKEY.paws),
      ),
    ),
  lion: () =>
    standing(
      placed(-6, -6, 1.15, face('lion')),
      { fur: '#fec000', shade: '#e89c06', belly: '#fec000' },
      line('M98 74Q120 72 116 48', '#fec000', 5),
      path('M116 54C104 48 110 36 119 30C126 40 126 52 116 54Z', '#865c50'),
    ),
  fox: () =>
    standing(
      face('fox'),
      { fur: '#ff6011', shade: '#c9480a', belly: '#fee9c9', paws: '#4a4a4c' },
      ...bushyTail('#ff6011', '#fee9c9'),
    ),
  wolf: () =>
    standing(
      face('wolf'),
      { fur: '#9c9c9c', shade: '#787878', belly: '#e0e0e0' },
      path('M94 66C120 62 128 88 124 112C108 104 104 90 94 80Z', '#787878'),
    ),
  bear: () => sitting(face('bear'), { fur: '#855b52', limbs: '#6d4840', belly: '#b99277', soles: '#f2a258' }),
  'polar-bear': () =>
    standing(
      face('polar-bear'),
      { fur: '#e3eef3', shade: '#a9c8d6', belly: 'white', paws: '#c5dbe4' },
      dot(103, 72, 7, '#c5dbe4'),
    ),
  panda: () =>
    sitting(
      face('panda'),
      { fur: 'white', limbs: '#4d4d4d', belly: '#f0f0f0', soles: '#fda4a5', rim: '#4d4d4d' },
      line('M98 102L112 52', '#6fbf3b', 5),
      oval(118, 48, 10, 4, '#4c9a2a', -35),
      oval(109, 42, 10, 4, '#6fbf3b', 80),
      oval(117, 68, 9, 3.5, '#6fbf3b', -15),
    ),
  koala: () =>
    sitting(face('koala'), { fur: '#a8a8a8', limbs: '#878787', belly: '#e6e6e6', soles: '#ffb3b8' }),
  hamster: () => [
    oval(64, 86, 40, 35, '#f2a258'),
    oval(64, 94, 26, 26, '#ffd3b0'),
    pair(oval(42, 120, 11, 5, '#ffa6a6')),
    placed(22, 0, 0.656, face('hamster')),
    path('M64 80C76 92 73 104 64 104S52 92 64 80Z', '#5d4a42'),
    line('M64 86V100', '#e6d8c8', 1.5),
    pair(oval(52, 94, 7, 4.5, '#ffa6a6', 20)),
  ],
  frog: () => [
    pair(oval(28, 96, 14, 24, '#8fb014', -30)),
    pair(line('M32 116L10 112M32 116L12 121M32 116L22 124', '#8fb014', 6)),
    oval(64, 88, 29, 30, '#b7d019'),
    oval(64, 94, 17, 21, '#eef5b0'),
    pair(line('M42 82Q42 100 50 116L42 123M50 116V124M50 116L57 123', '#a3c014', 6)),
    placed(24, 2, 0.625, face('frog')),
  ],
  hen: () => [
    line('M58 102V120M50 122L58 119L64 122M76 102V120M68 122L76 119L82 122', '#f5a800', 4),
    oval(110, 50, 10, 22, '#a85a2a', 20),
    oval(112, 64, 8, 17, '#8d4820', 50),
    dot(28, 18, 7, '#f44336'),
    dot(38, 14, 8, '#f44336'),
    dot(47, 20, 6, '#f44336'),
    path('M18 40C18 14 54 14 56 40Q60 60 82 56Q98 52 106 44C118 84 98 108 66 108S14 86 18 40Z', '#d9843f'),
    path('M46 70Q70 62 96 68Q94 76 88 78Q90 86 80 87C72 100 44 94 46 70Z', '#a85a2a'),
    oval(19, 53, 5, 8, '#f44336'),
    rimmed('M20 35L6 42L20 46Z', '#fbbb02', '#fbbb02', 2),
    oval(31, 35, 3, 4, INK),
  ],
  shell: () => scallop('#ffb07c', '#f07f4f', '#ffe0c8'),
  starfish: () => [
    rimmed(ringOfCorners([54, 23, 54, 23, 54, 23, 54, 23, 54, 23]), '#ff7a59', '#ff7a59', 14),
    times(5, (arm) => turned(arm * 72, dot(64, 20, 3, '#ffd9b8'), dot(64, 33, 3, '#ffd9b8'))),
    pair(oval(56, 60, 3, 4, INK)),
    line('M57 71Q64 78 71 71', INK, 2.5),
  ],
  dragonfly: () => [
    pair(oval(33, 36, 30, 9, '#8fd8f5', 14), oval(36, 58, 27, 8, '#b5e6fa', -14)),
    pair(line('M60 43L12 31M60 52L18 62', '#55b4dd', 1.5)),
    line('M64 54V120', '#e5432e', 8),
    line('M61 74H67M61 86H67M61 98H67M61 110H67', '#a82615', 2),
    oval(64, 45, 8, 15, '#f4603f'),
    dot(64, 24, 9, '#e5432e'),
    pair(dot(57, 19, 6.5, 'white'), dot(57, 18, 3.5, INK)),
    line('M61 28Q64 30 67 28', ORANGE, 1.5),
  ],
};
