// The piano and the xylophone.
import {
  VIEW,
  ball,
  canvas,
  circle,
  grounded,
  icon,
  lettering,
  line,
  plate,
  rect,
  scenery,
} from '../../../kit/draw.js';
import { note } from '../../../kit/sound/index.js';
import { keyOf } from '../../../kit/sound/notation.js';
import { KEYS, keyMark, scoreSheet } from './sheets.js';
import { PIANO_SONGS, XYLOPHONE_SONGS } from './songs.js';

const PIANO_KEY = { width: 98, height: 164 };
/** Whether a black key lies at each of the nine edges of the white keys. */
const BLACK_KEYS = [false, true, true, false, true, true, true, false, true];

/** It shows its halves of the black keys beside it. */
function pianoKey(key, index) {
  const { width, height } = PIANO_KEY;
  const blackKey = rect(46, 76, ['#22242b', '#555a66'], { radius: 8 });
  return canvas(
    width,
    height,
    rect(width, height + 20, '#c6cede', { radius: 14 }).on(width / 2, height),
    rect(width, height + 10, ['#e9edf6', 'white', 'white'], { radius: 14 }).on(width / 2, height - 10),
    [0, 1].map((side) => BLACK_KEYS[index + side] && blackKey.at(side * width, 24)),
    keyMark(key, 52).at(width / 2, 94),
    lettering(key.name, { size: 24, fullLine: true }).at(width / 2, 134),
  ).rounded(0);
}

export function addPiano(assets) {
  const keysTop = VIEW.height - PIANO_KEY.height;
  const hall = scenery('stage', { seed: 305, colour: '#e0393e' }).with(
    rect(660, 150, ['#5468b0', 'navy'], { radius: 30, stroke: '#171f4a' }).on(400, keysTop + 30),
    rect(VIEW.width, PIANO_KEY.height + 22, ['navy', '#171f4a']).on(400, VIEW.height),
    rect(VIEW.width, 6, 'red').on(400, keysTop),
  );
  assets.picture('game305_gamebg.png', hall);
  KEYS.forEach((key, i) => {
    assets.picture(`game305_${i + 1}.png`, pianoKey(key, i));
    assets.sound(`game305_${i + 1}.mp3`, note('piano', keyOf('C4') + key.semitones));
  });
  PIANO_SONGS.forEach((song, i) =>
    assets.picture(`game305_pu${i + 1}.png`, scoreSheet(song, 436, 236, 'yellow')),
  );
}

function xylophoneBar(key, index) {
  const [width, height] = [100, 240 - index * 12];
  const peg = ball(16, 'grey');
  return plate(width, height, key.colour, { radius: 24 }).with(
    peg.at(width / 2, 26),
    peg.at(width / 2, height - 32),
    circle(66, 'white')
      .with(keyMark(key, 58))
      .at(width / 2, height / 2 - 3),
  );
}

/** Two rails that run under the pegs of the bars. */
function xylophoneStand() {
  const rails = 'M20 30L860 75M20 224L860 179M20 30V224M860 75V179';
  return canvas(880, 260, line(rails, '#68401d', 26), line(rails, '#dca76c', 18));
}

export function addXylophone(assets) {
  const garden = scenery('garden', { seed: 3054, horizon: 0.42, veil: 0.15 });
  assets.picture('game305_gamebg4.png', garden.with(grounded(icon('snail', 48), 740, 468)));
  assets.picture('game305_muqin_bg_q.png', xylophoneStand());
  KEYS.forEach((key, i) => {
    assets.picture(`game305_muqin_${i + 1}.png`, xylophoneBar(key, i));
    assets.sound(`game305_muqin_${i + 1}.mp3`, note('xylophone', keyOf('C5') + key.semitones));
  });
  XYLOPHONE_SONGS.forEach((song, i) =>
    assets.picture(`game305_muqin_pu${i + 1}.png`, scoreSheet(song, 590, 176, 'green')),
  );
}
