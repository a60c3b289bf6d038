// The 48 character cards, in the mountains.
import { createRequire } from 'node:module';
import { canvas, circle, path, rect, scenery, titleBanner } from '../../../kit/draw.js';
import { mandarin, pause, sequence, syllable } from '../../../kit/sound/index.js';
import { characterSquare } from '../copybook.js';
import { addListItem, addPadButtons, addWayButtons, bandedItem, paperBoard, squarePad } from '../screens.js';
import { meaningOf } from './meanings.js';
import { CHARACTERS } from './characters.js';

const require = createRequire(import.meta.url);

const FRAME_SIZE = 260;
// The stroke data lie on a square of 1024 with y up, whose top edge is at 900.
const STROKE_SQUARE = 1024;
const STROKE_TOP = 900;

export default function (assets) {
  CHARACTERS.forEach((entry, i) => addCard(assets, i + 1, entry));
  assets.text('game301_bushou', '部首：');
  assets.text('game301_bihua', '笔画：');
  assets.text('game301_zuci', '组词：');
  assets.text('write_record', '写字');
  addScreens(assets);
}

function addCard(assets, n, entry) {
  const { strokes } = require(`hanzi-writer-data/${entry.character}.json`);
  const frames = strokes.map((_, current) => strokeFrame(strokes, current));
  assets.frames(`game301_${n}_anim`, frames);
  assets.picture(`game301_${n}_pic.png`, meaningOf(entry, 320, 280));
  assets.text(`game301_anim_num_${n}`, frames.length);
  assets.text(`game301_bh_${n}`, strokes.length);
  assets.text(`game301_py_${n}`, entry.pinyin);
  assets.text(`game301_bs_${n}`, entry.radical);
  assets.text(`game301_ci_${n}`, entry.words.join('、'));
  const words = mandarin(entry.words.join('，'));
  assets.sound(`game301_${n}.mp3`, sequence(syllable(entry.pinyin), pause(0.35), words));
}

/** The strokes before `current` in ink, that one in red, and those to come pale. */
function strokeFrame(strokes, current) {
  const painted = (outlines, colour) => outlines.map((outline) => path(outline, colour));
  const layers = [
    ...painted(strokes.slice(current + 1), '#b9b2ad'),
    ...painted(strokes.slice(0, current), 'black'),
    ...painted([strokes[current]], '#e03522'),
  ];
  const placed = layers.map((layer) => layer.moved(0, STROKE_SQUARE - STROKE_TOP));
  const character = canvas(STROKE_SQUARE, STROKE_SQUARE, placed).upsideDown();
  return characterSquare(FRAME_SIZE).with(character.fit(FRAME_SIZE * 0.92));
}

function addScreens(assets) {
  const mountains = (seed, time) => scenery('mountains', { seed, time });
  assets.picture('game301_gatebg.png', mountains(301, 'day').with(titleBanner('认汉字', 'red')));
  assets.picture('game301_recordbg.png', mountains(302, 'morning').with(titleBanner('我写的汉字', 'red')));
  assets.picture('game301_writebg.png', mountains(303, 'morning').with(titleBanner('写汉字', 'red')));
  assets.picture('game301_gamebg.png', mountains(304, 'day').with(titleBanner('认汉字', 'red'), openCard()));
  addListItem(assets, 'game301_gate_listbg', 'teal', bandedItem);
  addWayButtons(assets, 'game301_game', { shownAt: 0.5 });

  assets.picture('game301write_demobg.png', paperBoard(640, 650, 'yellow', { border: 16, radius: 56 }));
  assets.picture('game301write_userbg.png', squarePad('teal'));
  addPadButtons(assets, 301, { shownAt: 0.4, discs: true });
}

/** The card's number goes on the disc, its picture on the left, and its facts on the strips at the lower right. */
function openCard() {
  const strip = rect(270, 32, '#fff0cc', { radius: 16 });
  return [
    paperBoard(644, 316, 'teal', { border: 7 }).at(400, 246),
    circle(32, '#ffe580').at(127, 120),
    rect(3, 260, '#f0e2c4', { radius: 2 }).at(392, 244),
    strip.at(548, 331),
    strip.at(548, 370),
  ];
}
