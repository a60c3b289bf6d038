// Eighty framed jigsaws.
import { pageDotStrip, rect, scenery, titleBanner } from '../../../kit/draw.js';
import { music } from '../../../kit/sound/index.js';
import { addJigsawSounds, closeButton, paled, pieceCountButton, pieceCountPanel } from './screens.js';
import { compose } from '../pictures/compose.js';
import { FRAMED_JIGSAWS } from '../pictures/stories.js';

// Cut as the game may cut them, into 4, 9 or 16 pieces.
const PICTURE = {
  width: 300,
  height: 300,
  cuts: [2, 3, 4].map((side) => ({ columns: side, rows: side })),
  file: '.jpg',
};
const BUTTON = { width: 280, height: 66 };

export default function (assets) {
  FRAMED_JIGSAWS.forEach((story, i) => {
    const picture = compose(story, { ...PICTURE, seed: `framed ${i}` });
    assets.picture(`game510_obj_${i + 1}.jpg`, picture);
    assets.picture(`game510_objbg_${i + 1}.jpg`, paled(picture));
  });
  assets.picture(
    'game510_obj_bg.png',
    rect(440, 440, ['#ffc95c', '#f08c28'], { radius: 22, stroke: 'white', strokeWidth: 7 }),
  );

  // Dark, so that pieces of sky and of grass stand out from it.
  const wall = scenery('pattern', { seed: 510, colour: '#3d4f9e' });
  assets.picture(
    'game510_gatebg.png',
    scenery('park', { seed: 510, veil: 0.35 }).with(
      pageDotStrip(330, 'green'),
      titleBanner('快乐拼图', 'orange'),
    ),
  );
  assets.picture('game510_gamebg.png', wall.with(titleBanner('快乐拼图', 'orange')));

  assets.picture('game510_gate_dialogbg.png', pieceCountPanel(340, 364, 'orange'));
  assets.picture('game510_gate_btn1.png', pieceCountButton(2, 'green', BUTTON));
  assets.picture('game510_gate_btn2.png', pieceCountButton(3, 'blue', BUTTON));
  assets.picture('game510_gate_btn3.png', pieceCountButton(4, 'purple', BUTTON));
  assets.picture('game510_gate_btn4.png', closeButton(BUTTON));

  addJigsawSounds(assets, 'game510_');
  assets.sound('bgmusic_game510_gate.mp3', music('cuckoo'));
  assets.sound('bgmusic_game510.mp3', music('meadow'));
}
