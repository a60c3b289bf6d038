// The catalogue: one card for each game, showing a moment of its play.
import {
  BRIGHT,
  ball,
  balloon,
  canvas,
  card,
  cycle,
  framed,
  grid,
  grounded,
  haze,
  icon,
  labelled,
  line,
  panel,
  path,
  plate,
  pointingFinger,
  polar,
  rect,
  row,
  scene,
  scenery,
  star,
  symbol,
  times,
} from '../kit/draw.js';
import { FOX, JUMPING, figure } from '../families/heroes.js';
import { creatureFrames } from '../families/physics/creatures.js';
import { coin } from '../families/physics/coins.js';
import { LANDS, ground } from '../families/physics/terrain.js';
import { ENEMIES, HERO, portrait } from '../families/physics/big_fish/pictures.js';
import { hero as bouncer, spring, turf } from '../families/physics/bouncing_ball/pictures.js';
import { hamster, home, piecePicture } from '../families/physics/remove_blocks/pictures.js';

// Four cards fill the window. Their pictures are drawn on a sheet of PICTURE's size.
const CARD = { width: 292, height: 440, fill: true };
const PICTURE = { width: 248, height: 326 };
const MIDDLE = PICTURE.width / 2;

// [name, colour of the card, theme behind the picture, the picture's layers]
const GAMES = [
  ['数字乐园', 'blue', 'meadow', numberBalloons],
  ['看图识物', 'red', 'savanna', pictureCard],
  ['气球挑战', 'green', 'sky', balloonChallenge],
  ['记忆翻牌', 'purple', 'pattern', memoryPairs],
  ['巧填方块', 'orange', 'candy', polyominoes],
  ['弹跳小球', 'teal', 'mountains', bouncingBall],
  ['圆环叠塔', 'pink', 'desert', ringTower],
  ['大鱼吃小鱼', 'blue', 'sea', bigEatsSmall],
  ['拆方块', 'yellow', 'autumn', blockStack],
  ['小狐狸冒险', 'green', 'meadow', platformer],
  ['连线成环', 'purple', 'space', lineLoop],
  ['推推方块', 'red', 'beach', shiftingBlocks],
  ['找影子', 'teal', 'meadow', silhouettes],
  ['快乐拼图', 'orange', 'pattern', jigsaw],
  ['记忆换图', 'pink', 'pattern', tileSwap],
];

export default function (assets) {
  assets.picture('gatebg.png', background());
  const cards = GAMES.map(([name, colour, theme, draw]) => {
    const backdrop = scenery(theme, { seed: name, veil: 0.12 }).cover(PICTURE.width, PICTURE.height);
    return card(backdrop.with(draw()), name, colour, CARD);
  });
  assets.frames('gate', cards);
}

/** The cards cover all but the top third, so the rides stand on a high horizon. */
function background() {
  return scenery('meadow', { seed: 'catalogue', horizon: 0.36 }).with(
    grounded(icon('castle', 136), 150, 186),
    grounded(icon('circus-tent', 104), 300, 186),
    grounded(icon('carousel-horse', 84), 480, 186),
    grounded(icon('ferris-wheel', 146), 620, 188),
  );
}

function numberBalloons() {
  const numbered = (number, colour) => balloon(colour, number, { width: 96, string: 0.7 });
  return [
    numbered(2, 'yellow').at(MIDDLE, 122),
    numbered(1, 'red').at(62, 212),
    numbered(3, 'green').at(186, 220),
  ];
}

function pictureCard() {
  return [grounded(icon('elephant', 190), MIDDLE, 244), labelled('大象', 140, 60, 'cream').at(MIDDLE, 280)];
}

function balloonChallenge() {
  const places = [[56, 96], [192, 104], [124, 150], [52, 232]]; // prettier-ignore
  return [
    places.map((place, i) => balloon(cycle(BRIGHT, i + 3), star(50), { width: 78 }).at(...place)),
    icon('alarm-clock', 92).outline().at(182, 260),
  ];
}

function memoryPairs() {
  const faceUp = panel(98, 124, 'orange').with(icon('strawberry', 66));
  const faceDown = labelled('?', 98, 124, 'blue');
  return grid([faceUp, faceDown, faceDown, faceUp], 2, { gap: 14 });
}

/** A picture of small plates from rows of letters, each the initial of a colour; "." is an empty cell. */
function mosaic(rows, size) {
  const colourOf = (initial) => BRIGHT.find((colour) => colour.startsWith(initial));
  const cell = (initial) => (colourOf(initial) ? plate(size, size, colourOf(initial)) : canvas(size, size));
  return grid([...rows.join('')].map(cell), rows[0].length, { gap: 0 });
}

function polyominoes() {
  return [
    panel(212, 214, 'brown')
      .with(mosaic(['r..g', 'rr.g', 'rbgg', 'bbbp'], 45))
      .at(MIDDLE, 208),
    mosaic(['yy', '.y'], 45).rotate(10).at(136, 72),
  ];
}

