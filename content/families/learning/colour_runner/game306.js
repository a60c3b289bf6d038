// The colour runner: a boy on a road through a land of one colour, and the paint monsters that come to meet him.
import {
  NAVY_FILL,
  VIEW,
  banner,
  canvas,
  circle,
  curve,
  haze,
  icon,
  lettering,
  line,
  mix,
  panel,
  path,
  plate,
  polar,
  polygon,
  radial,
  rect,
  row,
  scenery,
  shade,
  starPoints,
  textButton,
  tile,
  times,
  tone,
} from '../../../kit/draw.js';
import { effect, mandarin, pause, sequence } from '../../../kit/sound/index.js';
import { word } from '../../../words/index.js';
import { BOY, INK, figure, stride } from '../../heroes.js';

/** Each colour as [its word, its paint, things that have it]. */
const COLOURS = [
  ['red', '#f0352b', ['red-apple', 'strawberry', 'cherries']],
  ['blue', '#2385f0', ['blueberries', 'whale', 'droplet']],
  ['yellow', '#ffd21f', ['banana', 'lemon', 'star']],
  ['green', '#3cb43a', ['broccoli', 'green-apple', 'four-leaf-clover']],
  ['purple', '#9a4fe0', ['grapes', 'eggplant', 'purple-heart']],
];

/** By the number in the picture's name: the more monsters a wave has, the lower they are. 1 is the caterpillar. */
const MONSTER_SIZES = { 2: [64, 57], 3: [88, 88], 5: [108, 108] };

// From the top of the view.
const ROAD_TOP = 176;
const TRAY_TOP = 380;

export default function (assets) {
  addColours(assets);
  addStart(assets);
  addResult(assets);
}

/** The dark strip under the buttons, on which each of them shows, whatever the colour of the land. */
function tray() {
  const height = VIEW.height - TRAY_TOP;
  return rect(VIEW.width, height, NAVY_FILL)
    .with(rect(VIEW.width, 4, 'white').from(0, 0))
    .from(0, TRAY_TOP);
}

/**
 * A road through a town, all seen in the land's colour: tinted, not flooded, so that the colour is plain and the
 * picture stays calm for a whole run. The road is paler still, so that the paint monsters stand out on it.
 */
function land(paint, things, seed) {
  const town = scenery('town', { seed, width: VIEW.width, height: 400, horizon: 0.36 }).tint(paint, 0.4);
  const floating = (thing, i) => icon(thing, 54).outline(3).at([70, 220, 610][i], [56, 76, 80][i]);
  const road = rect(VIEW.width + 20, 188, [mix('#f4efe6', paint, 0.22), mix('#e6ddd0', paint, 0.3)], {
    stroke: 'white',
    strokeWidth: 5,
  });
  return canvas(
    VIEW.width,
    VIEW.height,
    town.from(0, 0),
    things.map(floating),
    road.at(400, ROAD_TOP, [0.5, 0]),
    line(`M10 ${ROAD_TOP + 94}H800`, 'white', 6, { dash: [40, 46], opacity: 0.6 }),
    tray(),
  );
}

function monsterFace() {
  const eye = circle(24, 'white', { stroke: INK, strokeWidth: 2 }).with(circle(11, INK).at(9, 13));
  return canvas(50, 40, eye.at(12, 12), eye.at(38, 12), path('M13 29Q24 48 36 29Z', INK));
}

/** A prickly ball of paint, looking left. Its white rim sets it off from every background. */
function monster(paint, [width, height]) {
  const { light, main, dark } = tone(paint);
  const fur = radial([light, main, main], { x: 0.4, y: 0.3, radius: 0.7 });
  const body = canvas(100, 100, polygon(starPoints(50, 50, 49, 40, 14), fur, { stroke: dark }));
  const face = monsterFace().fit(width * 0.56, height * 0.56);
  return body
    .stretch(width - 8, height - 8)
    .with(face.at(width * 0.42, (height - 8) * 0.5))
    .outline(3);
}

