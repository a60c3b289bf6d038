// The picture-memory quiz, asked by an owl in an autumn wood.
import {
  VIEW,
  bitmapFont,
  canvas,
  column,
  counterPlate,
  crossMark,
  gateCounter,
  icon,
  lettering,
  lockedGateIcon,
  panel,
  plate,
  range,
  rect,
  scenery,
  seededRandom,
  shade,
  star,
  starredGateIcon,
  textButton,
  tickMark,
  tile,
  times,
  titleBanner,
} from '../../../kit/draw.js';
import { effect, mandarin, music, sequence } from '../../../kit/sound/index.js';
import { PICTURE, drawScene } from './pictures.js';
import { question } from './questions.js';
import { SCENES } from './scenes.js';

const LETTERS = ['A', 'B', 'C', 'D'];
const LETTER_COLOURS = ['red', 'orange', 'green', 'blue'];
const GATE_ICON = { width: 98, height: 88 };
const FRAME_SCALE = 0.92;

const wood = (options) => scenery('autumn', { seed: 304, time: 'sunset', ...options });
const darkBoard = (width, height) =>
  panel(width, height, 'brown', { fill: ['#2f6b58', '#1c4a40'], radius: 30 });

export default function (assets) {
  addGateGrid(assets);
  addLooking(assets);
  addAsking(assets);
  addReview(assets);
  addSounds(assets);
  addGates(assets);
}

function answerPlate(index) {
  const letter = tile(LETTERS[index], LETTER_COLOURS[index], 66);
  return plate(490, 84, 'cream', { radius: 30 }).with(letter.at(48, 41));
}

function questionBox() {
  const heading = lettering('想一想', { size: 46, outline: 'orange' });
  return canvas(440, 380, darkBoard(440, 250).from(0, 96), icon('owl', 116).on(84, 120), heading.at(260, 66));
}

/** The game puts the picture on the left, and three questions with their answers on the right. */
function reviewPanel() {
  const strip = (i) => rect(402, 88, 'white', { radius: 10, opacity: 0.1 }).from(393, 74 + i * 96);
  return canvas(
    VIEW.width,
    VIEW.height,
    wood(),
    shade(0.86, '#173c36'),
    titleBanner('对一对答案', 'orange', { x: 200 }),
    times(3, strip),
  );
}

function addGateGrid(assets) {
  assets.picture(
    'game304_gatebg.png',
    wood({ seed: 3040, veil: 0.15 }).with(titleBanner('看图记一记', 'orange')),
  );
  assets.picture('game304_gate_close.png', lockedGateIcon(GATE_ICON));
  for (const stars of range(0, 3))
    assets.picture(`game304_gate_open${stars || ''}.png`, starredGateIcon(stars, GATE_ICON));
}

function addLooking(assets) {
  const prompt = column(
    ['仔细看一看', '记住这幅图'].map((text) => lettering(text, { size: 50, outline: 'green' })),
  );
  const frame = rect(PICTURE.width + 18, PICTURE.height + 18, ['#ffe27a', '#ffb92e'], {
    radius: 12,
    stroke: 'white',
    strokeWidth: 3,
  }).scale(1 / FRAME_SCALE);
  assets.picture('game304_gamebg.png', wood({ veil: 0.25 }));
  assets.picture('game304_game_gate.png', gateCounter(210, 72));
  assets.picture('game304_game_star.png', counterPlate(star(80), 210, 72));
  assets.picture('game304_question_bg.png', frame);
  assets.picture('game304_game_text_1.png', prompt);
  bitmapFont(assets, 'game304_num.fnt', { size: 72, outline: 'red' });
  assets.picture(
    'game304_button_timeup.png',
    textButton('记住了', 'green', { width: 320, height: 112, sign: 'tick' }),
  );
}

function addAsking(assets) {
  assets.picture('game304_bganswer_ask.png', questionBox());
  LETTERS.forEach((letter, i) =>
    assets.picture(`game304_bganswer_${letter.toLowerCase()}.png`, answerPlate(i)),
  );
}

function addReview(assets) {
  assets.picture('game304_resultbg.png', reviewPanel());
  assets.picture('game304_answer_right.png', tickMark(84));
  assets.picture('game304_answer_wrong.png', crossMark(84));
  assets.picture('game304_star1.png', star(88, 'grey'));
  assets.picture('game304_star2.png', star(88));
  assets.picture(
    'game304_resultbtn_back.png',
    textButton('返回', 'red', { width: 180, height: 68, sign: 'back' }),
  );
  assets.picture(
    'game304_resultbtn_next.png',
    textButton('下一关', 'green', { width: 180, height: 68, sign: 'play' }),
  );
}

function addSounds(assets) {
  assets.sound('bgmusic_game304_gate.mp3', music('littleBee', { lead: 'ocarina' }));
  assets.sound('bgmusic_game304.mp3', music('starlight', { lead: 'kalimba', style: 'flow', tempo: 84 }));
  assets.sound('game304_game_success.mp3', effect('sparkle'));
  assets.sound('game304_answer_right.mp3', sequence(effect('ding'), mandarin('对啦')));
  assets.sound('game304_answer_wrong.mp3', effect('wrong'));
  assets.sound('game304_star.mp3', effect('win'));
}

function addGates(assets) {
  const random = seededRandom(304);
  // Each letter is right once in every four questions.
  const rightIndices = SCENES.flatMap(() => random.shuffle(range(0, 3)));
  SCENES.forEach((scene, index) => {
    const gate = index + 1;
    assets.picture(`game304_${gate}.jpg`, drawScene(scene, gate));
    scene.asks.forEach((ask, n) => {
      const rightIndex = rightIndices.shift();
      const { text, answers } = question(scene, ask, rightIndex, random);
      assets.text(`game304_ask_${gate}_${n + 1}`, text);
      LETTERS.forEach((letter, i) => assets.text(`game304_answer${letter}_${gate}_${n + 1}`, answers[i]));
      assets.text(`game304_right_${gate}_${n + 1}`, rightIndex + 1);
    });
  });
}
