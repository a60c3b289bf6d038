// Writing the 26 letters, at the seaside.
import { BRIGHT, canvas, cycle, hintStrip, lettering, scenery, titleBanner } from '../../../kit/draw.js';
import { english, pause, sequence } from '../../../kit/sound/index.js';
import { handwriting, onFourLines, strokeModel } from '../copybook.js';
import {
  addListItem,
  addPadButtons,
  addWayButtons,
  bandedItem,
  linedPad,
  paperBoard,
  windowed,
} from '../screens.js';
import { ALPHABET } from './alphabet.js';

export default function (assets) {
  ALPHABET.forEach(({ letter, example }, i) => {
    const pair = letter.toUpperCase() + letter;
    const voice = sequence(english(pair[0]), pause(0.3), example.englishVoice);
    assets.picture(`game501_obj_${i + 1}.png`, letterCard(pair, example, cycle(BRIGHT, i)));
    assets.sound(`game501_obj_${i + 1}.mp3`, voice);
    assets.picture(`game501_bh_${i + 1}.jpg`, onFourLines(strokeModel(pair), 660, 540));
  });
  addScreens(assets);
}

/** The list puts this a little below its item's middle, so the lower margin is the wider. */
function letterCard(pair, example, colour) {
  return canvas(
    420,
    560,
    handwriting(pair, colour, 26).scale(0.7).at(210, 0, [0.5, 0]),
    example.picture(300, 210).at(210, 332),
    lettering(example.english, { size: 76, fullLine: true }).within(410, 100).at(210, 480),
  );
}

function addScreens(assets) {
  const beach = (seed, time) => scenery('beach', { seed, time });
  const hint = hintStrip('先点一个字母，再去写一写', 132);
  assets.picture('game501_gametable_bg.png', beach(501, 'day').with(titleBanner('英文字母', 'purple'), hint));
  addListItem(assets, 'game501_gametable_listbg', 'blue', (colour) =>
    windowed(168, 217, colour, 12).stretch(560, 620),
  );
  addWayButtons(assets, 'game501_gametable', { shownAt: 0.6 });

  assets.picture('game501writebg.png', beach(502, 'morning').with(titleBanner('写字母', 'purple')));
  assets.picture('game501write_demobg.png', paperBoard(304, 266, 'yellow').stretch(380, 380));
  assets.picture('game501write_userbg.png', linedPad('purple'));
  addPadButtons(assets, 501, { shownAt: 0.4 });

  assets.picture('game501recordbg.png', beach(503, 'day').with(titleBanner('我写的字母', 'purple')));
  addListItem(assets, 'game501record_listbg', 'purple', bandedItem);
}
