// The 55 picture cards.
import {
  BRIGHT,
  bunting,
  canvas,
  cycle,
  icon,
  lettering,
  lighten,
  plate,
  range,
  rect,
  scenery,
  titleBanner,
} from '../../../kit/draw.js';
import { music } from '../../../kit/sound/index.js';
import { word } from '../../../words/index.js';
import {
  LAST,
  STAGE,
  afterRain,
  dance,
  drive,
  float,
  fly,
  grow,
  launch,
  leap,
  rails,
  ripen,
  snack,
  swim,
} from './stories.js';

const PICTURE = [350, 316];

const eats = (id, gait) => snack(word(id).picture(), gait);

// [word, setting, story]
const CARDS = [
  ['rabbit', 'garden', eats('carrot', 'hop')],
  ['cat', 'room', eats('fish')],
  ['dog', 'garden', snack(icon('bone'))],
  ['chick', 'farm', eats('worm', 'hop')],
  ['duck', 'pond', float(42)],
  ['rooster', 'farm', eats('corn')],
  ['pig', 'farm', eats('apple')],
  ['cow', 'meadow', eats('grass')],
  ['sheep', 'mountains', eats('clover')],
  ['horse', 'farm', eats('carrot', 'hop')],
  ['mouse', 'kitchen', eats('cheese', 'hop')],
  ['panda', 'mountains', eats('bamboo')],
  ['monkey', 'forest', eats('banana', 'hop')],
  ['elephant', 'savanna', eats('watermelon')],
  ['giraffe', 'savanna', eats('leaf')],
  ['lion', 'savanna', snack(icon('meat-on-bone'))],
  ['tiger', 'forest', snack(icon('cut-of-meat'))],
  ['bear', 'autumn', snack(icon('honey-pot'))],
  ['kangaroo', 'savanna', eats('grass', 'hop')],
  ['squirrel', 'autumn', snack(icon('chestnut'), 'hop')],
  ['hedgehog', 'forest', eats('strawberry')],
  ['frog', 'meadow', eats('mosquito', 'hop')],
  ['turtle', 'beach', snack(icon('leafy-green'))],
  ['dinosaur', 'mountains', snack(icon('herb'))],
  ['penguin', 'snow', dance()],
  ['swan', 'sunset', float(12)],
  ['bird', 'meadow', fly()],
  ['butterfly', 'garden', fly()],
  ['bee', 'farm', fly()],
  ['fish', 'sea', swim()],
  ['whale', 'sea', swim()],
  ['octopus', 'sea', swim()],
  ['dolphin', 'beach', leap()],
  ['car', 'town', drive()],
  ['bus', 'town', drive()],
  ['fire-truck', 'town', drive()],
  ['police-car', 'town', drive()],
  ['tractor', 'farm', drive()],
  ['bicycle', 'park', drive({ exhaust: false })],
  ['train', 'mountains', drive({ road: rails() })],
  ['ship', 'beach', float(14)],
  ['sailboat', 'pond', float(10)],
  ['submarine', 'sea', swim()],
  ['airplane', 'sky', fly(-135)],
  ['helicopter', 'town', fly()],
  ['rocket', 'space', launch()],
  ['kite', 'meadow', fly()],
  ['robot', 'stage', dance()],
  ['snowman', 'snow', dance()],
  ['apple', 'meadow', ripen()],
  ['pear', 'garden', ripen()],
  ['sunflower', 'farm', grow()],
  ['tulip', 'garden', grow()],
  ['tree', 'meadow', grow()],
  ['rainbow', 'mountains', afterRain()],
];

export default function (assets) {
  CARDS.forEach(([id, setting, story], i) => {
    const [entry, colour, prefix] = [word(id), cycle(BRIGHT, i), `game581_${i + 1}`];
    const backdrop = scenery(setting, { ...STAGE, seed: id, veil: 0.12 });
    const layersAt = story(entry.picture());
    const frames = range(0, LAST).map((frame) => canvas(...PICTURE, inWindow(layersAt(frame))));
    assets.picture(`${prefix}_stage.png`, plate(...PICTURE, colour, { radius: 44 }).with(inWindow(backdrop)));
    assets.frames(`${prefix}_anim_`, frames);
    assets.picture(`${prefix}_name.png`, nameCard(entry, colour));
    assets.sound(`${prefix}_name.mp3`, entry.chineseVoice);
  });
  assets.picture('game581_game_objbg.png', nameBoard());
  assets.picture(
    'game581_gatebg.png',
    scenery('farm', { seed: 581, time: 'sunset' }).with(titleBanner('看图识物', 'red')),
  );
  assets.picture(
    'game581_gamebg.png',
    scenery('pattern', { seed: 581, colour: '#ffb59e' }).with(
      bunting(800).from(0, 0),
      titleBanner('看图识物', 'red'),
    ),
  );
  assets.sound('bgmusic_game581_gate.mp3', music('twoTigers'));
}

/** The stage and its frames share one window, so that the game can lay one over the other. */
function inWindow(layers) {
  return canvas(STAGE.width, STAGE.height, layers).cover(318, 274).rounded(35).from(16, 16);
}

/** Shown at 0.406, behind the name card. */
function nameBoard() {
  return rect(502, 672, ['#e7b67c', '#b97c42'], { radius: 84, stroke: 'brown', strokeWidth: 6 });
}

function nameCard(entry, colour) {
  const window = rect(198, 206, ['#fffefa', lighten(colour, 0.85)], { radius: 22 }).with(
    entry.picture(160, 146).at(99, 86),
    lettering(entry.pinyin, { size: 28, fullLine: true }).within(184, 40).at(99, 184),
  );
  return plate(230, 316, colour, { radius: 34 }).with(
    window.from(16, 16),
    lettering(entry.chinese, { size: 56, outline: colour }).within(196, 66).at(115, 260),
  );
}
