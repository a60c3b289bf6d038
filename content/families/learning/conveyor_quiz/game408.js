// The conveyor-belt quiz, set in a toy workshop.
import {
  BRIGHT,
  VIEW,
  banner,
  canvas,
  circle,
  column,
  confetti,
  counterPlate,
  crossMark,
  cycle,
  fade,
  grounded,
  icon,
  labelled,
  lettering,
  line,
  panel,
  plate,
  polygon,
  range,
  rect,
  row,
  symbol,
  textButton,
  tickMark,
  times,
  titleBanner,
} from '../../../kit/draw.js';
import { effect, mandarin, music, pause, sequence } from '../../../kit/sound/index.js';
import { word } from '../../../words/index.js';
import { boardsOf } from './boards.js';

const GATES = 8;
const QUESTIONS_PER_GATE = 30;
const BELT_FRAMES = 5;
const RESULT_SCALE = 0.85;
const GATE_TOYS = [
  'teddy-bear',
  'automobile',
  'drum',
  'locomotive',
  'kite',
  'helicopter',
  'sailboat',
  'rocket',
];

export default function (assets) {
  addGateGrid(assets);
  addPlayPictures(assets);
  addResults(assets);
  addSounds(assets);
  addQuestions(assets);
}

function gear(size, colour) {
  const teeth = times(4, (i) =>
    rect(100, 20, colour, { radius: 5 })
      .at(50, 50)
      .turned(i * 45, 50, 50),
  );
  return canvas(100, 100, teeth, circle(78, colour), circle(30, 'white', { opacity: 0.75 })).fit(size);
}

function pipe(route) {
  return [line(route, '#4f93b8', 22), line(route, '#8fcbe6', 15), line(route, '#d5f0fb', 3).moved(-2, -3)];
}

/** The workshop's wall and floor, with a robot in the corner. */
function workshop() {
  const brick = (i) => rect(62, 24, 'white', { radius: 5, opacity: 0.22 }).at((i * 173) % 800, 20 + i * 17);
  return canvas(
    VIEW.width,
    VIEW.height,
    rect(VIEW.width, VIEW.height, ['#8fdcec', '#d4f5ee']),
    times(22, brick),
    pipe(
      'M-10 84H30Q56 84 56 58V48Q56 24 80 24H620Q646 24 646 50V70Q646 110 690 110H750Q780 110 780 140V420',
    ),
    gear(92, '#ffc94d').at(22, 150),
    gear(58, '#ff9483').at(716, 164),
    gear(42, '#cda5ff').at(742, 206),
    rect(VIEW.width, 76, ['#f0c389', '#d59a5c']).from(0, 404),
    rect(VIEW.width, 14, fade('ink', 0.25)).from(0, 404),
    titleBanner('答题工厂', 'orange', { x: 360 }),
    grounded(word('robot').picture(104, 140), 738, 416),
  );
}

/** A belt winds under the gates, from the first to the last. */
function gateGridBackground() {
  const route = 'M160 192V326H320V182H480V326H640V192';
  const toys = ['teddy-bear', 'wrapped-gift', 'locomotive', 'drum', 'automobile'];
  return workshop().with(
    line(route, 'yellow', 56),
    line(route, '#56648a', 44),
    toys.map((toy, i) => grounded(icon(toy, 62), 110 + i * 125, 462)),
  );
}

/** Each frame moves the slats a fifth of their spacing to the left. */
function belt(frame) {
  const spacing = 40;
  const shift = (frame * spacing) / BELT_FRAMES;
  const chevron = [[10, 0], [18, 0], [8, 24], [18, 48], [10, 48], [0, 24]]; // prettier-ignore
  const slat = (i) => polygon(chevron, '#aab6c9').moved(i * spacing - shift, 6);
  const rivet = (i) => circle(4, '#b9740a').at(20 + i * spacing, 56);
  return canvas(
    VIEW.width,
    60,
    rect(VIEW.width, 60, ['#dbe2ec', '#b9c4d4']),
    times(21, slat),
    rect(VIEW.width, 5, 'yellow').from(0, 0),
    rect(VIEW.width, 8, 'yellow').from(0, 52),
    times(20, rivet),
  ).rounded(0);
}

function gatePlate(gate, colour, sign) {
  const number = lettering(gate, { size: 52, outline: colour });
  return labelled(row([number, sign], { gap: 2 }), 112, 108, colour);
}

function startPicture(gate) {
  const rule = column(
    [
      lettering(`一共${QUESTIONS_PER_GATE}道题`, { size: 34 }),
      lettering(`答对${2 * gate + 12}道就过关`, { size: 38, colour: '#d9401f' }),
    ],
    { gap: 20 },
  );
  return canvas(
    560,
    330,
    panel(560, 284, cycle(BRIGHT, gate - 1)).from(0, 46),
    banner(`第${gate}关`, 'red', { width: 360, height: 96 }).at(280, 50),
    icon(GATE_TOYS[gate - 1], 120).at(106, 196),
    rule.at(350, 196),
  );
}

/**
 * Drawn at the size at which it is seen, centred on (400, 312) of the window. The game writes its two numbers
 * right of the captions, and puts its buttons on the lower edge.
 */
