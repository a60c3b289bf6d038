// The six number games.
import {
  BRIGHT,
  bunting,
  canvas,
  card,
  circle,
  crossMark,
  cycle,
  grid,
  grounded,
  icon,
  labelled,
  lettering,
  line,
  panel,
  plate,
  pointingFinger,
  range,
  rect,
  row,
  scenery,
  star,
  symbol,
  tickMark,
  times,
  titleBanner,
} from '../../../kit/draw.js';
import { effect, mandarin, music, sequence } from '../../../kit/sound/index.js';
import { word } from '../../../words/index.js';
import {
  BALLOON,
  addBalloons,
  addChallengeFrame,
  clockCloud,
  partyBalloon,
  trueOrFalseRule,
} from '../balloons.js';

// The rules know the colours by their place in this list, counted from 1.
const COLOURS = 'blue orange red pink yellow purple green'.split(' ').map((colour) => BALLOON[colour]);
const [TRUE_COLOUR, FALSE_COLOUR] = [COLOURS[7 - 1], COLOURS[3 - 1]];

const GAMES = [
  { name: '认数字', colour: 'red', theme: 'garden', picture: () => row([1, 2, 3].map(numeralCard)) },
  { name: '数气球', colour: 'blue', theme: 'meadow', picture: countingPicture },
  { name: '学加法', colour: 'green', theme: 'pattern', picture: () => chalked('1 + 2 = 3') },
  { name: '排大小', colour: 'purple', theme: 'mountains', picture: orderPicture },
  { name: '点五下', colour: 'orange', theme: 'beach', picture: fiveTapsPicture },
  { name: '对还是错', colour: 'pink', theme: 'candy', picture: trueOrFalsePicture },
];

const RULES = {
  1: '小朋友，点一点数字，听听它是几！',
  2: '数一数，有几个气球？再点一点下面正确的数字！',
  '4_1': '按照数字从小到大的顺序，把气球一个一个点破！',
  '4_2': '现在，按照数字从大到小的顺序，把气球点破！',
  5: '10秒内，每个气球点五下，不多不少！',
  6: trueOrFalseRule(TRUE_COLOUR.name, FALSE_COLOUR.name, '一分钟'),
};

export default function (assets) {
  addBalloons(assets, 580, COLOURS, 196);
  addChallengeFrame(assets, 580, { won: '你真棒！', failed: '再想一想' });
  assets.frames('game580_button', GAMES.map(hubButton));
  assets.frames('game580_obj', range(0, 9).map(numeralCard));
  assets.picture('game580_game3_gate_listbg.png', sumRow('orange'));
  assets.picture('game580_game3_gate_listbg_light.png', sumRow('yellow'));
  for (const [name, picture] of Object.entries(BACKGROUNDS)) assets.picture(`game580_${name}.png`, picture);
  addSounds(assets);
}

function addSounds(assets) {
  const say = (name, text) => assets.sound(`game580_${name}.mp3`, mandarin(text));
  for (const [game, rule] of Object.entries(RULES)) say(`ask${game}`, rule);
  for (const numeral of range(0, 9)) say(`obj${numeral + 1}`, String(numeral));
  for (const number of range(1, 18)) say(number, String(number));
  say('jiashang', '加上');
  say('dengyu', '等于');
  say('start', '开始！');
  say('nizhenbang', '你真棒！');
  say('dongdongnaojingo', '动动脑筋，再想想！');
  assets.sound('game580_zhenbangdaduile.mp3', sequence(effect('right'), mandarin('真棒，答对了！')));
  assets.sound('game580_boon.mp3', effect('pop'));
  assets.sound('game580_bad.mp3', effect('minus'));
  assets.sound('bgmusic_game580_gate.mp3', music('hopscotch'));
}

/** The numeral, over as many dots. */
function numeralCard(numeral) {
  const colour = cycle(BRIGHT, numeral + 7);
  const dot = (i) => circle(15, i < numeral ? colour : '#eee3cc');
  const dots = rect(104, 44, 'cream', { radius: 12 }).with(grid(times(10, dot), 5, { gap: 4 }));
  return plate(128, 164, colour, { radius: 26 }).with(
    lettering(numeral, { size: 104, outline: colour, weight: 0.05 }).within(90, 88).at(64, 55),
    dots.at(64, 123),
  );
}

// The hub's buttons.

function hubButton({ name, colour, theme, picture }) {
  const view = scenery(theme, { seed: name, width: 640, height: 340, veil: 0.25 });
  return card(view.with(picture().fit(540, 290)), name, colour, { width: 740, height: 580, fill: true });
}

