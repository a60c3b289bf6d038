// The classical poems, set among moonlit mountains. All their text is light, so all that lies behind it is dark.
import {
  VIEW,
  banner,
  canvas,
  circle,
  cloud,
  confetti,
  crossMark,
  flowerHead,
  icon,
  lettering,
  line,
  moon,
  path,
  range,
  rays,
  rect,
  scenery,
  seededRandom,
  star,
  textButton,
  tickMark,
  titleBanner,
} from '../../../kit/draw.js';
import { effect, mandarin, music, pause, sequence, withCaesura } from '../../../kit/sound/index.js';
import { POEMS } from './poems.js';

const GOLD = '#f2cd7c';
const RECITING_PACE = 0.75;

export default function (assets) {
  addPictures(assets);
  addSounds(assets);
  POEMS.forEach((poem, index) => addPoem(assets, poem, index + 1));
}

/** A row of the poem table: its characters, and the syllable of each. */
function parseRow(written) {
  const [text, ...syllables] = written.split(' ');
  if (syllables.length !== text.length) throw new Error(`"${written}" needs one syllable a character`);
  return { characters: [...text], pinyin: syllables.join(' ') };
}

function addPoem(assets, poem, id) {
  const addRow = (written, clip, characterKey, phrased = (characters) => characters.join('')) => {
    const { characters, pinyin } = parseRow(written);
    characters.forEach((character, j) => assets.text(`game401_${characterKey}_${id}_${j + 1}`, character));
    assets.sound(
      `game401_shi_${id}_${clip}.mp3`,
      mandarin(phrased(characters), { pinyin, pace: RECITING_PACE }),
    );
    return characters.length;
  };
  assets.text(`game401_t_${id}_num`, addRow(poem.title, 'title', 'ti'));
  assets.text(`game401_a_${id}_num`, addRow(poem.author, 'author', 'au'));
  const lengths = poem.lines.map((text, i) => addRow(text, `content${i + 1}`, `c${i + 1}`, withCaesura));
  if (lengths.length !== 4 || !lengths.every((length) => length === lengths[0])) {
    throw new Error(`"${poem.title}" is not four lines of one length`);
  }
  assets.text(`game401_c_${id}_num`, lengths[0]);
}

/** Rounded peaks, as in an ink painting, along the bottom of a box. */
function peaks(width, height, fill, seed) {
  const { between } = seededRandom(seed);
  const step = height * 0.8;
  const peak = (i) => {
    const [x, top, half] = [i * step + between(-0.3, 0) * step, between(0, 0.55) * height, step * 0.95];
    const rise = `C${x - half * 0.4} ${height * 0.8} ${x - half * 0.45} ${top} ${x} ${top}`;
    const fall = `S${x + half * 0.4} ${height * 0.8} ${x + half} ${height}`;
    return `M${x - half} ${height}${rise}${fall}Z`;
  };
  const outline = range(0, Math.ceil(width / step)).map(peak);
  return canvas(width, height, path(outline.join(''), fill)).rounded(0);
}

/** It grows in from the top left corner. */
function plumBranch(width) {
  const blossoms = [[34, 14, 22], [62, 36, 26], [84, 66, 20], [104, 26, 24], [140, 44, 26], [150, 12, 18], [186, 40, 18]]; // prettier-ignore
  return canvas(
    200,
    80,
    line('M-4 8Q50 34 96 28T190 42', '#6b4226', 6),
    line('M56 28Q70 44 84 68M118 28Q134 14 152 12', '#6b4226', 3.5),
    blossoms.map(([x, y, size]) => flowerHead(size, '#ffb7d0').at(x, y)),
  ).fit(width);
}

function moonlitRiver(moonX, seed) {
  const { between } = seededRandom(seed);
  const twinkle = () =>
    circle(between(1.5, 3.5), 'white', { opacity: between(0.4, 1) }).at(between(0, 800), between(0, 240));
  const ripple = () =>
    rect(between(24, 70), 2, 'white', { opacity: 0.25 }).at(between(0, 800), between(412, 476));
  return canvas(
    VIEW.width,
    VIEW.height,
    rect(VIEW.width, VIEW.height, ['#16235e', '#31569a', '#6a9bbd']),
    range(1, 70).map(twinkle),
    moon(130).at(moonX, 46),
    cloud(120, { colours: ['#6f8cc4', '#48649f'] })
      .opacity(0.6)
      .at(moonX + 70, 62),
    peaks(VIEW.width, 230, ['#3f6aa0', '#6494b8'], seed).on(400, 402),
    peaks(VIEW.width, 130, ['#1f4a70', '#3a7391'], seed + 1).on(400, 402),
    rect(VIEW.width, 80, ['#3f7fa3', '#1b3c68']).from(0, 400),
    range(1, 22).map(ripple),
    plumBranch(210).from(0, 0),
  );
}

