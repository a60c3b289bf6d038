// The pinyin lessons, by a pond.
import {
  canvas,
  card,
  column,
  grounded,
  hintStrip,
  lettering,
  panel,
  range,
  rect,
  row,
  scenery,
  speechBubble,
  titleBanner,
  tone,
} from '../../../kit/draw.js';
import {
  initial,
  mandarin,
  music,
  pause,
  sequence,
  syllable,
  withCaesura,
} from '../../../kit/sound/index.js';
import { word } from '../../../words/index.js';
import { PAPER, handwriting, onFourLines } from '../copybook.js';
import { addListItem, addPadButtons, addWayButtons, bandedItem, linedPad, paperBoard } from '../screens.js';
import { FINALS, INITIALS, WHOLE_SYLLABLES, withTone } from './lessons.js';

const TYPES = [
  { code: 'ym', name: '韵母', colour: 'red', lessons: FINALS, say: syllable, sample: ['a', 'o', 'e'] },
  { code: 'sm', name: '声母', colour: 'blue', lessons: INITIALS, say: initial, sample: ['b', 'p', 'm'] },
  {
    code: 'zt',
    name: '整体认读音节',
    colour: 'green',
    lessons: WHOLE_SYLLABLES,
    say: syllable,
    sample: ['zhi', 'yi', 'wu'],
  },
];

const TONE_COLOURS = ['orange', 'green', 'blue', 'purple'];
const TAUGHT = '#e03522';
const READINGS = { 应: 'yìng', 长: 'cháng', 一横: 'yì héng' };

export default function (assets) {
  TYPES.forEach((type, i) => {
    assets.text(`game404_type_${i + 1}`, type.name);
    assets.picture(`game404_gate${i + 1}.png`, typeIcon(type));
    type.lessons.forEach((lesson, k) => addLesson(assets, `game404_${type.code}${k + 1}`, type, lesson));
  });
  FINALS.forEach(({ letter }, i) => addTones(assets, `game404_ym${i + 1}`, letter));
  assets.sound('bgmusic_game404_gate.mp3', music('schoolDay'));
  addLists(assets);
  addStudy(assets);
  addPad(assets);
}

function typeIcon({ name, colour, sample: [first, ...others] }) {
  const written = (text) => handwriting(text, colour, 24);
  const small = row(others.map(written), { gap: 50 }).scale(0.7).trim();
  const letters = column([written(first).scale(1.3).trim(), small], { gap: 50 });
  return card(canvas(360, 480, letters), name, colour, { width: 140, height: 200 }).scale(3.7);
}

function addLesson(assets, name, { colour, say }, lesson) {
  const sound = say(lesson.letter);
  assets.picture(`${name}.jpg`, onFourLines(handwriting(lesson.letter, tone(colour).main), 216, 240));
  assets.sound(`${name}_1.mp3`, sound);
  if (!lesson.example) return;

  const gap = pause(0.18);
  const mnemonic = mandarin(withCaesura(lesson.mnemonic), { pace: 0.9, pinyin: READINGS });
  assets.picture(`${name}_ci.png`, wordPicture(lesson));
  assets.sound(`${name}_ci.mp3`, sequence(sound, pause(0.3), lesson.example.chineseVoice));
  assets.picture(`${name}_desc.png`, mnemonicPicture(lesson));
  assets.sound(`${name}_desc.mp3`, sequence(mnemonic, pause(0.25), sound, gap, sound, gap, sound));
}

/** The first tone's clip is the letter's own. */
function addTones(assets, name, letter) {
  for (const toneNo of range(1, 4)) {
    const colour = TONE_COLOURS[toneNo - 1];
    const { light, dark } = tone(colour);
    const text = lettering(withTone(letter, toneNo), {
      size: 52,
      colour: dark,
      fullLine: true,
      weight: 0.03,
    });
    const face = rect(128, 72, PAPER, { radius: 22, stroke: light, strokeWidth: 5 });
    assets.picture(`${name}_${toneNo}.png`, face.with(text.at(64, 34)));
    if (toneNo > 1) assets.sound(`${name}_${toneNo}.mp3`, syllable(letter, toneNo));
  }
}

/** The word under its pinyin, in which the letter of the lesson is red. */
function wordPicture({ letter, example, spelling }) {
  const part = ({ text, letter: spelled }) =>
    lettering(text, { size: 34, fullLine: true, weight: 0.03, colour: spelled === letter ? TAUGHT : 'ink' });
  const characters = [...example.chinese].map((character, i) =>
    column([row(spelling[i].map(part), { gap: 2 }), lettering(character, { size: 54, fullLine: true })], {
      gap: 0,
    }),
  );
  const text = row(characters, { gap: 12 }).within(160, 150);
  return canvas(320, 176, row([example.picture(140, 160), text], { gap: 16 }));
}

function mnemonicPicture({ letter, mnemonic }) {
  const chant = lettering([letter, letter, letter].join('  '), {
    size: 64,
    colour: TAUGHT,
    fullLine: true,
    weight: 0.03,
  });
  const lines = column([lettering(mnemonic, { size: 70 }), chant], { gap: 4 });
  return panel(640, 200, 'yellow', { radius: 44 }).with(lines.within(570, 150).at(320, 100));
}

const pond = (seed, time = 'day') => scenery('pond', { seed, time });

function addLists(assets) {
  const friends = [grounded(word('frog').picture(96), 96, 440), grounded(word('duck').picture(96), 722, 430)];
  assets.picture('game404_gatebg.png', pond(404).with(titleBanner('学拼音', 'green'), friends));

  const board = panel(690, 330, 'green').at(392, 296);
  const hint = hintStrip('点一点，跟着读', 122);
  assets.picture('game404_gametable_bg.png', pond(405).with(titleBanner('拼音表', 'green'), board, hint));
  const cell = rect(312, 356, PAPER, { radius: 36, stroke: '#f2c879', strokeWidth: 10 });
  assets.picture('game404_gametable_fontbg.png', cell);

  assets.picture('game404recordbg.png', pond(406, 'morning').with(titleBanner('我写的拼音', 'green')));
  addListItem(assets, 'game404record_listbg', 'green', bandedItem);
}

function addStudy(assets) {
  // The game writes the type and the letter's number in white on the tag.
  const desk = pond(407).with(
    titleBanner('学拼音', 'green'),
    paperBoard(700, 314, 'green', { border: 7 }).at(404, 250),
    rect(144, 28, tone('green').dark, { radius: 14 }).at(152, 121),
  );
  const rule = speechBubble('整体认读音节\n不用拼，直接读', 270, 130, { colour: 'green', tail: 0.62 });
  assets.picture('game404_gamebg.png', desk);
  assets.picture(
    'game404_gamebg_zt.png',
    desk.with(rule.at(530, 190), word('parrot').picture(130).at(590, 320)),
  );
  addWayButtons(assets, 'game404_game', { shownAt: 0.5 });
}

function addPad(assets) {
  assets.picture('game404writebg.png', pond(408, 'morning').with(titleBanner('写拼音', 'green')));
  assets.picture('game404write_demobg.png', paperBoard(380, 410, 'yellow'));
  assets.picture('game404write_userbg.png', linedPad('green'));
  addPadButtons(assets, 404, { shownAt: 0.45 });
}