function numbered(colour, number, height) {
  return partyBalloon(colour, height).with(
    lettering(number, { size: height * 0.5, weight: 0.04 }).at(height * 0.425, height * 0.44),
  );
}

function chalked(text) {
  return panel(420, 200, 'brown', { fill: ['#3c8a68', '#2c7355'], border: 12 }).with(
    lettering(text, { size: 84, colour: 'white', weight: 0.03 }).within(350, 120),
  );
}

function countingPicture() {
  const question = lettering('?', { size: 150, outline: 'blue', weight: 0.05 });
  return row([
    ...[BALLOON.red, BALLOON.yellow, BALLOON.purple].map((colour) => partyBalloon(colour, 150)),
    question,
  ]);
}

function orderPicture() {
  const balloons = [
    numbered(BALLOON.pink, 2, 110),
    numbered(BALLOON.yellow, 5, 150),
    numbered(BALLOON.green, 8, 190),
  ];
  return row(balloons, { align: 1 });
}

function fiveTapsPicture() {
  const finger = pointingFinger(120);
  return row([numbered(BALLOON.blue, 5, 180), finger, numbered(BALLOON.pink, 5, 180)], { align: 1 });
}

function trueOrFalsePicture() {
  const sum = labelled('2+2=5', 230, 100, 'cream');
  return row([tickMark(120), sum, crossMark(120)]);
}

/** A little blackboard on an easel; the game writes the sum in its middle, in white. */
function sumRow(frame) {
  return canvas(
    340,
    440,
    line('M110 300L70 430M230 300L270 430M92 376H248', 'brown', 16),
    icon('owl', 130).on(170, 122),
    panel(340, 220, frame, { fill: ['#3c8a68', '#2c7355'], border: 12 }).at(170, 222),
    star(46).rotate(-15).at(32, 122),
  );
}

// Backgrounds, each drawn round the places of its game.

/** Three balloons that grow or shrink along an arrow, for children who cannot read the heading. */
function orderHint(numbers) {
  const arrow = symbol('forward', 22, 'orange');
  const balloons = numbers.map((number) => numbered(BALLOON.orange, number, 26 + 11 * number));
  const hint = row([balloons[0], arrow, balloons[1], arrow, balloons[2]], { gap: 4 });
  return panel(206, 84).with(hint).at(116, 54);
}

const land = (theme, options) => scenery(theme, { seed: 580, ...options });
const animal = (id, size, x, y) => grounded(word(id).picture(size), x, y);
const facingRight = (id, size, x, y) => grounded(word(id).picture(size).flip(), x, y);

const BACKGROUNDS = {
  gatebg: land('savanna', { time: 'morning' }).with(titleBanner('数字乐园', 'blue')),
  gamebg: land('garden').with(
    line('M220 380V440M580 380V440', 'brown', 18),
    panel(490, 266, 'orange').at(400, 273),
    titleBanner('认一认数字', 'red'),
    facingRight('giraffe', 210, 76, 450),
    animal('rabbit', 110, 720, 450),
  ),
  gamebg2: land('meadow', { horizon: 0.74, veil: 0.2 }).with(
    titleBanner('有几个气球？', 'blue'),
    facingRight('elephant', 130, 86, 456),
    animal('monkey', 104, 716, 456),
  ),
  game3_gate: land('room').with(titleBanner('学加法', 'green')),
  gamebg3: land('pattern', { colour: 'yellow' }).with(
    bunting(800).from(0, 0),
    panel(780, 330, 'brown', { fill: ['#35805f', '#27684c'], border: 10 }).at(400, 284),
    line('M190 344H610', 'white', 2, { dash: [10, 10], opacity: 0.4 }),
    icon('owl', 84).on(120, 126),
    titleBanner('学加法', 'green', { y: 74 }),
  ),
  gamebg4: land('mountains', { veil: 0.3 }).with(titleBanner('从小到大', 'purple'), orderHint([1, 2, 3])),
  gamebg4_2: land('snow', { veil: 0.15 }).with(titleBanner('从大到小', 'teal'), orderHint([3, 2, 1])),
  gamebg5: land('beach', { veil: 0.3 }).with(
    titleBanner('每个点五下', 'orange'),
    clockCloud(),
    [240, 560].map((x) => panel(96, 62).at(x, 400)),
    animal('crab', 72, 400, 452),
  ),
  gamebg6: land('candy', { veil: 0.25 }).with(
    titleBanner('对还是错', 'pink'),
    clockCloud(),
    panel(540, 110, 'pink').at(470, 218),
    symbol('tick', 58, 'green').outline().at(194, 352),
    symbol('close', 54, 'red').outline().at(606, 352),
  ),
};