/** The monster of a wave of four, whose lanes are too low for a ball. */
function caterpillar(paint) {
  const { light, main, dark } = tone(paint);
  const segment = (size) => circle(size, [light, main, main], { stroke: dark, strokeWidth: 1.5 });
  return canvas(
    104,
    24,
    times(5, (i) => segment(19 + i).at(94 - i * 15, 12)),
    segment(24).stretch(30, 24).with(monsterFace().fit(21)).at(15, 12),
  )
    .outline(2)
    .within(108, 28);
}

/** The game squeezes it more and more, so it carries only a splash, which looks right in any proportions. */
function colourButton(paint) {
  const rim = times(17, (i) => polar(50, 50, i % 2 ? 27 : 46, i * 22.5));
  const splash = canvas(100, 100, path(`${curve(rim)}Z`, 'white', { opacity: 0.55 }));
  return plate(384, 136, paint, { radius: 44 }).with(splash.stretch(130, 96).at(192, 64));
}

function addColours(assets) {
  assets.picture('game306_color0_bg.png', land('#d9bfa6', ['artist-palette', 'paintbrush', 'rainbow'], 306));
  COLOURS.forEach(([id, paint, things], i) => {
    const name = `game306_color${i + 1}`;
    assets.picture(`${name}_bg.png`, land(paint, things, 306 + i + 1));
    assets.picture(`${name}_button.png`, colourButton(paint));
    assets.picture(`${name}_ci_1.png`, caterpillar(paint));
    for (const [n, size] of Object.entries(MONSTER_SIZES))
      assets.picture(`${name}_ci_${n}.png`, monster(paint, size));
    assets.sound(`${name}.mp3`, word(id).chineseVoice);
  });
}

function addStart(assets) {
  const numbers = ['red', 'orange', 'blue'].map((colour, i) => tile(3 - i, colour, 150));
  assets.frames('game306_djs', [...numbers, lettering('开始！', { size: 110, outline: 'green' })]);
  const [, red] = COLOURS[0];
  const example = [
    monster(red, [72, 72]),
    lettering('点一样的颜色', { size: 50 }),
    colourButton(red).stretch(110, 66),
  ];
  assets.picture('game306_tishi.png', panel(620, 112, 'orange').with(row(example, { gap: 22 })));
  // The rule fills the three numbers, so that the last word falls on the last picture.
  const rule = mandarin('看看小怪物，点一样的颜色', { pace: 0.9, maxSeconds: 2.8 });
  assets.sound('game306_daojishi.mp3', sequence(rule, pause(0.25), mandarin('开始！')));

  const running = (pose) =>
    canvas(130, 170, haze(100, 20, 'navy', 0.35).at(60, 158), figure(BOY, pose).scale(1.22).on(65, 160));
  assets.frames('game306_choose_boy', stride(6, 1).map(running));
  assets.sound('game306_msg.mp3', effect('bubble'));
}

/** The game writes the two scores from x 464 on, with room for five digits, and puts its buttons on the tray. */
function resultPanel() {
  const caption = (sign, text, y) => [
    icon(sign, 44).at(226, y),
    lettering(text, { size: 36 }).at(264, y, [0, 0.5]),
  ];
  return canvas(
    VIEW.width,
    VIEW.height,
    shade(0.35),
    tray(),
    panel(520, 260, 'orange', { border: 9 }).at(400, 240),
    banner('跑得真棒！', 'red', { width: 380, height: 88 }).at(400, 118),
    row(
      COLOURS.map(([, paint]) => monster(paint, [52, 52])),
      { gap: 16 },
    ).at(400, 190),
    caption('star', '本次得分', 254),
    caption('trophy', '最高纪录', 317),
  );
}

function addResult(assets) {
  const button = (text, colour, sign) => textButton(text, colour, { width: 210, height: 74, sign });
  assets.picture('game306_resultbg.png', resultPanel());
  assets.picture('game306_button_back.png', button('返回', 'red', 'back'));
  assets.picture('game306_button_replay.png', button('再跑一次', 'green', 'retry'));
  assets.sound('game306_game_over.mp3', sequence(pause(0.4), effect('lose', { pitch: 3 })));
}
