// Four instruments to play freely, and their chooser.
import { card, scenery, titleBanner } from '../../../kit/draw.js';
import { word } from '../../../words/index.js';
import { addDrumKit } from './drum_kit.js';
import { addGuitar } from './guitar.js';
import { addPiano, addXylophone } from './keyboards.js';

const CARDS = [
  ['piano', '钢琴', 'blue'],
  ['drum', '架子鼓', 'red'],
  ['guitar', '吉他', 'orange'],
  ['xylophone', '木琴', 'green'],
];

export default function (assets) {
  const stage = scenery('stage', { seed: 3050, colour: '#d93a7c' });
  assets.picture('game305_gatebg.png', stage.with(titleBanner('小小音乐家', 'purple')));
  CARDS.forEach(([id, caption, colour], i) => {
    const picture = card(word(id).picture(), caption, colour, { width: 236, height: 310 });
    assets.picture(`game305_gate${i + 1}.png`, picture);
  });
  addPiano(assets);
  addDrumKit(assets);
  addGuitar(assets);
  addXylophone(assets);
}