function bouncingBall() {
  const blocks = (...drawings) => row(drawings, { gap: 0 }).scale(0.75);
  return [
    line('M72 250Q74 90 130 104T206 196', 'orange', 7, { dash: [1, 14] }),
    blocks(turf(), spring()).at(56, 284),
    blocks(turf(), turf()).at(194, 236),
    bouncer().fit(88).rotate(12).at(112, 104),
    star(58).at(200, 176),
  ];
}

function ringTower() {
  const ring = (width, colour) => plate(width, 38, colour, { radius: 19 });
  return [
    rect(16, 190, ['#dca76c', 'brown'], { radius: 8 }).on(MIDDLE, 290),
    plate(224, 30, 'brown').on(MIDDLE, 308),
    ['blue', 'green', 'yellow', 'orange'].map((colour, i) =>
      ring(196 - i * 32, colour).on(MIDDLE, 282 - i * 34),
    ),
    ring(72, 'red')
      .rotate(-14)
      .at(MIDDLE + 12, 66),
  ];
}

function bigEatsSmall() {
  return [
    portrait(ENEMIES.at(-1)).fit(160).flip().at(150, 66),
    portrait(HERO).fit(140).at(86, 186),
    [[192, 190], [216, 148], [208, 238]].map((place) => portrait(ENEMIES[0]).at(...place)), // prettier-ignore
  ];
}

function blockStack() {
  const piece = (kind, width, height) => piecePicture({ kind, width, height });
  return [
    [52, 196].map((x) => piece('staticbox', 40, 120).on(x, 322)),
    home().fit(90).on(MIDDLE, 318),
    piece('delbox', 190, 44).at(MIDDLE, 156),
    hamster({ awake: true }).fit(108).on(MIDDLE, 134),
    pointingFinger(70).rotate(-30).at(196, 186),
  ];
}

function platformer() {
  const turf = (x, y, open) => ground(LANDS.meadow, open).fit(63).from(x, y);
  return [
    times(3, (i) => turf(62 * i, 270, { top: true })),
    [turf(186, 270), turf(186, 208, { top: true, left: true })],
    creatureFrames('snail', 1)[0].fit(72).on(140, 278),
    figure(FOX, JUMPING).fit(150).outline(3).at(72, 150),
    [[136, 66], [184, 84], [216, 128]].map((place) => coin(40).at(...place)), // prettier-ignore
  ];
}

function lineLoop() {
  const points = times(6, (i) => polar(MIDDLE, 156, i % 2 ? 84 : 106, i * 60));
  return [
    line(points, '#7fe8ff', 16, { opacity: 0.35 }),
    line(points, 'white', 6),
    line([points.at(-1), points[0]], 'white', 6, { dash: [1, 13] }),
    points.map((point, i) => [
      haze(76, 76, 'white', 0.5).at(...point),
      ball(40, cycle(BRIGHT, i)).at(...point),
    ]),
  ];
}

function shiftingBlocks() {
  const arrow = (name) => symbol(name, 44, 'orange').outline(4);
  return [
    panel(200, 204, 'navy').at(112, 176),
    ['rrr', 'yyy', 'bbb'].map((cells, i) => mosaic([cells], 56).at(i === 1 ? 134 : 112, 118 + i * 56)),
    arrow('forward').at(218, 174),
    arrow('down').at(56, 46),
  ];
}

function silhouettes() {
  const rabbit = icon('rabbit', 118);
  return [
    panel(140, 150).with(rabbit.silhouette()).at(164, 90),
    line('M56 170Q44 110 86 92', 'orange', 7, { dash: [1, 14] }),
    grounded(rabbit.scale(1.15), 84, 310),
  ];
}

function jigsaw() {
  const picture = scene({ setting: 'farm', figure: 'cow', figureSize: 0.72, width: 210, height: 210 });
  const outline = 'M105 0H210V105H170C186 137 130 137 146 105H105V64C73 80 73 24 105 40Z';
  const seams = 'M0 105H40C24 73 80 73 64 105H105V146C137 130 137 186 105 170V210';
  const piece = picture
    .clip(path(outline, 'white'))
    .with(line(outline, 'white', 4))
    .trim();
  const board = picture.with(path(outline, '#f3e2bd'), line(outline + seams, 'white', 3));
  return [framed(board, 226, 232, 'green').at(MIDDLE, 200), piece.shadow().scale(0.9).rotate(12).at(160, 70)];
}

function tileSwap() {
  const picture = scene({ setting: 'town', figure: 'bus', figureSize: 0.86, width: 204, height: 204 });
  const part = (index) => picture.crop((index % 2) * 102, Math.floor(index / 2) * 102, 102, 102).rounded(10);
  const swap = row([symbol('back', 40, 'orange'), symbol('forward', 40, 'orange')], { gap: -10 }).outline(4);
  return [
    panel(236, 240, 'purple')
      .with(grid([0, 1, 3, 2].map(part), 2, { gap: 4 }))
      .at(MIDDLE, 140),
    swap.at(MIDDLE, 286),
  ];
}
