// The eighteen puzzles of remove-the-blocks. Places are centres in view pixels, y up; the ground is
// 15 high. Sizes are in units of 40 pixels and tilts in degrees, anticlockwise.

export const UNIT = 40;

function box(kind) {
  return (size, x, y, tilt = 0) => {
    const [width, height] = size.split('x').map((units) => units * UNIT);
    return { kind, name: `${kind}_${size}`, x, y, width, height, tilt };
  };
}

const stone = box('staticbox'); // stays where it is
const jelly = box('delbox'); // stays where it is until it is tapped away
const plank = box('box'); // loose
const cake = box('cake'); // loose, and can be tapped away

function round(kind, name, size, x, y) {
  return { kind, name, x, y, width: size, height: size, tilt: 0 };
}

const ball = (units, x, y) => round('ball', `ball_${units}`, units * UNIT, x, y);
const hero = (x, y) => round('hero', 'hero', 60, x, y);
const home = (x, y) => round('home', 'home', 80, x, y);

export const levels = [
  // Tap the block and drop in.
  [hero(300, 350), jelly('2x1', 300, 300), stone('1x4', 220, 95), stone('1x4', 380, 95), home(300, 62)],
  // One shelf after another.
  [
    hero(400, 400),
    jelly('2x1', 400, 350),
    jelly('6x1', 400, 255),
    jelly('10x1', 400, 160),
    stone('2x1', 290, 35),
    stone('2x1', 510, 35),
    home(400, 62),
  ],
  // A slope: pull the stopper.
  [
    stone('10x1', 290, 220, -12),
    hero(165, 298),
    jelly('1x1.5', 216, 287, -12),
    stone('1x4', 760, 95),
    home(685, 62),
  ],
  // Cakes are loose: they sink when the one below goes.
  [
    stone('1x4', 338, 95),
    stone('1x4', 462, 95),
    stone('1x4', 338, 255),
    stone('1x4', 462, 255),
    home(400, 62),
    jelly('2x1', 400, 150),
    cake('2x1', 400, 191),
    cake('2x1', 400, 232),
    cake('2x1', 400, 273),
    cake('2x1', 400, 314),
    hero(400, 365),
  ],
  // Tip the table towards home.
  [
    stone('10x1', 360, 130),
    cake('1x2', 230, 191),
    cake('1x2', 490, 191),
    plank('8x0.5', 360, 242),
    hero(360, 283),
    stone('1x4', 765, 95),
    home(690, 62),
  ],
  // Dominoes.
  [
    stone('4x1', 95, 290, -25),
    ball(1.5, 80, 353),
    jelly('1x1', 122, 322, -25),
    stone('10x1', 380, 150),
    plank('0.5x2', 300, 211),
    plank('0.5x2', 355, 211),
    plank('0.5x2', 410, 211),
    plank('0.5x2', 465, 211),
    hero(535, 200),
    stone('1x4', 770, 95),
    home(690, 62),
  ],
  // Not every block should go: the bridge must stay.
  [
    stone('6x1', 170, 280, -14),
    hero(130, 342),
    jelly('1x1.5', 180, 329, -14),
    jelly('6x1', 410, 235),
    stone('6x1', 650, 235),
    stone('2x1', 750, 295, 90),
    stone('1x4', 270, 95),
    stone('1x4', 550, 95),
    home(675, 297),
  ],
  // A heavy ball gives a push.
  [
    stone('6x1', 170, 270, -20),
    ball(2, 130, 349),
    jelly('1x1.5', 184, 319, -20),
    jelly('10x1', 470, 190),
    hero(450, 240),
    stone('1x4', 780, 95),
    stone('1x4', 560, 90),
    home(700, 62),
  ],
  // Open the right trapdoor first.
  [
    stone('4x1', 110, 290, -18),
    hero(100, 346),
    jelly('1x1.5', 149, 330, -18),
    jelly('4x1', 270, 235),
    jelly('4x1', 430, 235),
    jelly('4x1', 590, 235),
    stone('1x4', 360, 95),
    stone('1x4', 530, 95),
    stone('1x1', 530, 195),
    home(450, 62),
  ],
  // Down the zigzag, but keep the lower slope.
  [
    stone('10x1', 330, 350, -8),
    hero(190, 421),
    jelly('1x1.5', 241, 413, -8),
    stone('1x4', 660, 335),
    jelly('10x1', 460, 200, 9),
    jelly('1x1.5', 330, 230, 9),
    stone('2x1', 290, 55, 90),
    stone('1x4', 40, 95),
    home(115, 62),
  ],
  // The catapult.
  [
    stone('1x1', 380, 35),
    plank('8x0.5', 380, 66),
    jelly('1x1', 250, 35),
    hero(250, 107),
    ball(3, 500, 400),
    jelly('2x1', 500, 320),
    home(270, 235),
  ],
  // Plug the hole before rolling.
  [
    stone('6x1', 150, 215, -16),
    hero(100, 282),
    jelly('1x1.5', 150, 267, -16),
    stone('2x1', 305, 160),
    stone('4x1', 430, 117),
    plank('4x1', 430, 351),
    jelly('2x1', 430, 310),
    stone('6x1', 635, 152),
    stone('1x4', 775, 212),
    home(700, 215),
  ],
  // The boulder bars the way, until it becomes the bridge.
  [
    stone('6x1', 150, 290, -20),
    hero(100, 361),
    jelly('1x1.5', 149, 343, -20),
    stone('4x1', 345, 215),
    ball(3, 488, 296),
    jelly('4x1', 505, 215),
    stone('2x1', 488, 90),
    stone('1x4', 406, 115),
    stone('1x4', 570, 115),
    stone('4x1', 670, 175),
    home(705, 237),
  ],
  // Lower the drawbridge.
  [
    stone('4x1', 90, 240, -20),
    hero(70, 301),
    jelly('1x1.5', 119, 283, -20),
    stone('2x1', 225, 160),
    stone('4x1', 265, 120),
    plank('0.5x8', 344, 291, -25),
    jelly('1x1', 410, 360, -25),
    stone('6x1', 660, 115),
    home(730, 177),
  ],
  // Tip the see-saw with the right weight.
  [
    stone('1x4', 360, 95),
    plank('12x0.5', 360, 186),
    jelly('1x4', 180, 95),
    jelly('1x4', 540, 95),
    hero(360, 227),
    cake('2x2', 180, 237),
    cake('2x2', 540, 237),
    stone('1x4', 780, 95),
    home(705, 62),
  ],
  // Wait until the hero is above home.
  [
    stone('4x1', 90, 290, -12),
    hero(70, 346),
    jelly('1x1.5', 121, 335, -12),
    jelly('16x1', 470, 235),
    stone('1x4', 400, 95),
    stone('1x4', 660, 95),
    stone('3x0.5', 445, 75, -40),
    stone('3x0.5', 615, 75, 40),
    home(530, 62),
  ],
  // Two holes, two plugs, and one plug that would bar the way.
  [
    stone('4x1', 90, 215, -22),
    hero(70, 278),
    jelly('1x1.5', 117, 259, -22),
    stone('1x1', 180, 160),
    stone('2x1', 244, 117),
    plank('2x1', 244, 351),
    jelly('2x1', 244, 310),
    stone('4x1', 368, 154),
    plank('2x1', 368, 351),
    jelly('2x1', 368, 310),
    stone('2x1', 492, 111),
    plank('2x1', 492, 351),
    jelly('2x1', 492, 310),
    stone('6x1', 656, 148),
    home(720, 210),
  ],
  // All together: a push, a plug and a second stopper.
  [
    stone('4x1', 190, 365, -20),
    ball(1.5, 175, 424),
    jelly('1x1', 219, 397, -20),
    stone('6x1', 390, 315),
    hero(400, 365),
    stone('1x4', 680, 290),
    stone('6x1', 560, 190, 14),
    jelly('1x1.5', 480, 222, 14),
    stone('4x1', 360, 97),
    plank('4x1', 360, 262),
    jelly('2x1', 360, 221),
    stone('6x1', 155, 132),
    home(90, 195),
  ],
];
