// Memory pairs.
import {
  BRIGHT,
  CREAM_FILL,
  canvas,
  cardBack,
  cycle,
  icon,
  lettering,
  lighten,
  panel,
  plate,
  polar,
  rect,
  row,
  scenery,
  sparkleFrames,
  star,
  times,
  titleBanner,
} from '../../../kit/draw.js';
import { effect, mandarin, music, sequence } from '../../../kit/sound/index.js';
import { words } from '../../../words/index.js';

const CARD = { width: 200, height: 194 };
const BACK = cardBack(CARD.width, CARD.height, 'blue', 34);

// The early levels use only the first few, so neighbours in this list differ most. Faces are shown mirrored.
const FACES = words(`strawberry chick frog whale grapes pig car butterfly
  watermelon panda rocket sunflower crab ice-cream elephant rainbow`);

const PRAISE = [['真棒', 'red'], ['好记性', 'orange'], ['找到啦', 'green']]; // prettier-ignore

export default function (assets) {
  assets.picture('game583_gatebg.png', listBackground());
  assets.picture('game583_gate_itembg.png', levelRow('purple'));
  assets.picture('game583_gate_itembg_light.png', levelRow('yellow'));
  assets.text('game583_nandu', '难度');

  assets.picture('game583_gamebg.png', tableBackground());
  assets.picture('game583_game_gatebg.png', plate(160, 166, 'purple', { radius: 80 }));
  assets.picture('game583_1_closed.png', BACK);
  assets.frames('game583_1_', FACES.map(cardFace));
  assets.frames('game583_hit', burst());
  assets.frames(
    'game583_add_point',
    PRAISE.map(([text, colour]) => row([star(70), lettering(text, { size: 68, outline: colour })])),
  );

  assets.sound('game583_clickobj.mp3', effect('flip'));
  assets.sound('game583_add_point.mp3', effect('bonus'));
  assets.sound('game583_game_success.mp3', sequence(effect('fanfare'), mandarin('全都找到了，你真棒！')));
  assets.sound('bgmusic_game583_gate.mp3', music('sleighRide'));
  assets.sound('bgmusic_game583.mp3', music('hopscotch', { lead: 'musicBox', style: 'flow', tempo: 88 }));
}

function cardFace(entry, i) {
  const colour = cycle(BRIGHT, i);
  const fill = ['white', lighten(colour, 0.8)];
  return panel(CARD.width, CARD.height, colour, { radius: 34, border: 8, fill }).with(
    entry.picture(142).at(100, 95),
  );
}

function burst() {
  return sparkleFrames(130, { count: 7 }).map((glint, frame) => {
    const flying = (i) =>
      star(28 - 2 * frame, cycle(BRIGHT, i)).at(...polar(90, 90, 24 + 9 * frame, 45 * i + 6 * frame));
    return canvas(180, 180, glint, times(8, flying));
  });
}

/** The game writes the level in black, a little above the middle. */
function levelRow(colour) {
  const face = cardFace(FACES[0], 0).fit(92);
  return plate(250, 340, colour, { radius: 40 }).with(
    row([star(40), star(58), star(40)], { align: 1 }).at(125, 54),
    rect(210, 92, CREAM_FILL, { radius: 26 }).at(125, 143),
    BACK.fit(92).rotate(-12).at(80, 256),
    face.rotate(10).at(168, 256),
  );
}

function listBackground() {
  return scenery('snow', { seed: 583, time: 'sunset' }).with(titleBanner('记忆翻牌', 'purple'));
}

/** The cards of the last level cover everything below the heading. */
function tableBackground() {
  return scenery('forest', { seed: 583, veil: 0.2 }).with(
    rect(788, 374, 'cream', { radius: 24, opacity: 0.45, stroke: 'white' }).at(400, 295),
    icon('chipmunk', 70).flip().on(190, 110),
    icon('hedgehog', 66).on(612, 110),
    titleBanner('找出一样的', 'orange'),
  );
}