/** A dark surface for light text, with a double gold edge. */
function lacquer(width, height, fill) {
  return canvas(
    width,
    height,
    rect(width, height, fill, { radius: 18, opacity: 0.9 }),
    rect(width, height, null, { radius: 18, stroke: GOLD, strokeWidth: 3 }),
    rect(width - 12, height - 12, null, { radius: 13, stroke: GOLD, strokeWidth: 1, opacity: 0.5 }),
  );
}

/** A hanging scroll. The list shows it at 0.5 x 0.55 and puts a poem's number, title and author on it. */
function listScroll(silk, hills) {
  const rod = rect(240, 16, ['#c98d52', '#7a4a22'], { radius: 8, stroke: GOLD, strokeWidth: 2 });
  const painting = rect(232, 330, silk).with(
    peaks(232, 70, hills, 4).on(116, 330),
    plumBranch(110).upsideDown().from(0, 270),
    line('M56 172H104M132 172H180', GOLD, 1.5, { opacity: 0.7 }),
    flowerHead(16, GOLD).at(118, 172),
    rect(232, 330, null, { stroke: GOLD, strokeWidth: 3 }),
  );
  return canvas(240, 352, painting.rounded(0), rod.at(120, 8), rod.at(120, 344)).stretch(480, 640);
}

function quizBackground() {
  const hint = lettering('把字拖到左边的格子里', { size: 22, outline: 'navy' });
  return moonlitRiver(330, 401).with(
    lacquer(392, 374, ['#14525c', '#0d3440']).from(6, 90),
    lacquer(376, 270, ['#6a2f3a', '#42202f']).from(412, 112),
    hint.at(574, 90),
  );
}

function slot() {
  const guides = line('M36 5V67M5 36H67', GOLD, 1, { dash: [4, 4], opacity: 0.35 });
  return rect(72, 72, ['#0a2630', '#16505a'], { radius: 10, stroke: GOLD, strokeWidth: 3.5 }).with(guides);
}

function winPicture() {
  const stars = [-110, 0, 110].map((x) => star(x === 0 ? 104 : 80).at(220 + x, x === 0 ? 70 : 96));
  const praise = banner('诗拼好啦！', 'red', { width: 400, height: 92 });
  return canvas(440, 280, rays(280).opacity(0.7), confetti(440, 240), stars, praise.at(220, 190));
}

function addPictures(assets) {
  const dawn = scenery('mountains', { seed: 401, time: 'morning' });
  assets.picture('game401_gatebg.png', dawn.with(plumBranch(220).from(0, 0), titleBanner('古诗乐园', 'red')));
  assets.picture('game401_gate_listbg.png', listScroll(['#1c2f6b', '#1c5a70'], ['#3f86a0', '#17405c']));
  assets.picture('game401_gate_listbg_light.png', listScroll(['#3450a0', '#2c7f96'], ['#62abc2', '#286182']));
  assets.picture('game401_gamebg.png', quizBackground());
  assets.picture(
    'game401_gamestudy_bg.png',
    moonlitRiver(716, 410).with(
      lacquer(508, 372, ['#1c2a63', '#123a52']).from(146, 64),
      icon('red-paper-lantern', 84).at(74, 112),
    ),
  );
  assets.picture('game401_font_bg.png', slot());
  assets.picture('game401_answer_right.png', tickMark(130));
  assets.picture('game401_answer_wrong.png', crossMark(130));
  assets.picture('game401_img_win.png', winPicture());

  const buttons = {
    btn_prev: ['上一首', 'blue', 'prev'],
    btn_answer: ['听诗', 'orange', 'speaker'],
    btn_next: ['下一首', 'blue', 'next'],
    gamebtn_back: ['返回', 'red', 'back'],
    gamebtn_refresh: ['再来', 'blue', 'retry'],
    gamebtn_study: ['听诗', 'orange', 'speaker'],
    gamebtn_next: ['下一首', 'green', 'next'],
  };
  for (const [name, [text, colour, sign]] of Object.entries(buttons)) {
    assets.picture(`game401_${name}.png`, textButton(text, colour, { width: 230, height: 92, sign }));
  }
}

function addSounds(assets) {
  assets.sound('bgmusic_game401_gate.mp3', music('jasmine'));
  assets.sound('bgmusic_game401.mp3', music('bamboo'));
  assets.sound('game401_wrong.mp3', effect('refuse'));
  assets.sound('game401_answer_wrong.mp3', effect('wrong'));
  assets.sound('game401_answer_right.mp3', effect('ding'));
  assets.sound(
    'game401_gate_success.mp3',
    sequence(effect('magic'), pause(0.1), mandarin('诗拼好啦，你真棒！')),
  );
}