function resultPicture(heading, colour, sign, festive) {
  const caption = (text, y) => lettering(text, { size: 28, outline: 'navy' }).at(214, y, [1, 0.5]);
  const board = rect(360, 290, ['#4a63b8', '#26336e'], { radius: 34, stroke: 'white', strokeWidth: 6 });
  return canvas(
    420,
    520,
    board.from(30, 104),
    festive && confetti(420, 130).from(0, 0),
    sign.fit(96).at(210, 64),
    banner(heading, colour, { width: 420, height: 84 }).at(210, 154),
    caption('过关需要', 236),
    caption('你答对了', 279),
    [236, 279].map((y) => lettering('题', { size: 28, outline: 'navy' }).at(302, y)),
  ).scale(1 / RESULT_SCALE);
}

function addGateGrid(assets) {
  assets.picture('game408_gatebg.png', gateGridBackground());
  for (const gate of range(1, GATES)) {
    const toy = icon(GATE_TOYS[gate - 1], 52);
    assets.picture(`game408_gateicon_${gate}.png`, gatePlate(gate, cycle(BRIGHT, gate - 1), toy));
    // The first gate is never locked.
    if (gate > 1)
      assets.picture(`game408_gateicon_close_${gate}.png`, gatePlate(gate, 'grey', icon('locked', 44)));
  }
  for (const direction of ['up', 'down', 'right']) {
    assets.picture(`game408_direction_${direction}.png`, symbol(direction, 52, 'orange').outline(4));
  }
}

function addPlayPictures(assets) {
  const slot = rect(92, 72, ['#fff0b8', '#fffbe8'], {
    radius: 16,
    stroke: 'orange',
    strokeWidth: 4,
    dash: [10, 7],
  });
  const timeUp = textButton('时间到', 'orange', { width: 440, height: 140, sign: icon('alarm-clock') });
  const questionBoard = panel(650, 250, 'blue', { radius: 26 });
  assets.picture('game408_gamebg.png', workshop().with(questionBoard.from(28, 156)));
  assets.frames('game408_csd', times(BELT_FRAMES, belt));
  for (const gate of range(1, GATES)) assets.picture(`game408_start_game_${gate}.png`, startPicture(gate));
  assets.picture('game408_game_total.png', counterPlate(icon('memo'), 290, 78));
  assets.picture('game408_game_right.png', counterPlate(tickMark(88), 290, 78));
  assets.picture('game408_game_time.png', counterPlate(icon('alarm-clock'), 210, 78));
  assets.picture('game408_target_font_bg.png', slot);
  assets.picture('game408_select_font_bg.png', plate(60, 66, '#23479e', { radius: 12 }));
  assets.picture('game408_answer_right.png', tickMark(170));
  assets.picture('game408_answer_wrong.png', crossMark(170));
  assets.picture('game408_timeup.png', timeUp);
  assets.picture('game408_point_1.png', lettering('+1', { size: 130, outline: 'green' }));
  assets.picture('game408_point_0.png', lettering('+0', { size: 130, outline: 'grey' }));
}

function addResults(assets) {
  assets.picture('game408_result_success.png', resultPicture('过关啦！', 'red', icon('glowing-star'), true));
  assets.picture('game408_result_finish.png', resultPicture('全部通关！', 'purple', icon('trophy'), true));
  assets.picture(
    'game408_result_fail.png',
    resultPicture('再试一次吧', 'blue', word('robot').picture(), false),
  );
  assets.picture(
    'game408_btn_retry.png',
    textButton('再来', 'orange', { width: 180, height: 72, sign: 'retry' }),
  );
  assets.picture(
    'game408_btn_start.png',
    textButton('下一关', 'green', { width: 180, height: 72, sign: 'play' }),
  );
}

function addSounds(assets) {
  const cheer = (name, words) => sequence(effect(name), pause(0.1), mandarin(words));
  assets.sound('bgmusic_game408_gate.mp3', music('schoolDay', { lead: 'accordion', style: 'bounce' }));
  assets.sound('bgmusic_game408.mp3', music('londonBridge', { lead: 'marimba' }));
  assets.sound(
    'game408_gateinfo.mp3',
    mandarin('点一点传送带上的方块，把答案填进空格里。', { maxSeconds: 5 }),
  );
  assets.sound('game408_ticking_clock.mp3', effect('tock'));
  assets.sound('game408_change.mp3', effect('whoosh'));
  assets.sound('game408_wrong.mp3', effect('refuse'));
  assets.sound('game408_answer_right.mp3', effect('right'));
  assets.sound('game408_answer_wrong.mp3', effect('wrong'));
  assets.sound('game408_gate_success.mp3', cheer('fanfare', '过关啦，你真棒！'));
  assets.sound('game408_gate_fail.mp3', cheer('lose', '没关系，再试一次吧。'));
}

function addQuestions(assets) {
  range(1, GATES)
    .flatMap(boardsOf)
    .forEach(({ text, parts, tiles }, index) => {
      const question = index + 1;
      assets.text(`game408_q_${question}`, text);
      assets.text(`game408_an_${question}`, parts.length);
      parts.forEach((part, k) => assets.text(`game408_af_${question}_${k + 1}`, part));
      tiles.forEach((tile, k) => assets.text(`game408_sf_${question}_${k + 1}`, tile));
    });
}
