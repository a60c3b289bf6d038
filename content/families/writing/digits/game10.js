// Writing the digits, in a classroom.
import {
  BRIGHT,
  banner,
  canvas,
  circle,
  cycle,
  grid,
  grounded,
  icon,
  lettering,
  panel,
  plate,
  radial,
  range,
  rect,
  scenery,
  times,
  titleBanner,
  tone,
} from '../../../kit/draw.js';
import { mandarin } from '../../../kit/sound/index.js';
import { word } from '../../../words/index.js';
import { characterSquare, handwriting, strokeModel } from '../copybook.js';
import { addListItem, addPadButtons, addWayButtons, paperBoard, squarePad } from '../screens.js';

const MODEL_SIZE = 440;

export default function (assets) {
  for (const digit of range(0, 9)) {
    assets.picture(`game10_n_${digit}.png`, boardDigit(digit));
    assets.picture(`game10_bh_${digit}.png`, model(digit));
    assets.sound(`game10_n${digit}.mp3`, mandarin(String(digit), { pace: 0.7 }));
  }
  assets.text('write_record2', '练习');
  addHub(assets);
  addPad(assets);
  addRecords(assets);
}

/** The digit over a tray of as many counters as it counts; the tray of 0 is empty. In its tray, the one
 * counter of 1 does not read as the dot of an exclamation mark. */
function boardDigit(digit) {
  const colour = cycle(BRIGHT, digit);
  const { light, dark } = tone(colour);
  const figure = handwriting(digit, 'white', 30).trim().fit(104, 100).outline(5, dark);
  const tray = rect(140, 52, light, { radius: 18, stroke: dark, strokeWidth: 2.5 });
  const counters = times(digit, () => circle(18, dark));
  return plate(162, 205, colour, { radius: 32 }).with(
    figure.at(81, 70),
    tray.at(81, 160),
    digit > 0 && grid(counters, Math.min(digit, 5), { gap: 4, align: 0 }).at(81, 160),
  );
}

function model(digit) {
  // A digit stands in the upper two thirds of its strip.
  const strip = strokeModel(digit).scale(1.85);
  return characterSquare(MODEL_SIZE).with(strip.at(MODEL_SIZE / 2, MODEL_SIZE / 2, [0.5, 0.342]));
}

const classroom = (colour) => scenery('classroom', { seed: 10, colour, horizon: 0.86 });
const playroom = (colour) => scenery('room', { seed: 10, colour, horizon: 0.8 });

function addHub(assets) {
  const slate = radial(['#4a9678', '#33765e'], { radius: 0.7 });
  const board = rect(570, 340, slate, { radius: 14, stroke: '#d9a05f', strokeWidth: 12 }).shadow();
  const hint = lettering('点一点，听一听，写一写', { size: 26, colour: 'white' });
  assets.picture('game10_bg.png', classroom('#ffedc2').with(board.at(400, 228), hint.at(400, 94)));
  addWayButtons(assets, 'game10', { shownAt: 0.5, width: 120 });
}

function addPad(assets) {
  const caption = lettering('照着写', { size: 30 }).at(150, 44);
  assets.picture('game10write_bg.png', playroom('#ffedc2').with(titleBanner('写数字', 'blue')));
  assets.picture(
    'game10write_demobg.png',
    canvas(300, 400, paperBoard(300, 370, 'yellow').from(0, 0), caption),
  );
  assets.picture('game10write_userbg.png', squarePad('blue'));
  addPadButtons(assets, 10, { shownAt: 0.55, discs: true });
}

function addRecords(assets) {
  const notebook = panel(520, 320, 'blue').at(388, 290);
  const friends = [grounded(word('teddy-bear').picture(100), 68, 458), grounded(icon('books', 96), 722, 458)];
  assets.picture('game10_record_bg.png', playroom('#d8f0ff').with(notebook, friends));
  assets.picture('game10record_title.png', banner('我写的数字', 'red', { width: 700, height: 140 }));
  addListItem(assets, 'game10record_listitem', 'cream', (colour) => {
    const { light, dark } = tone(colour);
    const row = rect(466, 54, light, { radius: 16, stroke: dark, strokeWidth: 2 });
    return canvas(470, 60, row, word('pencil').picture(34).at(432, 30));
  });

  const sheet = panel(596, 376, 'teal').at(440, 256);
  const owl = grounded(word('owl').picture(120), 72, 452);
  const title = banner('我写的数字', 'red', { width: 300, height: 62 }).at(440, 40);
  assets.picture('game10recorddetail_bg.png', playroom('#dff5d8').with(sheet, owl, title));
  addListItem(assets, 'game10recorddetail_listitem', 'yellow', detailItem);
}

/** The game lays the model over the left half, and the child's strokes over the square on the right. */
function detailItem(colour) {
  const row = rect(556, 280, tone(colour).light, { radius: 22, stroke: 'white' });
  return canvas(560, 294, row.from(2, 0), squarePad('blue').fit(250).at(414, 140));
}
