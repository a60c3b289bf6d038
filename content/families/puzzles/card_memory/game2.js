// Card memory, in a land of sweets.
import {
  CREAM_FILL,
  canvas,
  cardBack,
  column,
  darkGateIcon,
  heart,
  icon,
  lettering,
  lockedGateIcon,
  panel,
  plate,
  rect,
  row,
  scenery,
  titleBanner,
  tone,
} from '../../../kit/draw.js';
import { music } from '../../../kit/sound/index.js';

const CARD_SIZE = 220;
const BACK = cardBack(CARD_SIZE, CARD_SIZE, 'purple', 42);

// Each differs from the rest in outline and colour, since the last gate shows them at a quarter of their size.
// The first gate uses the first two, and the second the first eight.
const FACES = [
  'strawberry', 'frog', 'automobile', 'banana', 'butterfly', 'panda', 'grapes', 'sun-with-face', 'carrot',
  'spouting-whale', 'evergreen-tree', 'pig-face', 'rainbow', 'soccer-ball', 'rocket', 'lion', 'umbrella', 'doughnut',
]; // prettier-ignore

export default function (assets) {
  assets.picture(
    'game2_gatebg.png',
    scenery('candy', { seed: 2, props: ['cupcake', 'shortcake'] }).with(titleBanner('过目不忘', 'pink')),
  );
  // The newest open gate pulses at its full size.
  assets.picture('game2_gate_open.png', gateWithCards(darkGateIcon('pink', { width: 120 })), {
    shownAt: 1.1,
  });
  assets.picture('game2_gate_close.png', gateWithCards(lockedGateIcon({ width: 120 })).saturate(0.15));

  assets.picture('game2_gamebg.png', playBackground());
  assets.picture('game2_obj_closed.png', BACK);
  FACES.forEach((name, i) => assets.picture(`game2_obj_${i + 1}.png`, cardFace(name)));
  assets.picture('game2_point_add.png', lifeChange('+1', 'red'));
  assets.picture('game2_point_remove.png', lifeChange('-1', 'grey'));
  addMemoriseClock(assets);

  assets.sound('bgmusic_game2_gate.mp3', music('joy'));
  assets.sound('bgmusic_game2.mp3', music('lanterns', { lead: 'celesta', style: 'flow', tempo: 96 }));
}

/**
 * The cards lie on a mat, against which both their pale faces and their backs stand out. The lowest cards of the
 * second gate come within 4 pixels of the bottom of the view, so the mat reaches down to it, and no further.
 */
function playBackground() {
  const mat = panel(500, 388, 'pink', { fill: ['#1fa5a5', '#147f8f'], border: 8 });
  return scenery('candy', { seed: 22 }).with(mat.from(150, 91));
}

function cardFace(name) {
  const window = rect(186, 178, CREAM_FILL, { radius: 26 }).with(icon(name, 154));
  return plate(CARD_SIZE, CARD_SIZE, 'yellow', { radius: 42 }).with(window.at(110, 106));
}

/**
 * The plate for the gate's number between the game in two rows: a pair of faces to remember, and the same cards
 * turned over. The game writes the number in the middle of the picture, so the plate keeps to the middle, and no
 * card lies under it.
 */
function gateWithCards(front) {
  const pair = (card) => row([card, card], { gap: 10 });
  return canvas(
    200,
    284,
    pair(cardFace(FACES[0]).fit(78)).at(100, 42),
    front.at(100, 142),
    pair(BACK.fit(78)).at(100, 242),
  );
}

function lifeChange(text, colour) {
  return row([heart(96, colour), lettering(text, { size: 110, outline: colour })]);
}

/** The bar is shown at 0.6 of its height, a little above and to the right of the middle of its track. */
function addMemoriseClock(assets) {
  const caption = [...'记一记'].map((character) =>
    lettering(character, { size: 60, colour: tone('purple').dark, fullLine: true }),
  );
  assets.picture(
    'game2_rember_time.png',
    panel(120, 360, 'purple', { radius: 40, border: 7 }).with(
      column([icon('eyes', 76), ...caption], { gap: 2 }),
    ),
  );

  const track = rect(30, 252, ['navy', '#46589f'], { radius: 15, stroke: 'white' });
  assets.picture('game2_progessbg.png', canvas(36, 256, track.at(20.4, 126)).scale(1, 1 / 0.6));
  assets.picture('game2_progess.png', rect(18, 240, ['yellow', 'orange'], { radius: 9 }).scale(1, 1 / 0.6));
}
