// Forty-eight jigsaws on cards with a coloured edge.
import { BRIGHT, addArrowButtons, cycle, rect, scenery, titleBanner } from '../../../kit/draw.js';
import { music } from '../../../kit/sound/index.js';
import { addJigsawSounds, closeButton, paled, pieceCountButton, pieceCountPanel } from './screens.js';
import { compose } from '../pictures/compose.js';
import { CARD_JIGSAWS } from '../pictures/stories.js';

const SIDE = 264;
const CORNER = 24;
const PICTURE = { width: SIDE, height: SIDE, cuts: [2, 3].map((side) => ({ columns: side, rows: side })) };
const BUTTON = { width: 230, height: 68 };

export default function (assets) {
  CARD_JIGSAWS.forEach((story, i) => {
    const picture = compose(story, { ...PICTURE, seed: `card ${i}` });
    assets.picture(`game405_obj_${i + 1}.png`, asCard(picture, cycle(BRIGHT, i)));
    assets.picture(`game405_objbg_${i + 1}.png`, asCard(paled(picture), cycle(BRIGHT, i)));
  });

  const wall = scenery('pattern', { seed: 405, colour: '#c9b3f5' });
  assets.picture(
    'game405_gatebg.png',
    scenery('candy', { seed: 405, veil: 0.15 }).with(titleBanner('卡片拼图', 'purple')),
  );
  assets.picture('game405_gamebg.png', wall.with(titleBanner('卡片拼图', 'purple')));
  addArrowButtons(assets, 'game405_game_btn_*.png', ['prev', 'next'], 'purple', 56);

  assets.picture('game405_gate_dialogbg.png', pieceCountPanel(350, 384, 'purple'));
  assets.picture('game405_gate_btn1.png', pieceCountButton(2, 'green', BUTTON));
  assets.picture('game405_gate_btn3.png', pieceCountButton(3, 'blue', BUTTON));
  assets.picture('game405_gate_btn4.png', closeButton(BUTTON));

  addJigsawSounds(assets, 'game405_');
  assets.sound('bgmusic_game405_gate.mp3', music('rowBoat'));
  assets.sound('bgmusic_game405.mp3', music('snowfall', { lead: 'kalimba', style: 'flow', tempo: 96 }));
}

function asCard(picture, colour) {
  const edge = (stroke, strokeWidth) => rect(SIDE, SIDE, null, { radius: CORNER, stroke, strokeWidth });
  return picture.rounded(CORNER + 2).with(edge(colour, 9), edge('white', 4));
}
